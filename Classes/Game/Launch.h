#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class StorePlatform;

/// What a host hands the game when it starts it.
struct LaunchOptions {
    /// The game server's address ("host:port") in place of IP.ini's; empty runs the practice server
    /// inside the process.
    std::string server;
    /// The desktop store platform's user number.
    int user = 1;
    /// Where the game keeps its saves.
    std::filesystem::path dataFolder;
    /// Makes the host's store platform; without one every platform call is skipped.
    std::function<std::unique_ptr<StorePlatform>()> storePlatform;
};

/// Starts the game on the director the host has set up: the host has set the window size and pack
/// root before, and runs the frames after. Without a server named, the practice server runs inside the
/// process, polled with the frames.
void launchGame(const LaunchOptions& options);

/// The host's store tells the practice server inside the process what an order brought, in money, for the
/// account of its platform user, to be credited once. False when no practice server runs here, or when it
/// knows the order already.
bool notePracticePayment(std::string_view order, uint32_t platformUser, int32_t money);

/// A command that a tool running the game (drive, the tests) may send it. `text` is a JSON value when
/// `ok`, the error otherwise.
struct ToolAnswer {
    bool ok = true;
    std::string text;
};
using ToolCommand = std::function<ToolAnswer(std::string_view argument)>;

/// The game installs its handlers by name as its parts start: "state" and "layers" (the game state and
/// the open UITYPEs, for a look), "open", "enter" and "server". A name with no handler is not there yet.
void installToolCommand(std::string name, ToolCommand handler);
/// The forms of the practice server's test controls that "server" takes, a line each after `indent`.
std::string practiceControlHelp(std::string_view indent);
const ToolCommand* findToolCommand(std::string_view name);
void clearToolCommands();
