// practice-server: the practice server alone, until it is stopped.

#include "practice/Server.h"

#include "Config/GameTables.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <asio.hpp>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {

// The signal handler writes this and the loop in main reads it. volatile sig_atomic_t is the kind
// of variable that a handler may set while other code is running, and volatile makes the loop read
// it afresh on each turn.
volatile std::sig_atomic_t stopping = 0;

// Only sets the flag, because a signal can arrive in the middle of an allocation or a print, where
// calling such functions again is undefined. The server is closed by main after its loop.
void stop(int) {
    stopping = 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"The practice server of Dice & Banners: a login and a game server on a loopback address.",
                 "practice-server"};
    practice::ServerOptions options;
    std::string pack;
    app.add_option("--address", options.address, "Loopback address to listen on")->capture_default_str();
    app.add_option("--login-port", options.loginPort, "Port of the login server")->capture_default_str();
    app.add_option("--game-port", options.gamePort, "Port of the game server (0: any free one)")
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "Folder of the accounts database")->required();
    app.add_option("--pack", pack, "Folder of the built pack (default: the one built with this program)");
    app.add_option("--seed", options.seed, "Seed of the dice and every other chance (default: the time)");
    // The macro returns from main by itself after --help or a bad argument, so nothing below runs
    // in those cases.
    CLI11_PARSE(app, argc, argv);

    engine::setLogThreshold(engine::LogLevel::Warning);
    // A relative folder is resolved against the working directory here, before the check below and
    // the table loading use the root.
    if (!pack.empty())
        engine::setPackRoot(std::filesystem::absolute(pack));
    // With an error code the test gives false for an unreadable path instead of throwing.
    if (std::error_code error; !std::filesystem::is_directory(engine::packRoot() / "res", error)) {
        std::fprintf(stderr,
                     "practice-server: no content pack at %s (build it with ./play --build-only, or name "
                     "one with --pack DIR)\n",
                     engine::packRoot().string().c_str());
        return 1;
    }
    // Asks whether the option was given and not whether it is zero, so that --seed 0 stays a
    // usable, repeatable seed.
    if (app.count("--seed") == 0)
        options.seed = static_cast<uint32_t>(std::time(nullptr));
    if (!loadGameTables())
        engine::logWarning("practice server: some tables could not be read from {}",
                           engine::packRoot().string());

    std::string error;
    auto server = practice::Server::open(options, error);
    if (!server) {
        std::fprintf(stderr, "practice-server: %s\n", error.c_str());
        return 1;
    }
    // The handlers are in place before the line is printed, so whoever waits for that line can
    // stop the server at once.
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    std::printf("%s\n", server->listeningLine().c_str());
    // Output into a pipe is buffered in blocks. Without the flush a program that waits for this
    // line might not see it while the server runs.
    std::fflush(stdout);

    constexpr std::chrono::milliseconds kWake{50};
    while (!stopping)
        server->wait(kWake);
    return 0;
}
