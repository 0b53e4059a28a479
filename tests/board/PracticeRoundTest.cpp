// The board in the whole game, by taps, against the practice server inside the process.

#include "shell/ShellFixture.h"

#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/PlayerActor.h"

namespace {

int movesEnded(std::string_view log) {
    int count = 0;
    constexpr std::string_view kLine = "---Send Move End";
    for (size_t at = log.find(kLine); at != std::string_view::npos; at = log.find(kLine, at + kLine.size()))
        ++count;
    return count;
}

std::string serverCommand(std::string_view line) {
    const ToolCommand* server = findToolCommand("server");
    return server ? (*server)(line).text : "no server command";
}

} // namespace

class PracticeRound : public ShellFixture {
protected:
    /// From the launch, through naming and the loading bar, onto the board.
    void reachBoard() {
        launch({800, 480});
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        ASSERT_TRUE(runUntil([&] { return imageAt("btngotogame1.png").has_value(); }));
        session->frames(40);
        ASSERT_TRUE(tapImage("btngotogame1.png"));
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
        // Past the first map's tutorial chapter, which would otherwise take the new player's board, and short
        // of the end of the tutorial, which brings the announcement board.
        EXPECT_EQ(serverCommand("set 1 stage 7"), "true");
        ASSERT_TRUE(runUntil([&] { return imageAt("btngo1.png").has_value(); }));
        session->frames(40);
        ASSERT_TRUE(tapImage("btngo1.png"));
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP));
        ASSERT_TRUE(runUntil([&] { return imageAt("btndice.png").has_value(); }));
        session->frames(40);
    }
    PlayerActor& player() { return *GameMapScene::board()->playerActor(); }
};

TEST_F(PracticeRound, ARollOfThreeShowsTheDiceWalksAndEndsTheMoveOnce) {
    reachBoard();
    EXPECT_EQ(movesEnded(logged), 1) << "the board's entry";
    EXPECT_EQ(serverCommand("roll 3"), "true");
    ASSERT_TRUE(tapImage("btndice.png"));
    ASSERT_TRUE(runUntil([&] { return player().isMoving; }));
    ASSERT_TRUE(runUntil([&] { return imageAt("dicedot_3.png").has_value(); })) << "the dice shows its face";
    ASSERT_TRUE(runUntil([&] { return !player().isMoving; }));
    EXPECT_EQ(player().GetSpriteIndexForTile(), 156) << "three tiles along the ring";
    // The free lot's dialog holds the end of the move until it is closed.
    ASSERT_TRUE(isOpen(UITYPE_BUY_LAND));
    session->frames(40);
    EXPECT_EQ(movesEnded(logged), 1);
    ASSERT_TRUE(tapImage("btn2Cancel.png"));
    session->frames(100);
    EXPECT_EQ(movesEnded(logged), 2);
    EXPECT_FALSE(GameMapScene::board()->isRoundRunning()) << "the board is the player's again";

    // A roll onto a plain square ends the move at once, once.
    EXPECT_EQ(serverCommand("roll 1"), "true");
    ASSERT_TRUE(tapImage("btndice.png"));
    ASSERT_TRUE(runUntil([&] { return player().isMoving; }));
    ASSERT_TRUE(runUntil([&] { return !player().isMoving; }));
    session->frames(100);
    EXPECT_EQ(movesEnded(logged), 3);
}
