/*
 * Reads and edits a settings file as one block of bytes. LoadText fetches the text, FindEntry
 * turns a section and key into byte offsets, and the caller then copies the value out or splices a
 * new one between the bytes it keeps. The integer calls go through the string calls. Only the path
 * lasts between calls, so each write reads the file and replaces it whole.
 */
#include "Config/IniFile.h"

#include "Config/CsvFile.h"
#include "engine/base/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace {

constexpr char kEndOfText = '\xFF';
constexpr std::string_view kSpaceAfterHeader = " \t\r\n\v\f";
/// The buffer that a number is read into before it is parsed.
constexpr size_t kIntegerTextSize = 32;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Copies `text` into `out`, cut to leave room for the terminator, and zero-fills the rest.
void copyTerminated(std::string_view text, std::span<char> out) {
    // Without room for even the terminator, `out.size() - 1` below would wrap around to a huge
    // count.
    if (out.empty())
        return;
    std::ranges::fill(out, '\0');
    const size_t count = std::min(text.size(), out.size() - 1);
    std::copy_n(text.data(), count, out.data());
}

} // namespace

std::optional<CIniFile::Text> CIniFile::LoadText() const {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    Text text;
    text.bytes.resize(kTextLimit);
    file.read(text.bytes.data(), std::ssize(text.bytes));
    text.bytes.resize(static_cast<size_t>(file.gcount()));
    const size_t end = text.bytes.find(kEndOfText);
    if (end != std::string::npos) {
        text.bytes.resize(end);
        text.whole = false;
    } else if (text.bytes.size() == kTextLimit) {
        // A full buffer alone does not show whether more follows: a file of exactly 16383 bytes is
        // still whole, and only looking for one more byte tells.
        text.whole = file.peek() == std::ifstream::traits_type::eof();
    }
    return text;
}

// Offsets count from the start of `text`; `keyEnd` is the key's last byte, while `valueEnd` is one
// past the value. For key k of section a in "[a]\nk=12\n", the section ends at 4, the key is at 4
// to 4, and the value runs from 6 to 8.
CIniFile::Entry CIniFile::FindEntry(std::string_view text, std::string_view section, std::string_view key) {
    Entry entry;
    size_t at = 0;
    while (at < text.size()) {
        size_t open = at;
        // A bracket opens a header only at the start of a line, so one inside a value is passed
        // over.
        while (open < text.size() && !(text[open] == '[' && (open == 0 || isLineEnd(text[open - 1]))))
            ++open;
        if (open >= text.size())
            break;
        const size_t nameStart = open + 1;
        const size_t close = text.find(']', nameStart);
        if (close == std::string_view::npos)
            break;
        const size_t linesStart = std::min(text.find_first_not_of(kSpaceAfterHeader, close + 1), text.size());
        at = linesStart;
        if (text.substr(nameStart, close - nameStart) != section)
            continue;
        // When a section name is repeated, the search for the key goes on through the later ones,
        // but the first stays recorded and is where a new key goes.
        if (!entry.sectionStart) {
            entry.sectionStart = nameStart;
            entry.sectionEnd = linesStart;
        }
        size_t line = linesStart;
        while (line < text.size() && text[line] != '[') {
            size_t end = line;
            while (end < text.size() && !isLineEnd(text[end]))
                ++end;
            const std::string_view content = text.substr(line, end - line);
            const size_t equals = content.find('=');
            // The first equals sign splits the line, so a value may itself contain one.
            const bool entryLine =
                !content.empty() && content.front() != ';' && equals != std::string_view::npos && equals > 0;
            if (entryLine && content.substr(0, equals) == key) {
                entry.keyStart = line;
                entry.keyEnd = line + equals - 1;
                entry.valueStart = line + equals + 1;
                entry.valueEnd = end;
                return entry;
            }
            // With CRLF endings the line feed left over reads as an empty line, which is no entry.
            line = end + 1;
        }
        at = line;
    }
    return entry;
}

int CIniFile::GetString(std::string_view section, std::string_view key, const char* def,
                        std::span<char> out) const {
    if (const auto text = LoadText()) {
        const Entry entry = FindEntry(text->bytes, section, key);
        if (entry.valueStart) {
            copyTerminated(
                std::string_view(text->bytes).substr(*entry.valueStart, *entry.valueEnd - *entry.valueStart),
                out);
            return 1;
        }
    }
    if (def)
        copyTerminated(def, out);
    return 0;
}

int CIniFile::GetInteger(std::string_view section, std::string_view key, int def) const {
    std::array<char, kIntegerTextSize> value{};
    // The null default leaves the buffer alone, so the return value alone decides whether `def`
    // applies.
    if (!GetString(section, key, nullptr, value))
        return def;
    return CellText::toInt32(std::string_view(value.data(), ::strnlen(value.data(), value.size())));
}

int CIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const {
    const auto text = LoadText();
    std::error_code error;
    // A file that does not exist passes this check and is created below.
    if (!text && std::filesystem::exists(path, error))
        return 0; // there but unreadable: never replaced blindly
    if (text && !text->whole)
        return 0; // rewriting would lose the part that was not read

    std::string written;
    const std::string_view old = text ? std::string_view(text->bytes) : std::string_view();
    const Entry entry = FindEntry(old, section, key);
    if (old.empty()) {
        written = fmt::format("[{}]\n{}={}\n", section, key, value);
    } else if (!entry.sectionStart) {
        written = fmt::format("{}\n[{}]\n{}={}\n", old, section, key, value);
    } else if (!entry.valueStart) {
        // The new key goes in front of the section's existing ones: adding j=2 to "[a]\nk=1\n"
        // gives "[a]\nj=2\nk=1\n".
        written = fmt::format("{}{}={}\n{}", old.substr(0, *entry.sectionEnd), key, value,
                              old.substr(*entry.sectionEnd));
    } else {
        // Only the value's bytes change, so the line ending and everything around it stay as they
        // were.
        written = fmt::format("{}{}{}", old.substr(0, *entry.valueStart), value, old.substr(*entry.valueEnd));
    }
    if (written.size() > kTextLimit)
        return 0;
    return engine::writeAtomically(path, written) ? 1 : 0;
}

int CIniFile::WriteInteger(std::string_view section, std::string_view key, int value) const {
    return WriteString(section, key, fmt::format("{}", value));
}
