/*
 * Turns one line of text into a typed command, or into a message saying what is wrong with it.
 * parseCommand trims the line, takes the first word as the name and keeps the remainder twice: raw
 * for commands that take free text, and split at spaces for those that take numbers or a file.
 * Each branch checks its own arguments before building a value, so a returned command already has
 * the right shape.
 */
#include "drive/Commands.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <vector>

namespace drive {
namespace {

constexpr int kMostFrames = 1'000'000;

// Runs of spaces count as one gap, so "1  2" gives two words. The views point into the caller's
// text and must not outlive it.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    while (!text.empty()) {
        const size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        // The last word has no space after it, so find gives npos and min cuts it back to the end
        // of the text.
        const size_t end = std::min(text.find(' '), text.size());
        found.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return found;
}

template <class Number>
std::optional<Number> number(std::string_view word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up: "12x" stops at the x and is refused, as is a value too large
    // for the type.
    if (error != std::errc{} || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

/// `count` points from the words, or nothing when one is not a number.
std::optional<std::vector<engine::Point>> points(const std::vector<std::string_view>& arguments,
                                                 size_t count) {
    // An exact match keeps index + 1 in range below and lets callers read their points unchecked;
    // a drag needs 4 words.
    if (arguments.size() != count * 2)
        return std::nullopt;
    std::vector<engine::Point> found;
    for (size_t index = 0; index < arguments.size(); index += 2) {
        const auto x = number<float>(arguments[index]), y = number<float>(arguments[index + 1]);
        // from_chars accepts "inf" and "nan" as floats, so they are turned away here.
        if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y))
            return std::nullopt;
        found.emplace_back(*x, *y);
    }
    return found;
}

} // namespace

std::variant<Command, std::string> parseCommand(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    const std::string_view name = line.substr(0, line.find(' '));
    // For a bare "back" the name is the whole line, and substr(5) on 4 characters would throw.
    const std::string_view rest =
        name.size() < line.size() ? line.substr(name.size() + 1) : std::string_view{};
    const std::vector<std::string_view> arguments = words(rest);

    if (name.empty())
        return std::string("no command");
    if (name == "frames") {
        const auto count = arguments.size() == 1 ? number<int>(arguments[0]) : std::nullopt;
        if (!count || *count < 0 || *count > kMostFrames)
            return fmt::format("frames wants a count from 0 to {}", kMostFrames);
        return Frames{*count};
    }
    if (name == "tap") {
        const auto at = points(arguments, 1);
        if (!at)
            return std::string("tap wants X Y");
        return Tap{(*at)[0]};
    }
    if (name == "drag") {
        const auto ends = points(arguments, 2);
        if (!ends)
            return std::string("drag wants X1 Y1 X2 Y2");
        return Drag{(*ends)[0], (*ends)[1]};
    }
    if (name == "type") {
        if (rest.empty())
            return std::string("type wants the text to type");
        // Uses the raw remainder, so inner spaces survive: "type a  b" keeps both.
        return Type{std::string(rest)};
    }
    if (name == "back" || name == "look") {
        if (!arguments.empty())
            return fmt::format("{} takes nothing more", name);
        return name == "back" ? Command{Back{}} : Command{Look{}};
    }
    if (name == "shot") {
        // A size of 4 is ".png" with no name before it. A path with a space splits into two words
        // and is refused.
        if (arguments.size() != 1 || !arguments[0].ends_with(".png") || arguments[0].size() == 4)
            return std::string("shot wants one FILE.png");
        return Shot{std::filesystem::path(arguments[0])};
    }
    if (name == "open" || name == "enter") {
        // The number is only checked here and travels on as text, so "007" reaches the handler
        // unchanged.
        if (arguments.size() != 1 || !number<int>(arguments[0]))
            return fmt::format("{} wants a number", name);
        return GameCommand{std::string(name), std::string(arguments[0])};
    }
    if (name == "server") {
        if (rest.empty())
            return std::string("server wants a line for the practice server");
        return GameCommand{std::string(name), std::string(rest)};
    }
    return fmt::format("unknown command \"{}\"", name);
}

} // namespace drive
