// drive: runs the game without a window, one command a line on the standard input, one JSON answer a line
// on the standard output. Logs go to the standard error.
#include "Game/Launch.h"
#include "desktop/HostOptions.h"
#include "drive/Driver.h"
#include "drive/Session.h"
#include "engine/audio/Audio.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// The 25 ms is written out by hand and must match `Session::kFrameSeconds`, so `frames 40` lets 40
// x 0.025 s = 1 s pass. The text ends on the `server` line's colon because main appends the
// practice server's own control list there.
constexpr const char* kCommands =
    R"(Commands, one a line on the standard input; points are design units from the lower left:
  frames N                 let N frames of 25 ms pass
  tap X Y                  touch and let go at a point
  drag X1 Y1 X2 Y2         touch, move and let go
  type TEXT                enter text into the focused field
  back                     the back key
  look                     the state, open UITYPEs, visible texts (and where), pictures, and what the pack lacked
  shot FILE.png            save the screen
  open UITYPE              open a dialog or page on the running scene
  enter GAMESTATE          change the game state
  server LINE              a test control of the practice server inside the game:
)";
constexpr const char* kAnswers = "Each answer is one JSON line: {\"ok\":true}, an answer object, or "
                                 "{\"error\":\"...\"}. End of input exits.";

} // namespace

// Reaching the end of input gives success whatever the answers said; only a failed start or an
// exception makes the exit code a failure.
int main(int argc, char** argv) {
    const desktop::ProgramInfo program{
        "drive",    "Runs the game without a window: one command a line in, one JSON answer a line out.",
        {800, 480}, true,
        {},         std::string(kCommands) + practiceControlHelp("    ") + kAnswers};
    const auto parsed = desktop::parseCommandLine(program, argc, argv);
    // An early exit need not be an error: with code 0 its text is the output asked for and goes to
    // the standard output, otherwise to the standard error.
    if (const auto* exit = std::get_if<desktop::CommandLineExit>(&parsed)) {
        std::fputs((exit->text + '\n').c_str(), exit->code == 0 ? stdout : stderr);
        return exit->code;
    }
    const auto& options = std::get<desktop::HostOptions>(parsed);
    const auto prepared = desktop::prepareGame(options);
    // A string here is the reason the game cannot start; otherwise the value holds the
    // `LaunchOptions` that `launchGame` takes below.
    if (const auto* problem = std::get_if<std::string>(&prepared)) {
        std::fprintf(stderr, "drive: %s\n", problem->c_str());
        return EXIT_FAILURE;
    }
    // A tool plays no sound through the speakers unless asked to.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    try {
        // The session comes before the launch and the driver, so the screen exists first and
        // outlives the driver that works on it.
        drive::Session session(options.windowSize);
        launchGame(std::get<LaunchOptions>(prepared));
        drive::Driver driver(session);
        // `std::endl` flushes each answer, since a caller on a pipe may wait for it before sending
        // its next command. Empty lines reach the driver too.
        for (std::string line; std::getline(std::cin, line);)
            std::cout << driver.answer(line) << std::endl;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return EXIT_FAILURE;
    }
    // By now the driver and the session are destroyed, as both lived inside the try block.
    engine::Audio::shared().end();
    return EXIT_SUCCESS;
}
