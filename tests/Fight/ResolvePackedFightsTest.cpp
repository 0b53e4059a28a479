// resolve-fight on the pack's own hero table and tutorial fights, as a server's author runs it: it
// prints what the game resolves, line for line.

#include "Config/FightReportFile.h"
#include "Config/GameTables.h"
#include "Fight/Rules/FightManager.h"
#include "engine/base/Files.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The paths built from this are used after a cd into another folder, so PACK_DIR has to be
// absolute.
const fs::path kTables = fs::path(PACK_DIR) / "res/client/csv";

// The status is the exit code, or -1 when the program did not exit normally, for instance when a
// signal ended it.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// The arguments reach the shell as they stand, so the caller quotes each path. The working folder
// is a new temporary one, which shows that nothing depends on where the program starts.
ProgramRun run(const std::string& arguments) {
    TempFolder folder;
    const fs::path out = folder.path() / "out.txt";
    const fs::path err = folder.path() / "err.txt";
    const std::string command = fmt::format("cd '{}' && '{}' {} >'{}' 2>'{}'", folder.path().string(),
                                            RESOLVE_FIGHT_PROGRAM, arguments, out.string(), err.string());
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code, so it is decoded first. Both files are
    // read before the folder object is destroyed on return.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::readFile(out).value_or(""),
            engine::readFile(err).value_or("")};
}

// What the game itself makes of the same file.
std::string resolvedInGame(const std::string& reports) {
    std::string text;
    // The reference is not const because resolveFight takes fighters without a hero row out of the
    // report's teams.
    for (protocol::Msg_FightReportInfo& report : loadFightReports(reports)) {
        const FightResolution resolution = resolveFight(report);
        for (const My_FightEventInfo& e : resolution.events)
            text += fmt::format("{} {} {} {} {} {}\n", e.tick, e.position, int(e.type), e.value, e.value2,
                                int(e.special));
        text += fmt::format("lost {} {}\n", resolution.lost.deadCountA, resolution.lost.deadCountB);
    }
    return text;
}

TEST(ResolvePackedFights, PrintsTheTutorialsFightsAsTheGameResolvesThem) {
    // The expected text is resolved in this process, which needs its own tables; the child process
    // shares none of them.
    ASSERT_TRUE(loadGameTables());
    for (const char* file : {"fightReport1.csv", "fightReport2.csv"}) {
        const std::string reports = (kTables / file).string();
        const ProgramRun printed = run(fmt::format("'{}' '{}'", kTables.string(), reports));
        EXPECT_EQ(printed.status, 0) << printed.err;
        const std::string expected = resolvedInGame(reports);
        // Without this check two empty outputs would compare equal. A fight without events would
        // start with "lost" instead.
        EXPECT_THAT(expected, testing::StartsWith("0 ")) << "a fight with actions: " << file;
        EXPECT_EQ(printed.out, expected) << file;
        // Without a table folder, from any working folder, the program reads the pack it was built with.
        const ProgramRun bare = run(fmt::format("'{}'", file));
        EXPECT_EQ(bare.status, 0) << bare.err;
        EXPECT_EQ(bare.out, expected) << file;
    }
}

TEST(ResolvePackedFights, FailsWithoutItsArgumentsOrFilesAndPrintsNothing) {
    const std::string reports = (kTables / "fightReport1.csv").string();
    // In order: no arguments, no report, a missing table folder, a missing report, and a folder in
    // the report's place.
    for (const std::string& arguments :
         {std::string(), fmt::format("'{}'", kTables.string()), fmt::format("/nowhere '{}'", reports),
          fmt::format("'{}' /nowhere.csv", kTables.string()),
          fmt::format("'{}' '{}'", kTables.string(), kTables.string())}) {
        const ProgramRun printed = run(arguments);
        EXPECT_NE(printed.status, 0) << arguments;
        EXPECT_EQ(printed.out, "") << arguments;
    }
}

} // namespace
