/*
 * Turns packaged table text into typed cells in three layers. readTableLine takes one line from a
 * stream, RowParse splits it into cells, and the CellText functions convert a cell to a value.
 * CSVFile drives them: Open loads the text and consumes the header, and then each CSVReadNextRow
 * replaces the current row. Conversions do not report errors: unreadable text becomes 0 and an
 * integer out of range becomes the nearest limit.
 */
#include "Config/CsvFile.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace CellText {
namespace {

// A fixed list keeps the split independent of the locale, which isspace would consult.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

bool isBlank(char c) {
    return kBlanks.find(c) != std::string_view::npos;
}

std::string_view skipBlanks(std::string_view cell) {
    const size_t first = cell.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? std::string_view() : cell.substr(first);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The leading integer of a cell: blanks skipped, an optional sign, digits; the nearest limit when out of
// range and 0 without digits.
template <std::signed_integral T>
T leadingInteger(std::string_view cell) {
    cell = skipBlanks(cell);
    bool negative = false;
    if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) {
        negative = cell.front() == '-';
        cell.remove_prefix(1);
    }
    using Wide = std::make_unsigned_t<T>;
    // The magnitude is gathered unsigned, and the negative side reaches one further: for int32_t
    // 2147483648 against 2147483647.
    const Wide limit =
        negative ? Wide(std::numeric_limits<T>::max()) + 1 : Wide(std::numeric_limits<T>::max());
    Wide value = 0;
    for (const char c : cell) {
        if (!isDigit(c))
            break;
        const auto digit = static_cast<Wide>(c - '0');
        // The test comes before the multiplication, so nothing wraps. For int32_t, 214748364
        // followed by 7 passes and gives 2147483647; followed by 8 it exceeds (2147483647 - 8) /
        // 10 = 214748363 and becomes the limit. Once there, the value stays at the limit for all
        // further digits.
        value = value > (limit - digit) / 10 ? limit : static_cast<Wide>(value * 10 + digit);
    }
    if (!negative)
        return static_cast<T>(value);
    // The lowest value has no positive counterpart in T, so it is returned directly instead of
    // being negated.
    return value == limit ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<T>(value));
}

template <std::integral T>
T limited(int64_t value) {
    return static_cast<T>(
        std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

} // namespace

int32_t toInt32(std::string_view cell) {
    return leadingInteger<int32_t>(cell);
}

int64_t toInt64(std::string_view cell) {
    return leadingInteger<int64_t>(cell);
}

// A negative number reads as 0.
uint16_t toUint16(std::string_view cell) {
    // Read wide, then clamped: 65536 gives 65535 and -5 gives 0, where a plain cast would wrap.
    return limited<uint16_t>(leadingInteger<int64_t>(cell));
}

int16_t toInt16(std::string_view cell) {
    return limited<int16_t>(toInt32(cell));
}

// A decimal number with optional sign, fraction and exponent; no number gives 0. The text is read the
// same in every locale.
float toFloat(std::string_view cell) {
    cell = skipBlanks(cell);
    bool negative = false;
    if (!cell.empty() && (cell.front() == '+' || cell.front() == '-')) {
        negative = cell.front() == '-';
        cell.remove_prefix(1);
    }
    // Only a digit or a point starts a number: no infinities, no not-a-number.
    if (cell.empty() || !(isDigit(cell.front()) || cell.front() == '.'))
        return 0.0f;
    double value = 0.0;
    // Reading stops at the first character that does not fit, so "1.5x" gives 1.5. The sign was
    // taken off above because from_chars accepts no plus.
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value,
                                              std::chars_format::fixed | std::chars_format::scientific);
    // from_chars reports too large and too small with the same error and leaves the value
    // untouched, so the exponent's sign decides: "1e-999" becomes 0 and "1e999" the largest
    // double.
    if (error == std::errc::result_out_of_range) {
        const std::string_view number(cell.data(), static_cast<size_t>(end - cell.data()));
        const size_t exponent = number.find_first_of("eE");
        const bool tiny =
            exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::max();
    } else if (error != std::errc()) {
        return 0.0f;
    }
    // Capped before the cast, since converting a double beyond float's range is undefined; 1e300
    // becomes the largest float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    const float magnitude = static_cast<float>(std::min(value, kLargest));
    return negative ? -magnitude : magnitude;
}

