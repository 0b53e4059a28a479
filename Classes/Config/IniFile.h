#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// A small settings file of bracketed sections and key=value lines, read from the ordinary file system
/// and opened anew by every call. Names are compared exactly; a value runs untrimmed to its line's end.
class CIniFile {
public:
    /// Only the first this many bytes of a file are read; a byte 255 also ends the text.
    static constexpr size_t kTextLimit = 16383;

    explicit CIniFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Copies the value into `out`, cut to `out.size()` - 1 bytes and terminated; returns 1. When there is
    /// none, copies `def` the same way unless it is null, and returns 0.
    int GetString(std::string_view section, std::string_view key, const char* def, std::span<char> out) const;
    /// The value's leading integer (0 when it starts with none), or `def` when there is no value.
    int GetInteger(std::string_view section, std::string_view key, int def) const;
    /// Sets the value, adding the key or the section when missing; 1 when the file was written. A file
    /// that is longer than what can be read, or would grow past it, is left alone.
    int WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    int WriteInteger(std::string_view section, std::string_view key, int value) const;

private:
    /// Where the search found things; the key's fields stay empty when only the section was found.
    struct Entry {
        std::optional<size_t> sectionStart, sectionEnd;
        std::optional<size_t> keyStart, keyEnd, valueStart, valueEnd;
    };
    struct Text {
        std::string bytes;
        bool whole = true; // false when the file holds more than was read
    };

    std::optional<Text> LoadText() const;
    static Entry FindEntry(std::string_view text, std::string_view section, std::string_view key);

    std::filesystem::path path;
};
