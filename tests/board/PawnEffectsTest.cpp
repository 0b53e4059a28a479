// The effects of the card states on a pawn's figure: one at a time, each new one taking the place of the
// one before, whatever a slide still running does at its end. And the cards that play on the land around
// the player's pawn: the outrider along the road ahead, the mason onto the player's own lot.

#include "board/BoardStage.h"
#include "engine/actions/Actions.h"
#include "practice/Board.h"

#include <fmt/format.h>

#include <functional>

namespace {

/// The state effects standing on a figure.
int effectsOn(const engine::Sprite& figure) {
    return static_cast<int>(
        std::ranges::count_if(figure.children(), [](const engine::Ref<engine::Node>& child) {
            return child->zOrder() == GameMapScene::kEffectOrder;
        }));
}

} // namespace

class PawnEffects : public BoardStage {};

TEST_F(PawnEffects, EachStateEffectTakesThePlaceOfTheOneBeforeEvenDuringAPrisonSlide) {
    enter();
    BaseActor& me = player();
    engine::Sprite& figure = *me.getSprite();

    // Loaded with its state, an effect shows at once and costs the turn only a short pause.
    const auto shield = me.showCampStateAnimation(1, CARDSTATE_INVINCIBLE, SPRITE_STATE_AT_ONCE);
    EXPECT_FLOAT_EQ(shield->duration(), 0.05f);
    ASSERT_EQ(effectsOn(figure), 1);
    EXPECT_TRUE(figure.children().back()->isVisible());

    // The prison's slide removes the shield; a state shown while it runs outlives the slide's end.
    figure.run(me.showCampStateAnimation(1, CARDSTATE_PRISON, SPRITE_STATE_PLAY));
    EXPECT_EQ(effectsOn(figure), 0);
    frames(10);
    me.showCampStateAnimation(1, CARDSTATE_DAZED, SPRITE_STATE_AT_ONCE);
    seconds(3);
    ASSERT_EQ(effectsOn(figure), 1);

    me.showCampStateAnimation(1, CARDSTATE_ASTRAY, SPRITE_STATE_AT_ONCE);
    EXPECT_EQ(effectsOn(figure), 1) << "the dazed effect is replaced, not left behind";
}

namespace {

constexpr int32_t kMason = 21003;
constexpr int32_t kOutrider = 21013;
constexpr int16_t kRoadblock = 11;
constexpr float kCardWait = 8;

protocol::World2ClientUpdateUseCardInfo cardUse(int32_t card, int16_t target) {
    return {card, 1, target, 0, protocol::ResultCode::Success};
}

protocol::Msg_MapStateInfo roadblock(int16_t tile) {
    protocol::Msg_MapStateInfo marker;
    marker.kind = kRoadblock;
    marker.square = tile;
    return marker;
}

} // namespace

class CardOnLand : public BoardStage {
protected:
    /// The card effect on the object layer that shows one of the frames of that animation.
    engine::Ref<engine::Sprite> effectShowing(std::string_view animation) {
        for (const auto& child : board->getObjectLayer()->children()) {
            auto sprite = std::dynamic_pointer_cast<engine::Sprite>(child);
            if (!sprite || child->zOrder() != GameMapScene::kEffectOrder)
                continue;
            for (int frame = 1; frame <= 4; ++frame)
                if (sprite->showsFrame(fmt::format("{}_{}.png", animation, frame)))
                    return sprite;
        }
        return nullptr;
    }
    bool waitFor(const std::function<bool()>& done, float most = kCardWait) {
        for (int frame = 0; frame < static_cast<int>(most / kFrame) && !done(); ++frame)
            frames(1);
        return done();
    }
};

TEST_F(CardOnLand, TheOutriderRunsRightAlongTheRoadAheadAndTakesItsMarkersOff) {
    // The player starts facing right on the bottom of the first map's ring; the ring turns up at column 10.
    const int16_t ahead[] = {kStartTile + 2, kStartTile + 4};
    const int16_t aside = kStartTile - 15; // up the ring's left side
    GameData::Instance()->mapStateInfo.markers = {roadblock(ahead[0]), roadblock(ahead[1]), roadblock(aside)};
    enter();
    ASSERT_TRUE(board->hasMapState(ahead[0]) && board->hasMapState(ahead[1]) && board->hasMapState(aside));

    send(cardUse(kOutrider, 0));
    engine::Ref<engine::Sprite> runner;
    ASSERT_TRUE(waitFor([&] { return (runner = effectShowing("card13b")) && runner->isVisible(); }))
        << "facing right, the rider is the one along the road";
    EXPECT_FLOAT_EQ(runner->scale(), 2);
    const float startX = runner->position().x;
    seconds(2);
    EXPECT_GT(runner->position().x, startX) << "it rides to the right";
    EXPECT_FALSE(board->hasMapState(ahead[0])) << "passed on its way";
    ASSERT_TRUE(waitFor([&] { return !effectShowing("card13b"); })) << "it leaves at the end of the road";
    EXPECT_FALSE(board->hasMapState(ahead[1]));
    EXPECT_TRUE(board->hasMapState(aside)) << "only the road straight ahead is cleared";
    EXPECT_EQ(runner->position(), player().GetSpritePosition(10, 10)) << "the last road square of the row";
}

TEST_F(CardOnLand, TheMasonDropsFromAboveOntoThePlayersOwnLotUnderThePawn) {
    const auto map = practice::Board::load(kMap);
    ASSERT_TRUE(map);
    const int land = map->tilesOf(practice::MapBlockType::Land).front();
    const auto key = static_cast<uint16_t>(map->landKey(land));
    GameData& data = *GameData::Instance();
    data.mapInfo.square = static_cast<int16_t>(land);
    data.mapInfo.lots = {{key, 0, 0, 1}};
    enter();
    const outdata& cell = board->getCells()[static_cast<size_t>(land)];
    ASSERT_EQ(cell.camp, 1) << "the lot is the player's";
    const rules::BoardShape& shape = board->shape();
    const engine::Point lot = board->tileToPosition(cell.dataB) + engine::Point{shape.tileWidth * 0.5f, 0};

    send(cardUse(kMason, static_cast<int16_t>(key)));
    engine::Ref<engine::Sprite> drop;
    ASSERT_TRUE(waitFor([&] { return (drop = effectShowing("card03")) && drop->isVisible(); }));
    EXPECT_FLOAT_EQ(drop->position().x, lot.x);
    EXPECT_GT(drop->position().y, lot.y) << "it starts above the lot";
    seconds(1.1f);
    EXPECT_EQ(drop->position(), lot) << "and lands on it";
    EXPECT_TRUE(waitFor([&] { return !effectShowing("card03"); }, 2)) << "then goes";
}
