/*
 * Checks the table reader from single cells up to whole files: how a line is split, how cell text
 * becomes a typed value, which lines count as rows, and how a header name is found. Two helpers
 * carry most cases: one splits a line directly, the other writes raw bytes into a pack, opens them
 * and collects each row's first cell. A row must be fetched before its cells are read, and each
 * read moves on by one cell. Damaged or missing input is expected to give fewer rows, not an
 * error.
 */
#include "Config/CsvFile.h"
#include "TablePack.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <limits>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view kPath = "client/csv/Test.csv";

// The first cell of every row of a table file.
std::vector<std::string> firstCells(std::string_view bytes) {
    TablePack pack;
    pack.raw(kPath, bytes);
    CSVFile file;
    // The result is not checked, because the cases include empty and cut files, for which the
    // right answer is an empty list.
    file.Open(true, "", kPath);
    std::vector<std::string> cells;
    while (file.CSVReadNextRow()) {
        // A new string for each row: a read that finds no cell leaves its target alone, and a
        // shared one would then repeat the row before.
        std::string cell;
        file.CSVRead(cell);
        cells.push_back(cell);
    }
    return cells;
}

std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> cells;
    CSVFile::RowParse(line, cells, 0);
    return cells;
}

} // namespace

TEST(CsvFile, SplitsCellsAtCommasOutsideQuotes) {
    // A comma ends a cell and does not begin one, so a trailing comma adds nothing and three
    // commas make three empty cells.
    EXPECT_THAT(split("a,b,"), ElementsAre("a", "b"));
    EXPECT_THAT(split("a,,b"), ElementsAre("a", "", "b"));
    EXPECT_THAT(split(",,,"), ElementsAre("", "", ""));
    EXPECT_THAT(split("a,\"b,c\",d"), ElementsAre("a", "b,c", "d"));
    // Quotes that open and close again vanish and leave "xy". Inside a quoted part, as in the next
    // case, a doubled quote stands for one.
    EXPECT_THAT(split("x\"\"y"), ElementsAre("xy"));
    EXPECT_THAT(split("\"say \"\"hi\"\"\""), ElementsAre("say \"hi\""));
    // Splitting keeps the carriage return of a Windows line ending. It is dropped later, when the
    // cell is converted.
    EXPECT_THAT(split("a,b\r"), ElementsAre("a", "b\r"));
    EXPECT_THAT(split(""), ElementsAre());
}

