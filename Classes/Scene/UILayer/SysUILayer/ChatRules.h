#pragma once

// The rules of the chat window and strip that need no window: the channels and pages, the banned words,
// what is cut from a typed text and from the strip's line, and how many rows a line takes. Texts are
// cut between characters, never inside one.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

/// The chat channel, one byte on the wire.
enum class ChatChannelType : int32_t {
    World = 1,
    /// Needs a target name.
    Private = 2,
    /// Shown on the private page too.
    PrivateCopy = 3,
    Own = 8,
};

/// The window's pages: every line, the private lines, the lines of channel 8.
enum class ChatPage : int32_t { All = 1, Private = 3, Own = 8 };

namespace chat {

/// The wire holds 80 bytes with the terminating zero.
inline constexpr size_t kTypedLimit = 79;
/// The strip shows this much of a line, then "...".
inline constexpr size_t kStripLimit = 50;
/// The width of the text area, and of a row in it.
inline constexpr int kLineWidth = 642;
/// A line that runs over a row by no more than this stays on one row.
inline constexpr int kRowSlack = 10;
inline constexpr int kRowHeight = 28;

/// The banned words of the word list's first column; repeated words count once.
using BannedWords = std::set<std::string>;
BannedWords loadBannedWords(std::string_view path);
bool containsBannedWord(std::string_view text, const BannedWords& words);

std::string_view cutTyped(std::string_view text);
std::string stripLine(std::string_view line);
/// The rows a line of this width takes: whole rows, one more when the rest exceeds the slack, at least one.
int rowsOfLine(int width);
bool pageShows(ChatPage page, int32_t channel);

} // namespace chat
