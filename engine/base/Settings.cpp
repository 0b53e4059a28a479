/*
 * Keeps settings as a map of strings that is read from one JSON file on opening and written back
 * whole on a flush. The typed getters and setters all pass through the string ones, so the setters
 * change memory only and nothing reaches the disk before `flush`.
 */
#include "engine/base/Settings.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {
namespace {

constexpr std::string_view kFileName = "settings.json";

} // namespace

void Settings::open(const std::filesystem::path& folder) {
    home = folder;
    values.clear();
    const auto bytes = readFile(home / kFileName);
    if (!bytes)
        return;
    try {
        nlohmann::json::parse(*bytes).get_to(values);
    } catch (const nlohmann::json::exception&) {
        logWarning("{} is damaged; using the default settings", (home / kFileName).string());
    }
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const std::string value = getString(key);
    // Only the two exact words decide; a missing key or other text gives the fallback.
    return value == "true" || (value != "false" && fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    const std::string value = getString(key);
    // On text that is no number, or one out of range, `from_chars` leaves `fallback` as it was;
    // "12px" gives 12.
    std::from_chars(value.data(), value.data() + value.size(), fallback);
    return fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

void Settings::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

void Settings::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
}

void Settings::flush() const {
    if (home.empty())
        return;
    // Broken UTF-8 in a value is replaced, where the default handler would throw.
    const auto text = nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!writeAtomically(home / kFileName, text + '\n'))
        logError("cannot write {}", (home / kFileName).string());
}

Settings& settings() {
    static Settings instance;
    return instance;
}

} // namespace engine
