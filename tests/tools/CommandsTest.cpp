/*
 * Holds parseCommand to both of its outcomes: a line it can read gives a Command variant with the
 * right type and values, and any line in the refused list gives a non-empty error text. The
 * accepting test goes through a helper that unwraps the result; the refusing one looks at the
 * result itself.
 */
#include "drive/Commands.h"

#include <gmock/gmock.h>

using namespace drive;
using engine::Point;

namespace {

Command command(std::string_view line) {
    auto parsed = parseCommand(line);
    if (auto* error = std::get_if<std::string>(&parsed))
        ADD_FAILURE() << line << ": " << *error;
    // ADD_FAILURE does not stop the test, so a Look stands in for the command that could not be
    // read.
    return std::get_if<Command>(&parsed) ? std::get<Command>(parsed) : Command{Look{}};
}

} // namespace

TEST(DriveCommands, ReadEveryCommand) {
    EXPECT_EQ(std::get<Frames>(command("frames 40")).count, 40);
    EXPECT_EQ(std::get<Tap>(command("tap 731 62.5")).at, (Point{731, 62.5f}));
    const auto drag = std::get<Drag>(command("  drag 1 2   3 -4\r"));
    EXPECT_EQ(drag.from, (Point{1, 2}));
    EXPECT_EQ(drag.to, (Point{3, -4}));
    // Just one blank separates the word from its text: of the two after "type", the second belongs
    // to the text.
    EXPECT_EQ(std::get<Type>(command("type  Zhao  Yun")).text, " Zhao  Yun");
    EXPECT_TRUE(std::holds_alternative<Back>(command("back")));
    EXPECT_TRUE(std::holds_alternative<Look>(command("look")));
    EXPECT_EQ(std::get<Shot>(command("shot out/board.png")).file, "out/board.png");
    const auto open = std::get<GameCommand>(command("open 13"));
    EXPECT_EQ(open.name, "open");
    EXPECT_EQ(open.argument, "13");
    EXPECT_EQ(std::get<GameCommand>(command("enter 6")).argument, "6");
    EXPECT_EQ(std::get<GameCommand>(command("server gold 1 500")).argument, "gold 1 500");
}

TEST(DriveCommands, RefuseWhatTheyCannotRead) {
    for (std::string_view wrong :
         {"",       "   ",     "jump",           "frames",    "frames -1",  "frames 2x",     "frames 9999999",
          "tap 1",  "tap a b", "tap 1 2 3",      "tap nan 2", "drag 1 2 3", "type",          "back now",
          "look 2", "shot",    "shot board.jpg", "shot .png", "open",       "open thirteen", "enter 6 7",
          "server"}) {
        const auto parsed = parseCommand(wrong);
        // Fatal, because the next line's std::get would throw on a Command.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << wrong;
        EXPECT_FALSE(std::get<std::string>(parsed).empty()) << wrong;
    }
}
