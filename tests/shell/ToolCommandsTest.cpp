#include "shell/ShellFixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using ToolCommands = ShellFixture;

ToolAnswer ask(std::string_view name, std::string_view argument = {}) {
    const ToolCommand* command = findToolCommand(name);
    return command ? (*command)(argument) : ToolAnswer{false, "no such command"};
}

} // namespace

TEST_F(ToolCommands, OpenSaysWhenNothingOpenedAndTheExitBoxesTellTheirOwnKind) {
    launch();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));

    // Kind 9 names no page at all: the manager only logs it, and the tool must not call it done.
    const ToolAnswer nothing = ask("open", "9");
    EXPECT_FALSE(nothing.ok);
    EXPECT_THAT(nothing.text, HasSubstr("9"));
    EXPECT_FALSE(ask("open", "60").ok);

    // The game server's box lives in the slot of the lost link's, yet a look names it as itself.
    ASSERT_TRUE(ask("open", "58").ok);
    const ToolAnswer open = ask("layers");
    ASSERT_TRUE(open.ok);
    EXPECT_THAT(open.text, HasSubstr("58"));
    EXPECT_THAT(open.text, Not(HasSubstr("56")));
    EXPECT_TRUE(ask("open", "58").ok) << "a kind already open is open";
}
