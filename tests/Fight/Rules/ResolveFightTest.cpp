// The resolve-fight program, run as a server's author runs it.

#include "Config/FightReportFile.h"
#include "FightFixture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

using namespace fixture;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// The command changes into the working folder first, so the relative names in the arguments
// resolve there. Paths are quoted against spaces, while the arguments stay bare so that the shell
// splits them into words. A second run in the same folder overwrites the first one's out.txt and
// err.txt, so both are read before returning.
ProgramRun resolveFight(const fs::path& workingFolder, const std::string& arguments) {
    const fs::path program = RESOLVE_FIGHT_PROGRAM;
    const fs::path out = workingFolder / "out.txt";
    const fs::path err = workingFolder / "err.txt";
    const std::string command = fmt::format("cd '{}' && '{}' {} >'{}' 2>'{}'", workingFolder.string(),
                                            program.string(), arguments, out.string(), err.string());
    const int status = std::system(command.c_str());
    // A program that did not exit normally has no exit code and gives -1, which also fails a check
    // for 0.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::readFile(out).value_or(""),
            engine::readFile(err).value_or("")};
}

TEST(ResolveFight, PrintsEachReportsEventsAndLossesAndFailsOnAMissingFile) {
    TempFolder folder;
    folder.write("tables/HeroInfo.csv", "\xEF\xBB\xBFheader\n" + heroRows());
    CSVFilev file;
    ASSERT_TRUE(file.Open(false, folder.path().string() + "/", "report.csv"));
    // 110 x (1000 / 1050 x 0.7 + 0.3) = 106.3 on 50 hit points.
    ASSERT_TRUE(writeFightReport(file, report({fighter(kFoot, 0, 1000, 110)}, {fighter(kFoot, 0, 50, 0)})));
    // The left side starts with 0 hit points here, so this fight gives no events, just the closing
    // "lost 0 0".
    ASSERT_TRUE(writeFightReport(file, report({fighter(kFoot, 0, 0, 10)}, {fighter(kFoot, 0, 1000, 10)})));

    const ProgramRun run = resolveFight(folder.path(), "tables report.csv");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "0 0 1 1 0 0\n"
                       "0 10 3 0 0 0\n"
                       "0 0 5 1000 0 0\n"
                       "lost 0 50\n"
                       "lost 0 0\n");

    // The folder does not exist, so the run must fail before it prints a line, and its error must
    // name the table it wanted.
    const ProgramRun missing = resolveFight(folder.path(), "elsewhere report.csv");
    EXPECT_NE(missing.status, 0);
    EXPECT_THAT(missing.out, IsEmpty());
    EXPECT_THAT(missing.err, HasSubstr("HeroInfo.csv"));
    EXPECT_NE(resolveFight(folder.path(), "tables absent.csv").status, 0);
}

TEST(ResolveFight, HelpNamesTheColumnsItPrints) {
    TempFolder folder;
    const ProgramRun run = resolveFight(folder.path(), "--help");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("tick position type value value2 special"));
    // The leading spaces tie the match to the indented descriptions; the one-line summary above
    // has the same words with single spaces between them.
    for (const char* column : {"    tick ", "    position ", "    type ", "    value ", "    value2 ",
                               "    special ", "  lost A B "})
        EXPECT_THAT(run.out, HasSubstr(column)) << column;
}

} // namespace
