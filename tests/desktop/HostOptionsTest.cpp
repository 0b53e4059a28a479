/*
 * Checks how a command line becomes either options or an exit with a text and a code, and how
 * those options then choose folders and prepare the game. The parsing tests go through one helper,
 * which supplies the program name and, unless told otherwise, a program that takes no seed. The
 * folder tests pass in their own environment lookup, so the real variables of the machine play no
 * part. The last test works on a temporary folder and reads back the pack root and settings that
 * the preparation leaves in the engine.
 */
#include "desktop/HostOptions.h"
#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>

using namespace desktop;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// Its name starts the error lines, its size is the window's when no --size is given, and the false
// means that --seed is refused.
const ProgramInfo kProgram{"banners", "Dice & Banners", {1280, 720}, false};

// Puts the program name first, as in a real argv, so tests list just what follows it. The vector
// is taken by value because it is changed here.
std::variant<HostOptions, CommandLineExit> parse(std::vector<const char*> arguments,
                                                 const ProgramInfo& program = kProgram) {
    arguments.insert(arguments.begin(), "banners");
    return parseCommandLine(program, static_cast<int>(arguments.size()), arguments.data());
}

} // namespace

TEST(HostOptions, TakesEveryOption) {
    const auto parsed = parse({"--size", "1024x768", "--fullscreen", "--server", "127.0.0.5:7000", "--user",
                               "3", "--data", "/tmp/d", "--content", "/tmp/c"});
    // A refused command line ends the test here with a plain failure; std::get would throw
    // instead.
    ASSERT_TRUE(std::holds_alternative<HostOptions>(parsed));
    const auto& options = std::get<HostOptions>(parsed);
    EXPECT_EQ(options.windowSize, (engine::Size{1024, 768}));
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.server, "127.0.0.5:7000");
    EXPECT_EQ(options.user, 3);
    EXPECT_EQ(options.dataFolder, "/tmp/d");
    EXPECT_EQ(options.contentFolder, "/tmp/c");
    EXPECT_FALSE(options.seed);

    // The server has no port, so 5556 is filled in, and the size and user come from the defaults
    // too.
    const auto defaults = std::get<HostOptions>(parse({"--server", "localhost"}));
    EXPECT_EQ(defaults.windowSize, (engine::Size{1280, 720}));
    // The game's socket takes dotted IPv4 addresses only, so a name is resolved here.
    EXPECT_EQ(defaults.server, "127.0.0.1:5556");
    EXPECT_EQ(defaults.user, 1);
}

TEST(HostOptions, AMistakeIsOneLineAndANonZeroCode) {
    // Among the near misses are a width of zero, a third size number, a port above 65535, an
    // address part above 255, an IPv6 address and a user below 1. The seed is well formed but
    // refused, because kProgram takes none.
    for (std::vector<const char*> wrong : std::vector<std::vector<const char*>>{
             {"--size", "big"},
             {"--size", "0x10"},
             {"--size", "800x480x2"},
             {"--server", "127.0.0.1:70000"},
             {"--server", "a b"},
             {"--server", "127.0.0.300"},
             {"--server", "::1"},
             {"--user", "0"},
             {"--user", "many"},
             {"--seed", "4"},
             {"--colour"},
             {"extra"},
         }) {
        const auto parsed = parse(wrong);
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(parsed)) << wrong[0];
        const auto& exit = std::get<CommandLineExit>(parsed);
        EXPECT_NE(exit.code, 0) << wrong[0];
        EXPECT_THAT(exit.text, StartsWith("banners: ")) << wrong[0];
        // The text has no line end of its own, not even a last one.
        EXPECT_EQ(exit.text.find('\n'), std::string::npos) << exit.text;
    }
}

TEST(HostOptions, HelpListsTheOptionsAndASeedWhereTaken) {
    const auto help = std::get<CommandLineExit>(parse({"--help"}));
    EXPECT_EQ(help.code, 0);
    for (const char* option : {"--size", "--fullscreen", "--server", "--user", "--data", "--content"})
        EXPECT_THAT(help.text, HasSubstr(option));
    EXPECT_THAT(help.text, Not(HasSubstr("--seed")));

    // The same parser with a program that takes a seed and has its own window size, which must win
    // over the 1280 x 720 of kProgram.
    const ProgramInfo tool{"drive", "The game without a window", {800, 480}, true};
    const auto options = std::get<HostOptions>(parse({"--seed", "42"}, tool));
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.windowSize, (engine::Size{800, 480}));

    // A program's own flag is listed, noted when given, and unknown to the others.
    const ProgramInfo measuring{"bench", "Costs", {800, 480}, true, {{"--json", "Print JSON"}}};
    EXPECT_THAT(std::get<CommandLineExit>(parse({"--help"}, measuring)).text, HasSubstr("--json"));
    EXPECT_TRUE(std::get<HostOptions>(parse({"--json"}, measuring)).flags.contains("--json"));
    EXPECT_TRUE(std::get<HostOptions>(parse({}, measuring)).flags.empty());
    EXPECT_TRUE(std::holds_alternative<CommandLineExit>(parse({"--json"})));
}

TEST(HostFolders, FollowTheXdgVariables) {
    std::map<std::string, const char*> variables;
    // Answers like getenv, with null for a variable that is not set. It holds the map by
    // reference, so assigning new variables below changes its answers.
    const auto environment = [&](const char* name) {
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second;
    };
    variables = {{"HOME", "/home/p"}};
    EXPECT_EQ(dataFolders({}, environment).settings, "/home/p/.config/dice-and-banners");
    EXPECT_EQ(dataFolders({}, environment).saves, "/home/p/.local/share/dice-and-banners");

    // The XDG rules have a relative path ignored, so the saves fall back to the folder under HOME
    // while the settings follow /c.
    variables = {{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/c"}, {"XDG_DATA_HOME", "relative"}};
    EXPECT_EQ(dataFolders({}, environment).settings, "/c/dice-and-banners");
    EXPECT_EQ(dataFolders({}, environment).saves, "/home/p/.local/share/dice-and-banners");

    // A chosen folder wins over the variables, which are still set, and holds settings and saves
    // directly, without a subfolder for the game.
    HostOptions chosen;
    chosen.dataFolder = "/d";
    EXPECT_EQ(dataFolders(chosen, environment).settings, "/d");
    EXPECT_EQ(dataFolders(chosen, environment).saves, "/d");
}

TEST(HostFolders, PreparingChecksThePackAndOpensTheSettings) {
    TempFolder root;
    HostOptions options;
    options.contentFolder = root.path() / "pack";
    options.dataFolder = root.path() / "data";
    // Nothing has been written under pack yet, so the answer is a message and not launch options.
    const auto missing = prepareGame(options);
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_THAT(std::get<std::string>(missing), HasSubstr("no content pack at"));

    root.write("pack/res/x", "");
    // The value is the text "false", not a JSON boolean, and must still read as false. The check
    // below passes true as the fallback, so false can come from this file alone.
    root.write("data/settings.json", R"({"music": "false"})");
    const auto launch = std::get<LaunchOptions>(prepareGame(options));
    EXPECT_EQ(launch.dataFolder, root.path() / "data");
    EXPECT_EQ(engine::packRoot(), root.path() / "pack");
    EXPECT_FALSE(engine::settings().getBool("music", true));
}
