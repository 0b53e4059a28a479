// What the server's pushes do to the board outside the rounds: markers placed, replaced and taken away,
// lands and buildings drawn and removed, an opponent leaving, and the pushes that name nothing on the map.

#include "board/BoardStage.h"

#include "Scene/Board/MapStateActor.h"
#include "engine/actions/Actions.h"

using protocol::MsgId;

namespace {

constexpr uint8_t kFirst = 2;
constexpr uint8_t kSecond = 3;
constexpr int16_t kRoadTile = 64; // column 4, row 4: a lot
constexpr int kFirstLotKey = 2001;

protocol::World2ClientUpdateMapStateInfo marker(int16_t kind, int16_t tile, uint8_t op = 1,
                                                uint8_t removal = 0) {
    protocol::World2ClientUpdateMapStateInfo push;
    push.op = op;
    push.removal = removal;
    push.marker.kind = kind;
    push.marker.square = tile;
    return push;
}

protocol::World2ClientUpdateBuildInfo lot(uint8_t kind, int key, int32_t building, uint8_t owner) {
    protocol::World2ClientUpdateBuildInfo push;
    push.kind = kind;
    push.lot = {static_cast<uint16_t>(key), 0, building, owner};
    return push;
}

} // namespace

class BoardMessages : public BoardStage {
protected:
    void SetUp() override {
        BoardStage::SetUp();
        GameData::Instance()->npcListInfo.npcs = {opponent(kFirst, 70), opponent(kSecond, 160)};
        enter();
    }
    const outdata& cellOfKey(int key) {
        return board->getCells().at(static_cast<size_t>(board->GetIndexForBuilderInfoMsg(key)));
    }
    int objectLayerChildren() { return static_cast<int>(board->getObjectLayer()->children().size()); }
};

TEST_F(BoardMessages, AMarkerIsReplacedWholeAndAFadingOneLeavesItsSuccessor) {
    send(marker(MapStateActor::kMonster, kRoadTile));
    frames(2);
    MapStateActor* first = board->mapStateAt(kRoadTile);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->getPicture());
    EXPECT_TRUE(first->getPicture()->isVisible());
    // Held weakly: once gone from the board the picture may already be destroyed.
    const engine::Weak<const engine::Node> firstPicture = first->getPicture()->shared_from_this();
    // A roadblock in its place: the monster goes with its picture, and the roadblock waits hidden.
    send(marker(MapStateActor::kRoadblock, kRoadTile));
    frames(2);
    MapStateActor* second = board->mapStateAt(kRoadTile);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    const auto stillThere = firstPicture.lock();
    EXPECT_TRUE(!stillThere || stillThere->parent() == nullptr) << "the replaced marker's picture is gone";
    EXPECT_FALSE(second->getPicture()->isVisible());
    // Removed, and a bomb put there before the fade is over: the fade does not take the bomb's entry.
    send(marker(MapStateActor::kRoadblock, kRoadTile, 2, 1), marker(MapStateActor::kBomb, kRoadTile));
    seconds(3);
    ASSERT_TRUE(board->mapStateAt(kRoadTile));
    EXPECT_EQ(board->mapStateAt(kRoadTile)->kind(), MapStateActor::kBomb);
    // Removing where there is none does nothing.
    send(marker(MapStateActor::kBomb, 65, 2, 1), marker(99, kRoadTile + 1),
         marker(MapStateActor::kMonster, 9999));
    frames(3);
    EXPECT_FALSE(board->mapStateAt(65));
    EXPECT_FALSE(board->mapStateAt(kRoadTile + 1)) << "a kind without a picture is skipped";
    EXPECT_FALSE(board->mapStateAt(9999));
}

TEST_F(BoardMessages, ALandBoughtThenBuiltOnKeepsItsLandAndLosesItsFlag) {
    // The player's own pushes outside a turn play at once on the player's pawn.
    send(lot(1, kFirstLotKey, 0, 1));
    seconds(3);
    EXPECT_EQ(cellOfKey(kFirstLotKey).camp, 1);
    EXPECT_EQ(cellOfKey(kFirstLotKey).buildId, 0);
    const int withLand = objectLayerChildren();
    send(lot(0, kFirstLotKey, 2, 1));
    seconds(5);
    EXPECT_EQ(cellOfKey(kFirstLotKey).buildId, 2);
    EXPECT_EQ(objectLayerChildren(), withLand) << "the building takes the flag's place";
    // Pushes naming no lot, or a building beyond the drawn ones, change nothing.
    const std::vector<outdata> before = board->getCells();
    send(lot(1, 9999, 0, 1), lot(0, kFirstLotKey, 1000, 1));
    seconds(3);
    EXPECT_EQ(board->getCells(), before);
}

TEST_F(BoardMessages, AnOpponentThatLeavesTakesItsLandsAndItsPawn) {
    GameData& data = *GameData::Instance();
    ASSERT_EQ(board->getActors().size(), 3u);
    // The first opponent owns a lot, drawn on the map entry's list.
    board->initLand(board->GetIndexForBuilderInfoMsg(kFirstLotKey), kFirst);
    EXPECT_EQ(cellOfKey(kFirstLotKey).camp, kFirst);
    protocol::World2ClientUpdateMapNpcInfo gone;
    gone.op = 2;
    gone.npc = opponent(kFirst, 70);
    send(gone);
    seconds(3);
    EXPECT_EQ(cellOfKey(kFirstLotKey).camp, 0);
    EXPECT_EQ(board->GetActorForCamp(kFirst), nullptr);
    ASSERT_EQ(board->getActors().size(), 2u);
    EXPECT_EQ(board->getActors()[1]->camp, kSecond) << "the later pawn moves up";
    EXPECT_EQ(Player::Instance()->getNpcNum(), 1);
    // The camps that are left still buy.
    board->initLand(board->GetIndexForBuilderInfoMsg(kFirstLotKey + 1), kSecond);
    EXPECT_EQ(cellOfKey(kFirstLotKey + 1).camp, kSecond);
    // A push for another map is not this board's.
    gone.npc = opponent(kSecond, 160);
    gone.npc.mapId = data.mapId + 1;
    send(gone);
    frames(3);
    EXPECT_NE(board->GetActorForCamp(kSecond), nullptr);
}

TEST_F(BoardMessages, MovesAndStatesForCampsWithoutAPawnAreIgnored) {
    send(move(9, 3, 3, 160), moveEnd(9), state(1, 9, CARDSTATE_DAZED, 2));
    frames(5);
    EXPECT_FALSE(board->isRoundRunning());
    // A move whose end lies off the map leaves the pawn where its walk took it.
    send(move(1, 0, 0, 32000));
    seconds(2);
    EXPECT_EQ(player().GetSpriteIndexForTile(), kStartTile);
}