TEST(CsvFile, ConvertsCellsByTheFieldsType) {
    using namespace CellText;
    EXPECT_EQ(toInt32("12abc"), 12);
    EXPECT_EQ(toInt32("1.9"), 1);
    EXPECT_EQ(toInt32("  -7"), -7);
    EXPECT_EQ(toInt32("+8\r"), 8);
    EXPECT_EQ(toInt32("abc"), 0);
    // Numbers beyond the range stop at its end and do not wrap: 70000 as a 16-bit unsigned value
    // gives 65535, where wrapping would give 4464, and -3 gives 0.
    EXPECT_EQ(toInt32("99999999999"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(toInt32("-99999999999"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(toInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(toInt64("99999999999999999999"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(toUint16("70000"), 65535);
    EXPECT_EQ(toUint16("-3"), 0);
    EXPECT_EQ(toInt16("40000"), 32767);
    EXPECT_EQ(toInt16("-40000"), -32768);
    EXPECT_FLOAT_EQ(toFloat("0.85"), 0.85f);
    EXPECT_FLOAT_EQ(toFloat(" -1.5e2x"), -150.0f);
    EXPECT_FLOAT_EQ(toFloat(".5"), 0.5f);
    // The words nan and inf are read as 0, and 1e999 becomes the largest finite float, so these
    // inputs put no infinity or NaN into a table.
    EXPECT_EQ(toFloat("nan"), 0.0f);
    EXPECT_EQ(toFloat("inf"), 0.0f);
    EXPECT_EQ(toFloat("x1"), 0.0f);
    EXPECT_EQ(toFloat("1e999"), std::numeric_limits<float>::max());
    EXPECT_EQ(toFloat("1e-999"), 0.0f);
    EXPECT_FALSE(toBool("0"));
    EXPECT_TRUE(toBool("1"));
    // Gives the code of the first character that is not blank, so "1" is 49 and " 7" is 55.
    EXPECT_EQ(toCharCode("1"), 49);
    EXPECT_EQ(toCharCode(" 7"), 55);
    EXPECT_EQ(firstWord("a b"), "a");
    EXPECT_EQ(firstWord(" \tword\r"), "word");
    EXPECT_EQ(firstWord("关羽\xC2\xA0x"), "关羽\xC2\xA0x"); // only ASCII blanks split
    EXPECT_EQ(firstWord("   "), "");
}

TEST(CsvFile, ReadsCellsByPositionAndAnEmptyCellAsZero) {
    TablePack pack;
    pack.table(kPath, "7,,word and more,1\n5\n");
    CSVFile file;
    ASSERT_TRUE(file.Open(true, "", kPath));
    ASSERT_TRUE(file.CSVReadNextRow());
    int32_t id = -1;
    std::string empty, text;
    unsigned char code = 0;
    EXPECT_TRUE(file.CSVRead(id));
    EXPECT_TRUE(file.CSVRead(empty));
    EXPECT_TRUE(file.CSVRead(text));
    EXPECT_TRUE(file.CSVRead(code));
    EXPECT_EQ(id, 7);
    // An empty cell reads as the text "0" and not as an empty string. Code that tests a text field
    // for emptiness has to know this.
    EXPECT_EQ(empty, "0");
    // A text cell stops at its first blank, so "word and more" keeps only "word".
    EXPECT_EQ(text, "word");
    EXPECT_EQ(code, 49);
    // 33 is there to show that a read past the last cell returns false and leaves the variable as
    // it was.
    int32_t beyond = 33;
    EXPECT_FALSE(file.CSVRead(beyond));
    EXPECT_EQ(beyond, 33);

    ASSERT_TRUE(file.CSVReadNextRow());
    EXPECT_TRUE(file.CSVRead(id));
    EXPECT_EQ(id, 5);
    EXPECT_FALSE(file.CSVReadNextRow());
}

TEST(CsvFile, LineRulesDecideWhichRowsExist) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        std::string bytes;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {bom + "h\n1\n2\n", {"1", "2"}},
        {bom + "h\n1\n2", {"1"}},                // a last line without its line feed is dropped
        {bom + "h\n1\n\n2\n", {"1"}},            // a blank line ends the table
        {bom + "h\n1\n\r\n2\n", {"1", "", "2"}}, // a lone carriage return is a row of one blank cell
        {bom + "h\r\n1\r\n", {"1"}},
        {"h\n1\n", {"1"}}, // without the mark only the header loses its start
        {"", {}},
        {bom + "h", {}},
        {std::string("\0\xFF\n\x01,\0\n", 7), {"\x01"}},
    };
    // The last case gives its length, 7, because it contains zero bytes at which a plain C string
    // would end. Its first line is the header, and its only row starts with the byte 1.
    for (const Case& c : cases)
        EXPECT_EQ(firstCells(c.bytes), c.rows) << testing::PrintToString(c.bytes);
}

TEST(CsvFile, AnOverlongLineEndsTheTable) {
    const std::string bom = "\xEF\xBB\xBF";
    LogCapture log;
    // One byte over the limit. The part that fits, 1023 sevens, still comes out as a row, and then
    // the table ends, so the row "2" is not reached.
    const std::string longRow(CSVFile::kRowLineLimit + 1, '7');
    EXPECT_EQ(firstCells(bom + "h\n1\n" + longRow + "\n2\n"),
              (std::vector<std::string>{"1", longRow.substr(1)}));
    EXPECT_THAT(log.text, HasSubstr("longer than 1023 bytes"));

    // Exactly at the limit, the row is whole and reading goes on to "2".
    const std::string fullRow(CSVFile::kRowLineLimit, '7');
    EXPECT_EQ(firstCells(bom + "h\n" + fullRow + "\n2\n"), (std::vector<std::string>{fullRow, "2"}));

    // The limit counts the mark as well.
    const std::string longHeader(CSVFile::kHeaderLineLimit + 1 - bom.size(), 'h');
    EXPECT_TRUE(firstCells(bom + longHeader + "\n1\n").empty());
    const std::string fullHeader(CSVFile::kHeaderLineLimit - bom.size(), 'h');
    EXPECT_EQ(firstCells(bom + fullHeader + "\n1\n"), (std::vector<std::string>{"1"}));
}

TEST(CsvFile, FindsHeaderNamesOnlyAfterTheByteOrderMark) {
    TablePack pack;
    pack.raw(kPath, "\xEF\xBB\xBFid,name,id\n");
    pack.raw("client/csv/NoMark.csv", "name,id\n");
    CSVFile file;
    EXPECT_EQ(file.FindField("name"), -1); // not open
    file.Open(true, "", kPath);
    // The name stands in columns 0 and 2, and the first one is found. Names are compared with
    // their case, so "Name" gives -1.
    EXPECT_EQ(file.FindField("id"), 0);
    EXPECT_EQ(file.FindField("name"), 1);
    EXPECT_EQ(file.FindField("Name"), -1);
    CSVFile unmarked;
    unmarked.Open(true, "client/csv/", "NoMark.csv");
    EXPECT_EQ(unmarked.FindField("name"), -1);
    // Three bytes are dropped from the start whether or not they are the mark, so "name,id"
    // becomes "e,id". Only the first column's name suffers.
    EXPECT_EQ(unmarked.FindField("e"), 0);
    EXPECT_EQ(unmarked.FindField("id"), 1);
}

TEST(CsvFile, AMissingFileIsAnEmptyTable) {
    TablePack pack;
    LogCapture log;
    CSVFile file;
    // Open succeeds even without a file, so a caller cannot learn from its result that a table is
    // missing. The log names the path that was tried.
    EXPECT_TRUE(file.Open(true, "", "client/csv/Absent.csv"));
    EXPECT_FALSE(file.CSVReadNextRow());
    EXPECT_THAT(log.text, HasSubstr("fullPath =======  "));
    EXPECT_THAT(log.text, HasSubstr("client/csv/Absent.csv"));

    CSVFile writer;
    EXPECT_TRUE(writer.Open(false, "", kPath));
    EXPECT_FALSE(writer.CSVReadNextRow());
}
