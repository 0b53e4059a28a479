// banners: the game in a desktop window.
#include "Game/Launch.h"
#include "desktop/HostOptions.h"
#include "desktop/WindowHost.h"
#include "engine/audio/Audio.h"
#include "engine/base/Settings.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const desktop::ProgramInfo program{
        "banners", "Dice & Banners: the board game of generals and banners.", {1280, 720}, false};
    const auto parsed = desktop::parseCommandLine(program, argc, argv);
    if (const auto* exit = std::get_if<desktop::CommandLineExit>(&parsed)) {
        // The exit code picks the stream: text that goes with code 0 is ordinary output, anything
        // else is an error message.
        std::fputs((exit->text + '\n').c_str(), exit->code == 0 ? stdout : stderr);
        return exit->code;
    }
    const auto& options = std::get<desktop::HostOptions>(parsed);
    // Prepared before the window opens, so a problem here ends the program with one line and no
    // window.
    const auto prepared = desktop::prepareGame(options);
    if (const auto* problem = std::get_if<std::string>(&prepared)) {
        std::fprintf(stderr, "banners: %s\n", problem->c_str());
        return EXIT_FAILURE;
    }
    auto opened = desktop::WindowHost::open(options);
    if (const auto* problem = std::get_if<std::string>(&opened)) {
        std::fprintf(stderr, "banners: %s\n", problem->c_str());
        return EXIT_FAILURE;
    }
    auto& host = *std::get<std::unique_ptr<desktop::WindowHost>>(opened);

    // The game is launched once the window is open and before the loop starts.
    launchGame(std::get<LaunchOptions>(prepared));
    host.run();
    // Reached after the window is closed but before `opened` is destroyed, so audio ends and
    // settings are flushed while the host still exists.
    engine::Audio::shared().end();
    engine::settings().flush();
    return EXIT_SUCCESS;
}
