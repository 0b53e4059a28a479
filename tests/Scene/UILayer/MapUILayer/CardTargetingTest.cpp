/*
 * Plays cards that aim at tiles on a real map and follows them from the highlight to the request
 * sent. The fixture replaces the board's callbacks: square facts come from a map the test fills,
 * and the shading call is recorded instead of drawn. A test places land, starts a card through
 * cardTargeting(), then reads the offered tiles, the lights, the message text or the sent targets.
 * Choosing a tile opens a box, and the request leaves when that box is confirmed. Cancelling, or
 * finding no target, must give back the lights and the HUD.
 */
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TileMap.h"

#include <gmock/gmock.h>

#include <cstring>
#include <set>

using protocol::MsgId;

namespace {

/// Cards of the test: a tile card, land cards that burn, swap and raise (the first two as the pack has
/// them), and a street card.
constexpr std::string_view kCards = "4,card_04,Scout,Look,3,0,4\n"
                                    "5,card_05,Fire,Burn,0,2,5\n"
                                    "7,card_07,Swap,Trade,3,10,7\n"
                                    "8,card_08,Road,Street,0,1,8\n"
                                    "14,card_14,Raise,Up,2,14,5\n";

// Holds the map, the land the test has placed and the last shading the board was told to apply. In
// kCards the last three columns act as range, sub-kind and type, so card 14 has range 2, sub-kind
// 14 and type 5.
class CardTargetingOnTiles : public HudStage {
protected:
    void SetUp() override {
        // The table goes into the pack before the base set-up, so that whatever loads there
        // already finds these cards.
        pack.table("client/csv/cardInfo.csv", kCards);
        HudStage::SetUp();
        map = engine::TileMap::create("client/map/maps_2.tmx");
        ASSERT_TRUE(map);
        walk = map->layer("walk");
        ASSERT_TRUE(walk);
        objects = engine::Node::create();
        scene->addChild(map);
        scene->addChild(objects);
        board().tileMap = map.get();
        board().objectLayer = objects.get();
        board().mapWidth = map->columns();
        board().mapHeight = map->rows();
        // A tile without placed land answers with default SquareFacts, so a test states just the
        // squares it cares about.
        board().square = [this](int32_t tile) {
            const auto found = squares.find(tile);
            return found == squares.end() ? SquareFacts{} : found->second;
        };
        // As on the board: the lower left corner of the tile's box.
        board().tileToPosition = [this](TilePlace tile) {
            const engine::Point centre = map->tileCenter(tile.column, tile.row);
            return engine::Point{centre.x - map->tileSize().width / 2, centre.y - map->tileSize().height / 2};
        };
        // Keeps the last call alone: the level for the board and the tiles excepted from it.
        // lightOf() works out a tile's light from these two.
        board().shadeTiles = [this](uint8_t level, const std::vector<int32_t>& lit) {
            dimmedTo = level;
            litTiles = {lit.begin(), lit.end()};
        };
        pawns[kPlayerCamp].tile = roadTile();
        ui().createUI(UITYPE_SYS_GO, scene.get());
        // The HUD starts enabled, so hudOn() turning false during targeting and true afterwards
        // shows a real change.
        ui().setSysUILayerEnable(true);
    }
    /// A road tile away from the map's edges, where the player's pawn stands.
    TilePlace roadTile() const {
        // The margin of 4 keeps tiles up to 4 steps away inside the map, so tests can use
        // neighbours such as column - 2 without checking bounds.
        for (int row = 4; row < walk->rows() - 4; ++row)
            for (int column = 4; column < walk->columns() - 4; ++column)
                if (walk->gidAt(column, row))
                    return {column, row};
        return {};
    }
    TilePlace here() const { return pawns.at(kPlayerCamp).tile; }
    // Tiles are numbered row by row: on a map 20 columns wide, {3, 2} is 3 + 2 * 20 = 43. The
    // square lookup, the lit tiles, the sprite tags and the sent targets share this number.
    int32_t index(TilePlace tile) const { return tile.column + tile.row * map->columns(); }
    void land(TilePlace tile, int32_t owner, int32_t building) {
        squares[index(tile)] = {kLandSquare, owner, building};
    }
    // The guid equals the card's id and the base id is offset by 21000, so card 7 becomes guid 7
    // with base id 21007.
    protocol::Msg_PlayerItemInfo card(int32_t id) const { return {.guid = id, .baseId = 21000 + id}; }
    bool hudOn() const { return ui().layer<SysGoLayer>(UITYPE_SYS_GO)->getButtonPoint()->isEnabled(); }
    /// The light the board was told to give a tile.
    uint8_t lightOf(TilePlace tile) const {
        // A tile is lit if the whole board is at kLit or if the tile was listed as an exception;
        // otherwise it has the board's level.
        return dimmedTo == CardTargeting::kLit || litTiles.contains(index(tile)) ? CardTargeting::kLit
                                                                                 : dimmedTo;
    }
    /// The lights of all the road's tiles.
    std::set<uint8_t> shades() const {
        // A result of exactly {kLit} means that no road tile is left dimmed.
        std::set<uint8_t> seen;
        for (int row = 0; row < walk->rows(); ++row)
            for (int column = 0; column < walk->columns(); ++column)
                if (walk->gidAt(column, row))
                    seen.insert(lightOf({column, row}));
        return seen;
    }
    // Gives the target tile of every UseItem request since the last look. Reading requests() also
    // empties it, so a second call reports just what was sent in between.
    std::vector<int32_t> targetsSent() {
        std::vector<int32_t> targets;
        for (const Request& request : requests())
            if (request.id == MsgId::UseItem) {
                int32_t target = 0;
                // The target is a 32-bit number starting at byte 9 of the body; copying it out
                // avoids reading an int from an unaligned address.
                std::memcpy(&target, request.body.data() + 9, sizeof target);
                targets.push_back(target);
            }
        return targets;
    }