// Any number but 0 is true.
bool toBool(std::string_view cell) {
    // The leading integer decides, so "-1" is true while "yes" and "0.5" are false.
    return toInt64(cell) != 0;
}

// A cell of blanks only has no character: 0.
unsigned char toCharCode(std::string_view cell) {
    cell = skipBlanks(cell);
    return cell.empty() ? 0 : static_cast<unsigned char>(cell.front());
}

std::string firstWord(std::string_view cell) {
    cell = skipBlanks(cell);
    return std::string(
        cell.substr(0, static_cast<size_t>(std::ranges::find_if(cell, isBlank) - cell.begin())));
}

} // namespace CellText

TableLine readTableLine(std::istream& in, size_t limit) {
    TableLine line;
    // The fail bit of an overlong line stays set on the stream, which is how a later call learns
    // that reading is over.
    if (in.fail()) {
        line.noMore = true;
        return line;
    }
    // One byte more than the limit, for the terminating zero that getline stores.
    line.text.assign(limit + 1, '\0');
    in.getline(line.text.data(), std::ssize(line.text));
    const auto taken = static_cast<size_t>(in.gcount());
    line.endOfText = in.eof();
    // getline also sets the fail bit when it finds nothing at the end of the text; only a full
    // buffer fails without reaching the end.
    const bool overlong = in.fail() && !line.endOfText;
    // A complete line counts its line feed, which is not stored.
    line.text.resize(line.endOfText || overlong ? taken : taken - std::min<size_t>(taken, 1));
    if (overlong)
        engine::logWarning("a table line is longer than {} bytes; the table ends with it", limit);
    return line;
}

bool CSVFile::Open(bool read, std::string_view dir, std::string_view name) {
    mode = Mode::Closed;
    cursor = 0;
    const std::string packaged = std::string(dir) + std::string(name);
    engine::logInfo("fullPath =======  {}", engine::fullPath(packaged).string());
    if (!read)
        return true;
    mode = Mode::Reading;
    text.str(engine::readPackaged(packaged).value_or(std::string()));
    // Replacing the text does not reset the stream's state, and bits left from a former file would
    // make the header read as noMore.
    text.clear();
    ReadCSVHead();
    return true;
}

void CSVFile::ReadCSVHead() {
    // A line of three bytes or fewer gives no header cells, because parsing starts at or past its
    // end.
    RowParse(readTableLine(text, kHeaderLineLimit).text, headerCells, kByteOrderMarkSize);
}

bool CSVFile::CSVReadNextRow() {
    if (mode != Mode::Reading)
        return false;
    const TableLine line = readTableLine(text, kRowLineLimit);
    // On false the former row and cursor stay as they were, so the result must be checked before
    // cells are read.
    if (line.noMore || line.endOfText || line.text.empty())
        return false;
    RowParse(line.text, rowCells, 0);
    cursor = 0;
    return true;
}

int CSVFile::FindField(std::string_view name) const {
    if (mode != Mode::Reading)
        return -1;
    const auto found = std::ranges::find(headerCells, name);
    return found == headerCells.end() ? -1 : static_cast<int>(found - headerCells.begin());
}

// Walks the line once with a single flag for being inside quotes. The text a,"b,""c""" gives two
// cells: a and b,"c". Quotes may open in the middle of a cell, and the flag starts anew with each
// call, so a quoted cell cannot run on into the next line.
void CSVFile::RowParse(std::string_view line, std::vector<std::string>& cells, size_t start) {
    cells.clear();
    std::string cell;
    bool quoted = false;
    for (size_t at = start; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '"' && !quoted) {
            quoted = true;
        } else if (c == '"') {
            if (at + 1 < line.size() && line[at + 1] == '"') {
                cell += '"';
                ++at;
            } else {
                quoted = false;
            }
        } else if (c == ',' && !quoted) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    // Empty cells between commas are kept: "a,,b" gives three cells, but "a,b," gives two.
    if (!cell.empty())
        cells.push_back(std::move(cell));
}
