// How a lost link shows on the board: what the server sent last decides the box.

#include "Net/InGame/InGame.h"

#include "Net/NetManager.h"
#include "Widget/ExitMenu.h"

namespace {

struct Loss {
    const char* what;
    std::vector<std::string> commands; // for the practice server; player "1" is the one playing
    ExitMenu::BoxType box;
};

const Loss kLosses[] = {
    {"a kick and then the close", {"push 1 5858 00", "drop 1"}, ExitMenu::BOX_LOGGED_IN_ELSEWHERE},
    {"a head with no width bits", {"push-raw 1 00 02 00 14 58"}, ExitMenu::BOX_CONNECTION_LOST},
    {"a frame longer than any receive buffer", {"push-raw 1 80 29 0a 14 58"}, ExitMenu::BOX_CONNECTION_LOST},
    {"the server closing", {"drop 1"}, ExitMenu::BOX_CONNECTION_LOST},
};

} // namespace

class LostLink : public InGame, public testing::WithParamInterface<Loss> {};

TEST_P(LostLink, ShowsTheBoxOfWhatTheServerSentLast) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    for (const std::string& command : GetParam().commands)
        ASSERT_EQ(serverCommand(command), "true") << command;
    ASSERT_TRUE(runUntil([] { return findOnStage<ExitMenu>() != nullptr; })) << GetParam().what;
    session->frames(10);
    EXPECT_EQ(findOnStage<ExitMenu>()->kind(), GetParam().box) << GetParam().what;
    EXPECT_FALSE(NetManager::instance().GetSocket().isOpen());
}

INSTANTIATE_TEST_SUITE_P(EachLoss, LostLink, testing::ValuesIn(kLosses));