    engine::Ref<engine::TileMap> map;
    // Borrowed from map, which the fixture keeps alive for the whole test.
    engine::TileLayer* walk = nullptr;
    engine::Ref<engine::Node> objects;
    std::map<int32_t, SquareFacts> squares;
    uint8_t dimmedTo = CardTargeting::kLit;
    std::set<int32_t> litTiles;
};

// Range 3 offers distances up to 2 on both axes, a square of 5 by 5 tiles cut down to the road,
// with the player's own tile included. The expected list is built from the whole map, so an
// offered tile outside the square fails the test too.
TEST_F(CardTargetingOnTiles, TheWalkCardOffersTheRoadInsideItsRange) {
    const TilePlace at = here();
    cardTargeting().TriggerBuilderCard(4, 3);
    EXPECT_TRUE(cardTargeting().isTargeting());
    EXPECT_FALSE(hudOn());
    std::vector<TilePlace> expected;
    for (int row = 0; row < walk->rows(); ++row)
        for (int column = 0; column < walk->columns(); ++column)
            if (walk->gidAt(column, row) && std::abs(column - at.column) <= 2 && std::abs(row - at.row) <= 2)
                expected.push_back({column, row});
    EXPECT_THAT(cardTargeting().targets(), testing::UnorderedElementsAreArray(expected));
    for (const TilePlace& tile : expected)
        EXPECT_EQ(lightOf(tile), CardTargeting::kLit);
    // The road is larger than the highlight, so some of it must have been dimmed.
    EXPECT_TRUE(shades().contains(CardTargeting::kDimmed));
}

TEST_F(CardTargetingOnTiles, ATargetIsConfirmedInItsBox) {
    cardTargeting().TriggerBuilderCard(4, 3);
    // The pawn stands at column and row 4 or more, so {0, 0} is beyond the reach of 2 and the tap
    // must open no box.
    cardTargeting().CheckIsTouchPointExitClickVec({0, 0});
    EXPECT_EQ(cardTargeting().targetBox(), nullptr);
    const TilePlace target = cardTargeting().targets().front();
    cardTargeting().CheckIsTouchPointExitClickVec(target);
    ASSERT_NE(cardTargeting().targetBox(), nullptr);
    EXPECT_EQ(cardTargeting().targetBox()->position(), map->tileCenter(target.column, target.row))
        << "the box covers the tile";
    // The camera on the chosen tile, for a look at the highlight and the box.
    const engine::Point centre = map->tileCenter(target.column, target.row);
    // Both layers move by the same offset, which brings the chosen tile to {400, 240} and keeps
    // the box over its tile.
    for (engine::Node* layer : {static_cast<engine::Node*>(map.get()), objects.get()})
        layer->setPosition(engine::Point{400, 240} - centre);
    frames(10);
    shot("targeting");
    data().useCardGuid = 4;
    cardTargeting().InceptTouchLayerIsOK();
    EXPECT_THAT(targetsSent(), testing::ElementsAre(index(target)));
    EXPECT_EQ(cardTargeting().targetBox(), nullptr);
}

TEST_F(CardTargetingOnTiles, CancellingRestoresTheWholeBoard) {
    cardTargeting().TriggerBuilderCard(4, 3);
    const TilePlace target = cardTargeting().targets().front();
    cardTargeting().CheckIsTouchPointExitClickVec(target);
    cardTargeting().ReleaseInceptTouchLayer();
    EXPECT_EQ(shades(), std::set<uint8_t>{CardTargeting::kLit});
    EXPECT_TRUE(cardTargeting().targets().empty());
    EXPECT_TRUE(hudOn());
    // The tile was a valid target a moment ago. Tapping it again shows that the cancel dropped the
    // targets and not just the light.
    cardTargeting().CheckIsTouchPointExitClickVec(target);
    EXPECT_EQ(cardTargeting().targetBox(), nullptr);
    EXPECT_TRUE(targetsSent().empty());
}

// Goes through three answers for the same square by changing its facts. Swapping on the player's
// own lot is refused, card 5 with range 0 on a rival's built lot is sent at once for the square
// under the pawn, and the street card is refused on a city square.
TEST_F(CardTargetingOnTiles, LandCardsAnswerForThePlayersSquare) {
    land(here(), kPlayerCamp, 3);
    cardTargeting().StartUseBuildCard(card(7));
    EXPECT_EQ(ui().msgBoxText(), "buneng zijiyuziji jiaohuan ");
    land(here(), 2, 3);
    data().useCardGuid = 5;
    cardTargeting().StartUseBuildCard(card(5));
    EXPECT_THAT(targetsSent(), testing::ElementsAre(index(here())));

    squares[index(here())] = {kCitySquare, 0, 0};
    cardTargeting().TriggerStreetIDCard(card(8));
    EXPECT_EQ(ui().msgBoxText(), "no can builder ");
    // The earlier request was taken out by the check above, so this speaks for the street card
    // alone.
    EXPECT_TRUE(targetsSent().empty());
}

TEST_F(CardTargetingOnTiles, AHighlightWithoutATargetGivesTheBoardBack) {
    // The land search reaches two columns away, the highlight only one.
    const TilePlace at = here();
    // Card 14 has range 2. The scan starts at column - 2 and finds this built lot, so targeting
    // begins, but the highlight asks for a distance below 2 and offers nothing. The card must then
    // end with the refusal text and leave no dimmed tile or disabled HUD behind.
    land({at.column - 2, at.row}, kPlayerCamp, 3);
    land(at, 2, 3);
    cardTargeting().StartUseBuildCard(card(14));
    EXPECT_FALSE(cardTargeting().isTargeting());
    EXPECT_EQ(ui().msgBoxText(), "range no builder");
    EXPECT_TRUE(hudOn());
    EXPECT_EQ(shades(), std::set<uint8_t>{CardTargeting::kLit});
}

// A built and a bare lot are both offered here, since the card is triggered directly with type 5
// and range 2; the swap test below expects bare land to be left out. Both lots lie one column
// away, the farthest that range 2 allows.
TEST_F(CardTargetingOnTiles, OwnLandsInRangeAreLit) {
    const TilePlace at = here();
    land({at.column - 1, at.row}, kPlayerCamp, 3);
    land({at.column + 1, at.row}, kPlayerCamp, 0);
    auto sprite = engine::Sprite::create("mapland_0.png");
    // The sprite's tag is the tile's number, which ties a building picture to its tile for the
    // lighting.
    objects->addChild(sprite, 0, index({at.column - 1, at.row}));
    cardTargeting().TriggerBuilderCard(5, 2);
    std::vector<TilePlace> expected;
    // Neighbouring tiles need not be road on this map, and a tile off the road is never expected
    // as a target.
    for (TilePlace tile : {TilePlace{at.column - 1, at.row}, TilePlace{at.column + 1, at.row}})
        if (walk->gidAt(tile.column, tile.row))
            expected.push_back(tile);
    EXPECT_THAT(cardTargeting().targets(), testing::UnorderedElementsAreArray(expected));
    if (walk->gidAt(at.column - 1, at.row)) {
        EXPECT_EQ(sprite->color().r, CardTargeting::kLit);
    }
}

// Follows a swap from start to request: the player stands on a rival's lot, so the card is not
// refused, and must name an own lot to give in exchange.
TEST_F(CardTargetingOnTiles, TheSwapOnARivalsLotOffersTheOwnBuiltLotsInRangeAndSendsTheOneChosen) {
    const TilePlace at = here();
    land(at, 2, 3);
    std::vector<TilePlace> near;
    // Card 7 has range 3, so the highlight reaches 2 tiles on both axes, which is the square
    // collected here without the centre.
    for (int row = at.row - 2; row <= at.row + 2; ++row)
        for (int column = at.column - 2; column <= at.column + 2; ++column)
            if (walk->gidAt(column, row) && TilePlace{column, row} != at)
                near.push_back({column, row});
    // near[0] and near[1] are used below, so the test must stop here if the road has fewer tiles
    // around the pawn.
    ASSERT_GE(near.size(), 2u);
    land(near[0], kPlayerCamp, 3);
    land(near[1], kPlayerCamp, 0); // bare land is not given away
    data().useCardGuid = 7;
    cardTargeting().StartUseBuildCard(card(7));
    ASSERT_TRUE(cardTargeting().isTargeting());
    EXPECT_THAT(cardTargeting().targets(), testing::ElementsAre(near[0]));
    // Starting to target sends nothing; the request waits for the tile and the OK.
    EXPECT_TRUE(targetsSent().empty());
    cardTargeting().CheckIsTouchPointExitClickVec(near[0]);
    cardTargeting().InceptTouchLayerIsOK();
    EXPECT_THAT(targetsSent(), testing::ElementsAre(index(near[0])));
}

} // namespace
