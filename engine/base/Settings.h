#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The key-value store that survives a restart. Until a host opens a folder it lives in memory only.
class Settings {
public:
    /// A damaged file gives the defaults and a warning.
    void open(const std::filesystem::path& folder);
    /// Where this installation keeps its private files; empty until opened.
    const std::filesystem::path& folder() const { return home; }

    bool getBool(std::string_view key, bool fallback) const;
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

    void flush() const;

private:
    std::filesystem::path home;
    std::map<std::string, std::string, std::less<>> values;
};

Settings& settings();

} // namespace engine
