#pragma once

#include "engine/base/Geometry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
}

namespace drive {

/// A named frame on show and its centre, in design units from the lower left; `dimmed` when it is
/// drawn darker than itself, as a button that is switched off is.
struct ShownImage {
    std::string name;
    int x = 0;
    int y = 0;
    bool dimmed = false;
};

/// A visible label's text and its centre on the design screen.
struct ShownText {
    std::string text;
    int x = 0;
    int y = 0;
};

/// What the running scene shows: each visible label's text and each visible named frame; `placedTexts`
/// holds the texts again with where they stand.
struct Sight {
    std::vector<std::string> texts;
    std::vector<ShownImage> images;
    std::vector<ShownText> placedTexts;
};

/// The game's screen without a window: a software canvas of a fixed pixel size that the director is
/// fitted to, a clock that moves only in whole frames, and input fed as the host would feed it.
class Session {
public:
    static constexpr float kFrameSeconds = 0.025f;

    explicit Session(engine::Size pixels);
    /// On another canvas: one over a graphics context, say.
    explicit Session(std::unique_ptr<engine::Canvas> canvas);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void frames(int count);
    void tap(engine::Point at);
    /// Presses at `from`, moves to `to` over a few frames and lifts there.
    void drag(engine::Point from, engine::Point to);
    /// False when no text field takes input.
    bool type(std::string_view text);
    void back();
    /// Draws the current frame and saves it; false when it cannot be written.
    bool shot(const std::filesystem::path& file);
    Sight look() const;

    engine::Canvas& canvas() { return *screen; }

private:
    void draw();

    std::unique_ptr<engine::Canvas> screen;
    int nextTouch = 0;
};

} // namespace drive
