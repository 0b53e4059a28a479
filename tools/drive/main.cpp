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

int main(int argc, char** argv) {
    const desktop::ProgramInfo program{
        "drive",
        "Runs the game without a window: one command a line in, one JSON answer a line out.",
        {800, 480},
        true};
    const auto parsed = desktop::parseCommandLine(program, argc, argv);
    if (const auto* exit = std::get_if<desktop::CommandLineExit>(&parsed)) {
        std::fputs((exit->text + '\n').c_str(), exit->code == 0 ? stdout : stderr);
        return exit->code;
    }
    const auto& options = std::get<desktop::HostOptions>(parsed);
    const auto prepared = desktop::prepareGame(options);
    if (const auto* problem = std::get_if<std::string>(&prepared)) {
        std::fprintf(stderr, "drive: %s\n", problem->c_str());
        return EXIT_FAILURE;
    }
    // A tool plays no sound through the speakers unless asked to.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    try {
        drive::Session session(options.windowSize);
        launchGame(std::get<LaunchOptions>(prepared));
        drive::Driver driver(session);
        for (std::string line; std::getline(std::cin, line);)
            std::cout << driver.answer(line) << std::endl;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "drive: %s\n", error.what());
        return EXIT_FAILURE;
    }
    engine::Audio::shared().end();
    return EXIT_SUCCESS;
}
