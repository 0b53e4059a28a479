#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

/// The types a table cell can be read into. An unsigned char is the code of the cell's first character.
template <class T>
concept CellType = std::same_as<T, int32_t> || std::same_as<T, uint16_t> || std::same_as<T, int16_t> ||
    std::same_as<T, int64_t> || std::same_as<T, float> || std::same_as<T, bool> ||
    std::same_as<T, unsigned char> || std::same_as<T, std::string>;

/// How a cell's text becomes a value. Stored tables rely on every rule: an empty cell is "0", a number
/// is its leading digits, a text is its first word split on ASCII blanks only.
namespace CellText {

int32_t toInt32(std::string_view cell);
int64_t toInt64(std::string_view cell);
uint16_t toUint16(std::string_view cell);
int16_t toInt16(std::string_view cell);
float toFloat(std::string_view cell);
bool toBool(std::string_view cell);
unsigned char toCharCode(std::string_view cell);
std::string firstWord(std::string_view cell);

template <CellType T>
T to(std::string_view cell) {
    if constexpr (std::same_as<T, int32_t>)
        return toInt32(cell);
    else if constexpr (std::same_as<T, uint16_t>)
        return toUint16(cell);
    else if constexpr (std::same_as<T, int16_t>)
        return toInt16(cell);
    else if constexpr (std::same_as<T, int64_t>)
        return toInt64(cell);
    else if constexpr (std::same_as<T, float>)
        return toFloat(cell);
    else if constexpr (std::same_as<T, bool>)
        return toBool(cell);
    else if constexpr (std::same_as<T, unsigned char>)
        return toCharCode(cell);
    else
        return firstWord(cell);
}

} // namespace CellText

/// One line of a table file, read up to its line feed, which is dropped.
struct TableLine {
    std::string text;
    bool endOfText = false; // the text ended before a line feed: the line is incomplete
    bool noMore = false;    // an overlong line came before, so nothing more can be read
};

/// Reads the next line of at most `limit` bytes. A longer line is delivered cut, and every later read
/// then has `noMore` set, so the cut line is the last one.
TableLine readTableLine(std::istream& in, size_t limit);

/// Reads one packaged table: a header row, then a row per line, cells taken by position. It only reads.
class CSVFile {
public:
    static constexpr size_t kHeaderLineLimit = 4095;
    static constexpr size_t kRowLineLimit = 1023;
    /// The header's first three bytes are the byte-order mark, skipped whatever they hold.
    static constexpr size_t kByteOrderMarkSize = 3;

    /// Loads the whole packaged file `dir` + `name` and reads its header. A missing file reads as an
    /// empty one; the result is true either way. With `read` false nothing is loaded.
    bool Open(bool read, std::string_view dir, std::string_view name);
    /// Moves to the next row. False at an empty line, at the end of the text, and on a final line that
    /// lacks its line feed.
    bool CSVReadNextRow();
    /// Converts the cell under the cursor and moves on; false, leaving `out` alone, past the row's end.
    template <CellType T>
    bool CSVRead(T& out) {
        if (mode != Mode::Reading || cursor < 0 || cursor >= std::ssize(rowCells))
            return false;
        std::string& cell = rowCells[static_cast<size_t>(cursor++)];
        if (cell.empty())
            cell = "0";
        out = CellText::to<T>(cell);
        return true;
    }
    /// The index of the first header cell named exactly `name`, or -1.
    int FindField(std::string_view name) const;
    /// Writing is not supported; the call does nothing.
    void CSVWriteNextRow() {}

    /// Splits `line` from byte `start` on into `cells`: commas part cells, double quotes group them
    /// and a doubled quote inside quotes is one quote. A trailing empty cell is not a cell.
    static void RowParse(std::string_view line, std::vector<std::string>& cells, size_t start);

    const std::vector<std::string>& headerRow() const { return headerCells; }
    const std::vector<std::string>& row() const { return rowCells; }

private:
    enum class Mode { Closed, Reading };

    void ReadCSVHead();

    Mode mode = Mode::Closed;
    int cursor = 0;
    std::istringstream text;
    std::vector<std::string> headerCells;
    std::vector<std::string> rowCells;
};
