// The square the player's pawn stops on decides how the move ends: at once, or when the page it opened
// closes, or when its event has played; never twice.

#include "board/BoardStage.h"

using protocol::MsgId;

namespace {

// Map 2's ring from the start at column 3, row 10, heading right.
constexpr int16_t kOwnLot = 154;      // column 4: lot 7
constexpr int16_t kRandomEvent = 155; // column 5
constexpr int16_t kGold = 159;        // column 9
constexpr uint16_t kOwnLotKey = 2007;

} // namespace

class Landing : public BoardStage {
protected:
    void roll(uint8_t steps, int16_t end) {
        requests();
        send(move(1, steps, steps, end));
        seconds(2.5f + 0.32f * steps);
    }
    int movesEnded() { return countOf(requests(), MsgId::EndCurrentAct); }
};

TEST_F(Landing, AGoldSquareWithNothingPendingEndsTheMoveAtOnce) {
    enter();
    roll(6, kGold);
    EXPECT_EQ(player().GetSpriteIndexForTile(), kGold);
    EXPECT_EQ(movesEnded(), 1);
    seconds(2);
    EXPECT_EQ(movesEnded(), 0);
}

TEST_F(Landing, OnesOwnLotWithoutABuildingOpensTheBuildDialogWhichEndsTheMove) {
    GameData::Instance()->mapInfo.lots = {{kOwnLotKey, 0, 0, 1}};
    enter();
    EXPECT_EQ(board->getCells()[kOwnLot].camp, 1);
    roll(1, kOwnLot);
    ASSERT_TRUE(isOpen(UITYPE_BUILD));
    EXPECT_EQ(movesEnded(), 0);
    UIManager::Instance()->removeUI(UITYPE_BUILD);
    frames(2);
    EXPECT_EQ(movesEnded(), 1);
}

TEST_F(Landing, ARandomEventSquarePlaysTheEventThenEndsTheMove) {
    enter();
    protocol::World2ClientUpdateRandEventResult event;
    event.camp = 1;
    event.kind = 1;
    event.firstValue = 30;
    send(event);
    frames(2);
    roll(2, kRandomEvent);
    EXPECT_EQ(movesEnded(), 0) << "the event is still showing";
    seconds(6);
    EXPECT_EQ(movesEnded(), 1);
    EXPECT_NE(logged.find("runRandomEventActionOver"), std::string::npos);
}
