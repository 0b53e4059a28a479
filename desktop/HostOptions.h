#pragma once

#include "Game/Launch.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace desktop {

/// The options that every host of the game takes.
struct HostOptions {
    /// In window points.
    engine::Size windowSize;
    bool fullscreen = false;
    /// "host:port", or empty for the practice server inside the process.
    std::string server;
    int user = 1;
    /// Settings and saves; empty for the XDG folders.
    std::filesystem::path dataFolder;
    /// The pack; empty for the one built with the program.
    std::filesystem::path contentFolder;
    /// Pins the game's chance where the program takes --seed.
    std::optional<uint32_t> seed;
    /// The program's own flags (ProgramInfo::flags) that were given.
    std::set<std::string> flags;
};

/// An on/off option of one program, such as "--json".
struct ProgramFlag {
    std::string name;
    std::string help;
};

/// What a program adds to the host's options.
struct ProgramInfo {
    std::string name;
    std::string summary;
    engine::Size defaultSize;
    bool takesSeed = false;
    std::vector<ProgramFlag> flags;
    /// Printed after the options in the help.
    std::string footer;
};

/// A command line that runs nothing: the help (code 0, for the standard output) or one line that says
/// what is wrong (non-zero, for the standard error).
struct CommandLineExit {
    int code = 0;
    std::string text;
};

std::variant<HostOptions, CommandLineExit> parseCommandLine(const ProgramInfo& program, int argc,
                                                            const char* const* argv);

/// Where this installation keeps its files.
struct Folders {
    std::filesystem::path settings;
    std::filesystem::path saves;
};
/// --data, else the XDG configuration and data homes, else their defaults below $HOME.
Folders dataFolders(const HostOptions& options, const std::function<const char*(const char*)>& environment);

/// Why the pack at `root` cannot be used, in one line; nothing when it can.
std::optional<std::string> packProblem(const std::filesystem::path& root);

/// Points the engine at the pack, opens the settings and pins the seed: the game's launch options, or
/// the one line that says why the game cannot start.
std::variant<LaunchOptions, std::string> prepareGame(const HostOptions& options);

} // namespace desktop
