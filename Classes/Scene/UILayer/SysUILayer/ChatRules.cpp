/*
 * Holds the text and paging rules as functions without state of their own; the banned words are
 * loaded once into a set that the caller keeps and passes back in.
 */
#include "Scene/UILayer/SysUILayer/ChatRules.h"

#include "Config/CsvFile.h"
#include "engine/base/Utf8.h"

#include <algorithm>

namespace chat {

namespace {

constexpr std::string_view kEllipsis = "...";

} // namespace

BannedWords loadBannedWords(std::string_view path) {
    BannedWords words;
    CSVFile file;
    // A list that cannot be opened gives an empty set, which bans nothing.
    if (!file.Open(true, "", path))
        return words;
    while (file.CSVReadNextRow()) {
        std::string word;
        file.CSVRead(word);
        words.insert(std::move(word));
    }
    return words;
}

bool containsBannedWord(std::string_view text, const BannedWords& words) {
    return std::ranges::any_of(words, [&](const std::string& word) {
        // An empty word would be found in every text and ban them all. Matches inside longer words
        // count, and case matters.
        return !word.empty() && text.find(word) != std::string_view::npos;
    });
}

std::string_view cutTyped(std::string_view text) {
    return engine::cutToBytes(text, kTypedLimit);
}

std::string stripLine(std::string_view line) {
    if (line.size() <= kStripLimit)
        return std::string(line);
    return std::string(engine::cutToBytes(line, kStripLimit)) + std::string(kEllipsis);
}

int rowsOfLine(int width) {
    // A width of 652 leaves a rest of 10 and stays on one row, 653 takes two; a width of 5 gives 0
    // here and is raised to 1.
    const int rows = width / kLineWidth + (width % kLineWidth > kRowSlack ? 1 : 0);
    return std::max(1, rows);
}

bool pageShows(ChatPage page, int32_t channel) {
    switch (page) {
    case ChatPage::All: return true;
    case ChatPage::Private:
        return channel == static_cast<int32_t>(ChatChannelType::Private) ||
               channel == static_cast<int32_t>(ChatChannelType::PrivateCopy);
    case ChatPage::Own: return channel == static_cast<int32_t>(ChatChannelType::Own);
    }
    return false;
}

} // namespace chat
