/*
 * Checks how fight reports are stored as rows of 206 columns: the header, writing, loading, and
 * the limits on lines and events. Reports are written through CSVFilev, which adds a header each
 * time it opens a file for writing, and loadFightReports reads them back from a pack. The layout
 * is fixed, so teams and events with fewer entries still occupy all their columns. Files are
 * closed before they are read again, which is why the writers stand in blocks of their own.
 */
#include "Config/FightReportFile.h"
#include "TablePack.h"
#include "engine/base/Files.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

using protocol::Msg_FightReportInfo;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

constexpr std::string_view kPath = "client/csv/fightReport1.csv";

Msg_FightReportInfo sampleReport() {
    Msg_FightReportInfo report;
    // This is 2^53 + 1, which a double cannot hold. It would come back changed if the id passed
    // through floating point on the way.
    report.GUID = 9007199254740993;
    report.Type = 1;
    report.Result = 3;
    report.APlayer = {70001, 4, 35, 2, "Cao,Cao"}; // a comma survives, being quoted
    // The quote in the name has to be doubled in the file and made single again on reading.
    report.BPlayer = {-8, 1, 1, 255, "Guan\"Yu"};
    // The second member uses 65535 and 255, the largest 16-bit and 8-bit values, so a narrower or
    // signed conversion would show.
    report.ATeam = {{101, 1200, 1500, 30, 0, 300, 200, 100, 150, 10, 11, 12, 13},
                    {102, 65535, 65535, 255, 4, 1, 2, 3, 4, 5, 6, 7, 8}};
    report.BTeam = {{-5, 1, 2, 3, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
    report.FightInfo = {{10, 11, 1}, {15, 2, 2}, {255, 18, 3}};
    return report;
}

// A data row whose slot 3 of side B is empty and that counts 25 events.
std::string handWrittenRow() {
    // Fourteen cells: id, type and result, five for each player, and the number of members on side
    // A. This matches the header, where ATeamNum has index 13.
    std::vector<std::string> cells = {"77",    "0", "5", "1", "2", "3",    "4",
                                      "alpha", "6", "7", "8", "9", "beta", "5"};
    // A slot is always 13 cells: its id and the values 1 to 12.
    const auto slot = [&](int id) {
        cells.push_back(std::to_string(id));
        for (int value = 1; value <= 12; ++value)
            cells.push_back(std::to_string(value));
    };
    for (int id = 1; id <= 5; ++id)
        slot(id);
    cells.emplace_back("4");
    // Id 0 marks the fourth slot, index 3, as empty. Its 13 cells are written all the same,
    // because the columns after it are found by position. The count before it is 4, for five
    // slots.
    for (const int id : {11, 12, 13, 0, 15})
        slot(id);
    cells.emplace_back("25");
    // Event n holds n in all three parts, so the value of a loaded event tells which one it was.
    for (int event = 0; event < 25; ++event)
        for (int part = 0; part < 3; ++part)
            cells.push_back(std::to_string(event));
    return fmt::format("{}\n", fmt::join(cells, ","));
}

} // namespace

TEST(FightReportFile, OpeningToWriteAppendsTheHeader) {
    TempFolder folder;
    const auto path = folder.path() / "report.csv";
    const std::vector<std::string> header = fightReportHeader();
    // The sum is 13 cells for the report and its players, 1 + 5 * 13 for each side, and 1 + 20 * 3
    // for the events: 13 + 66 + 66 + 61 = 206.
    ASSERT_THAT(header, SizeIs(206));
    EXPECT_THAT(std::vector(header.begin(), header.begin() + 3), ElementsAre("//GUID", "Type", "Result"));
    EXPECT_EQ(header[13], "ATeamNum");
    EXPECT_EQ(header[14], "ATeam0Id");
    EXPECT_EQ(header[78], "ATeam4MF_D");
    EXPECT_EQ(header[79], "BTeamNum");
    EXPECT_EQ(header[145], "FightInfoNum");
    EXPECT_THAT(std::vector(header.end() - 3, header.end()),
                ElementsAre("FightInfo19Round", "FightInfo19Heropos", "FightInfo19EventType"));

    const std::string line = fmt::format("{}\n", fmt::join(header, ","));
    {
        CSVFilev file;
        EXPECT_TRUE(file.Open(false, "", path.string()));
    }
    EXPECT_EQ(engine::readFile(path), line);
    {
        // Opening the same file again keeps what is there and adds a second header. The folder is
        // put directly before the name, so it needs its slash.
        CSVFilev file;
        EXPECT_TRUE(file.Open(false, folder.path().string() + "/", "report.csv"));
        EXPECT_EQ(file.FindField("BName"), 12);
    }
    EXPECT_EQ(engine::readFile(path), line + line);

    // Its own reader gets a cut header and no rows.
    CSVFilev reader;
    ASSERT_TRUE(reader.Open(true, "", path.string()));
    // The header is longer than one line may be for this reader. It keeps the first kLineLimit
    // bytes and then finds no rows, so reports are loaded with loadFightReports instead.
    EXPECT_EQ(CSVFilev::lineOf(reader.headerRow()), line.substr(0, CSVFilev::kLineLimit));
    EXPECT_FALSE(reader.CSVReadNextRow());

    EXPECT_FALSE(CSVFilev().Open(true, "", (folder.path() / "absent.csv").string()));
    // Opening to write creates a file but no folders, which is why the next test makes the folder
    // first.
    EXPECT_FALSE(CSVFilev().Open(false, "", (folder.path() / "no/such/folder.csv").string()));
}

TEST(FightReportFile, AReportSurvivesWritingAndReading) {
    TablePack pack;
    const Msg_FightReportInfo first = sampleReport();
    Msg_FightReportInfo second;
    // Almost everything in this report keeps its initial value, so it covers empty teams, no
    // events and an empty second name.
    second.GUID = 2;
    second.APlayer.Name = "solo";
    std::filesystem::create_directories(pack.fullPath(kPath).parent_path());
    {
        CSVFilev file;
        ASSERT_TRUE(file.Open(false, "", pack.fullPath(kPath).string()));
        EXPECT_TRUE(writeFightReport(file, first));
        EXPECT_TRUE(writeFightReport(file, second));
    }
    const std::vector<Msg_FightReportInfo> reports = loadFightReports(kPath);
    ASSERT_THAT(reports, SizeIs(2));
    EXPECT_EQ(reports[0], first);
    EXPECT_EQ(reports[1], second);

    CSVFilev closed;
    EXPECT_FALSE(writeFightReport(closed, first));
    Msg_FightReportInfo huge = first;
    // A report with a name this long is refused, and the caller learns it only from the result.
    huge.APlayer.Name = std::string(900, 'n');
    CSVFilev file;
    ASSERT_TRUE(file.Open(false, "", pack.fullPath(kPath).string()));
    EXPECT_FALSE(writeFightReport(file, huge));
}

TEST(FightReportFile, EmptySlotsAreSkippedAndEventsStopAtTwenty) {
    TablePack pack;
    pack.raw(kPath,
             "\xEF\xBB\xBF" + fmt::format("{}\n", fmt::join(fightReportHeader(), ",")) + handWrittenRow());
    const std::vector<Msg_FightReportInfo> reports = loadFightReports(kPath);
    ASSERT_THAT(reports, SizeIs(1));
    const Msg_FightReportInfo& report = reports[0];
    EXPECT_EQ(report.GUID, 77);
    EXPECT_EQ(report.Result, 5);
    EXPECT_EQ(report.APlayer.Name, "alpha");
    EXPECT_EQ(report.APlayer.QueueId, 4);
    EXPECT_EQ(report.BPlayer.PlayerId, 6);
    EXPECT_THAT(report.ATeam, SizeIs(5));
    // The empty slot leaves no gap: the fifth slot, with id 15, moves up to index 3.
    ASSERT_THAT(report.BTeam, SizeIs(4));
    EXPECT_EQ(report.BTeam[3].Id, 15);
    EXPECT_EQ(report.BTeam[3].MF_D, 12);
    // The row counts 25 events, but the layout has room for 20. The last one kept has index 19 and
    // so the value 19.
    ASSERT_THAT(report.FightInfo, SizeIs(20));
    EXPECT_EQ(report.FightInfo[19].Heropos, 19);
}

TEST(FightReportFile, ItsOwnReaderKeepsEmptyLinesAsRows) {
    TempFolder folder;
    const auto path = folder.write("short.csv", "a,b\n1,\"x,y\"\n\n2\n3");
    CSVFilev file;
    ASSERT_TRUE(file.Open(true, "", path.string()));
    EXPECT_EQ(file.FindField("b"), 1); // no byte-order mark is skipped
    std::vector<std::vector<std::string>> rows;
    while (file.CSVReadNextRow())
        rows.push_back(file.row());
    // The empty line is a row without cells and does not end the file, unlike in CSVFile. The
    // final "3" has no line feed and is dropped.
    EXPECT_THAT(rows, ElementsAre(ElementsAre("1", "x,y"), ElementsAre(), ElementsAre("2")));
}

TEST(FightReportFile, ReplaceNeverRescansWhatItPutIn) {
    std::string text = "a\"b\"\"";
    // Three quotes are found and each is doubled once. The result is the number of replacements,
    // not the new length.
    EXPECT_EQ(replace(text, "\"", "\"\""), 3);
    EXPECT_EQ(text, "a\"\"b\"\"\"\"");
    std::string same = "aa";
    // The new text contains the searched one, so a search that started again inside it would never
    // end. An empty search text matches nothing and gives 0.
    EXPECT_EQ(replace(same, "a", "aa"), 2);
    EXPECT_EQ(same, "aaaa");
    EXPECT_EQ(replace(same, "", "x"), 0);
}
