#pragma once

#include "desktop/HostOptions.h"

#include <memory>
#include <string>
#include <variant>

namespace desktop {

/// The game in a desktop window. The picture is fitted to the window without borders and keeps its
/// shape; the mouse is the finger, Escape the back key, and minimising sends the game to the background.
/// Frames come at the director's interval, with sleeps between them, and an unchanged frame is not
/// drawn again.
class WindowHost {
public:
    /// Opens the window and fits the director to it; on failure the one line that says why.
    static std::variant<std::unique_ptr<WindowHost>, std::string> open(const HostOptions& options);
    ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    /// Until the window is closed.
    void run();
    /// Waits for input or the next frame's time, handles what came and runs the frame when it is due;
    /// false once the window has been closed.
    bool runOnce();
    /// Whether a GPU draws the picture (else the software renderer does).
    bool isAccelerated() const;
    /// The window system's number of the window, for tools that send it input.
    unsigned long nativeWindow() const;

    struct Parts;

private:
    explicit WindowHost(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts;
};

} // namespace desktop
