#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace drive {

/// Runs this many frames of 25 ms.
struct Frames {
    int count = 0;
};
struct Tap {
    engine::Point at;
};
struct Drag {
    engine::Point from, to;
};
/// Text for the attached field, as the input method would commit it.
struct Type {
    std::string text;
};
struct Back {};
struct Shot {
    std::filesystem::path file;
};
struct Look {};
/// A command that the game answers through its installed handlers: "open", "enter" or "server".
struct GameCommand {
    std::string name;
    std::string argument;
};

using Command = std::variant<Frames, Tap, Drag, Type, Back, Shot, Look, GameCommand>;

/// One line of input as a command (points in design units from the lower left), or what is wrong with it.
std::variant<Command, std::string> parseCommand(std::string_view line);

} // namespace drive
