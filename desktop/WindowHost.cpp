/*
 * Opens the game's SDL window and drives the engine from it: events go in as touches, keys and
 * text, and frames come out on a clock. WindowHost::open builds a Parts step by step and hands it
 * to the host, or returns the reason for failure while the Parts undoes whatever was made. From
 * then on runOnce is one turn of the loop: wait, handle events, follow the text field, and run a
 * frame if one is due. Positions pass through three units, from window points to drawable pixels
 * to the Director's design units, and back again for the input method.
 */
#include "desktop/WindowHost.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string_view>

namespace desktop {
namespace {

using engine::Director;
using engine::Point;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kTitle = "Dice & Banners";
// The mouse plays a single finger, so its touches share one id.
constexpr int kMouseFinger = 0;
/// A frame after a long stall (a dragged window, a debugger) moves the clock this much at most.
constexpr float kLongestStep = 0.1f;
/// Pixels per design unit from which the 2x pictures are worth loading.
constexpr float kSharpScale = 1.5f;
constexpr float kSharpContent = 2;
constexpr std::array<std::string_view, 4> kSoftwareRasterisers = {"llvmpipe", "softpipe",
                                                                  "Software Rasterizer", "swrast"};

/// Only a renderer node of the kernel's display drivers promises a GPU; without one, the GL library would
/// be loaded only to rasterise in software.
bool mayHaveGpu() {
    // Without the folder the error code leaves an empty iteration rather than an exception, and
    // the answer is no.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD"))
            return true;
    return false;
}

/// Whether an OpenGL renderer draws on a real GPU rather than a software rasteriser.
bool drawsOnGpu(SDL_Renderer* renderer) {
    // Zeroed first, so a failed query leaves no name and no flags and counts as not accelerated.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const std::string_view name = info.name ? info.name : "";
    // The prefix also covers "opengles2". Other drivers are judged by SDL's own flag, since they
    // have no GL string to ask for.
    if (!name.starts_with("opengl"))
        return (info.flags & SDL_RENDERER_ACCELERATED) != 0;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    // Fetched through SDL, so the program needs no GL library of its own at link time. The
    // renderer just created has made its context current, which glGetString needs.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* rasteriser = getString ? getString(kGlRenderer) : nullptr;
    // A driver that will not name itself is treated as software, which leads to the plain
    // framebuffer.
    if (!rasteriser)
        return false;
    const std::string_view described = reinterpret_cast<const char*>(rasteriser);
    // Searches inside the text, since drivers add details around the name: "llvmpipe (LLVM, 256
    // bits)" is still found as software.
    return std::none_of(kSoftwareRasterisers.begin(), kSoftwareRasterisers.end(), [&](std::string_view soft) {
        return described.find(soft) != std::string_view::npos;
    });
}

/// Without a display SDL falls back to a driver that draws off screen, where nobody sees the game; only a
/// caller who names that driver (a test) gets it.
bool drawsNowhere() {
    const char* chosen = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!chosen || (asked && *asked))
        return false;
    const std::string_view driver = chosen;
    return driver == "offscreen" || driver == "dummy";
}

// Tries the GPU first and falls back to software; accelerated turns true only once the GL check
// has passed. The rejected renderer must be destroyed before the second is made, because SDL
// allows one renderer per window. The result is null if the software renderer fails too.
SDL_Renderer* makeRenderer(SDL_Window* window, bool& accelerated) {
    accelerated = false;
    if (mayHaveGpu()) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            if (drawsOnGpu(renderer)) {
                accelerated = true;
                return renderer;
            }
            SDL_DestroyRenderer(renderer);
        }
    }
    // The window's plain framebuffer: under x11 SDL would otherwise load GL for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

} // namespace

// Owns the window, the renderer and the canvas, and holds the state of the loop between turns. It
// must be made after SDL's video has started, because its destructor gives that start back.
struct WindowHost::Parts {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::Canvas> canvas;
    bool accelerated = false;
    bool quit = false;
    bool fingerDown = false;
    Point fingerStart;
    Point fingerLast;
    // What SDL was last told about text input, so that it is told again only on a change.
    bool composing = false;
    bool minimised = false;
    // Set when going to the background silenced the music, so that coming back does not start
    // music which was not playing.
    bool musicPausedHere = false;
    Clock::time_point lastFrame = Clock::now();
    // When the next frame is due; runOnce sleeps until then, while lastFrame measures the time
    // that really passed.
    Clock::time_point nextFrame = Clock::now();

    // Goes from user to used: the canvas draws through the renderer, and the renderer belongs to
    // the window. The null checks let a half-built Parts be destroyed when open returns early.
    ~Parts() {
        canvas.reset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last one out also closes SDL's own connections (the session bus of the input method).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    }

    /// The drawable's pixels per window point: 2 on a hi-dpi screen.
    Point pixelsPerPoint() const {
        int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
        SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
        SDL_GetRendererOutputSize(renderer, &pixelsWide, &pixelsHigh);
        // A window without a size would divide by zero, so it counts as one pixel per point.
        if (pointsWide <= 0 || pointsHigh <= 0)
            return {1, 1};
        return {static_cast<float>(pixelsWide) / static_cast<float>(pointsWide),
                static_cast<float>(pixelsHigh) / static_cast<float>(pointsHigh)};
    }

    // The Director works in drawable pixels, not points. The redraw is asked for because the old
    // picture no longer fits.
    void fitDirector() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        Director::shared().setWindowSize({width, height});
        Director::shared().markDirty();
    }

    // SDL reports the mouse in points: on a 2x screen a click at (100, 50) becomes pixel (200,
    // 100) before the Director maps it.
    Point toDesign(int x, int y) const {
        const Point scale = pixelsPerPoint();
        return Director::shared().windowToDesign(
            {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y});
    }

    /// A design rectangle in window points, for the input method's candidate window.
    SDL_Rect toWindow(const engine::Rect& design) const {
        // Inverts windowToDesign by probing it at two pixels, which works while the mapping is a
        // scale and an offset on each axis. With 0.5 design units to a pixel and a 2x screen, a
        // point 100 units from the origin is 200 pixels or 100 points away. A flipped axis shows
        // as a negative unit and cancels out in the division.
        const Director& director = Director::shared();
        const Point origin = director.windowToDesign({0, 0});
        const Point unit = director.windowToDesign({1, 1}) - origin;
        const Point scale = pixelsPerPoint();
        if (unit.x == 0 || unit.y == 0)
            return {};
        const auto toPoints = [&](Point at) {
            return Point{(at.x - origin.x) / unit.x / scale.x, (at.y - origin.y) / unit.y / scale.y};
        };
        const Point topLeft = toPoints({design.left(), design.top()});
        const Point bottomRight = toPoints({design.right(), design.bottom()});
        return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y),
                static_cast<int>(bottomRight.x - topLeft.x), static_cast<int>(bottomRight.y - topLeft.y)};
    }

    void touch(const SDL_Event& event) {
        engine::TouchDispatcher& touches = Director::shared().touches();
        switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // A second press before the release is dropped, so each began is followed by one ended
            // before the next.
            if (event.button.button != SDL_BUTTON_LEFT || fingerDown)
                return;
            fingerDown = true;
            fingerStart = fingerLast = toDesign(event.button.x, event.button.y);
            touches.began({kMouseFinger, fingerStart, fingerStart, fingerStart});
            break;
        case SDL_MOUSEMOTION: {
            if (!fingerDown)
                return;
            const Point at = toDesign(event.motion.x, event.motion.y);
            // Sends the previous position along with the new one, so fingerLast may move on only
            // after the call.
            touches.moved({kMouseFinger, at, fingerLast, fingerStart});
            fingerLast = at;
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            // A release whose press was not taken as a touch has nothing to end.
            if (event.button.button != SDL_BUTTON_LEFT || !fingerDown)
                return;
            fingerDown = false;
            const Point at = toDesign(event.button.x, event.button.y);
            touches.ended({kMouseFinger, at, fingerLast, fingerStart});
            break;
        }
        default: break;
        }
    }

    // Holding Escape or Enter acts once, as repeats are ignored, while a held Backspace goes on
    // deleting. Printable characters do not come this way but as SDL_TEXTINPUT events.
    void key(const SDL_KeyboardEvent& event) {
        engine::TextInput& input = Director::shared().textInput();
        switch (event.keysym.sym) {
        case SDLK_ESCAPE:
            if (event.repeat == 0)
                Director::shared().keypad().back();
            break;
        case SDLK_BACKSPACE:
            if (input.isActive())
                input.deleteBackward();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (input.isActive() && event.repeat == 0)
                input.returnPressed();
            break;
        default: break;
        }
    }

    void toBackground() {
        // A second call would ask about music that is already paused here and could forget to
        // resume it.
        if (minimised)
            return;
        minimised = true;
        Director::shared().stopAnimation();
        musicPausedHere = engine::Audio::shared().isMusicPlaying();
        if (musicPausedHere)
            engine::Audio::shared().pauseMusic();
    }

    void toForeground() {
        // SDL also reports SHOWN for a window that was not minimised, and then there is nothing to
        // restore.
        if (!minimised)
            return;
        minimised = false;
        Director::shared().startAnimation();
        if (musicPausedHere)
            engine::Audio::shared().resumeMusic();
        musicPausedHere = false;
        // Restarts the clocks, so the time spent minimised is not counted as elapsed.
        lastFrame = nextFrame = Clock::now();
        Director::shared().markDirty();
    }

    void windowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: fitDirector(); break;
        // The window system may have lost the picture, and frame would not draw it again without a
        // mark.
        case SDL_WINDOWEVENT_EXPOSED: Director::shared().markDirty(); break;
        case SDL_WINDOWEVENT_MINIMIZED: toBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: toForeground(); break;
        default: break;
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: quit = true; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: touch(event); break;
        case SDL_KEYDOWN: key(event.key); break;
        case SDL_TEXTINPUT:
            if (Director::shared().textInput().isActive())
                Director::shared().textInput().insert(event.text.text);
            break;
        case SDL_WINDOWEVENT: windowEvent(event.window); break;
        default: break;
        }
    }

    /// The input method composes only while a text field is attached, next to that field.
    void followTextInput() {
        const engine::TextInput& input = Director::shared().textInput();
        if (input.isActive() == composing)
            return;
        composing = input.isActive();
        if (composing) {
            // The area is given before input starts, so the candidate window opens beside the
            // field. It is not updated again while the same input stays active.
            SDL_Rect area = toWindow(input.area());
            SDL_SetTextInputRect(&area);
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }

    // Steps the game by real time, but draws only when something changed; otherwise the last
    // picture stays on screen.
    void frame() {
        Director& director = Director::shared();
        const Clock::time_point now = Clock::now();
        const float elapsed = std::chrono::duration<float>(now - lastFrame).count();
        lastFrame = now;
        const auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<float>(director.animationInterval()));
        // Adding to the due time keeps a steady beat: due at 100 ms and run at 103 with a 16 ms
        // interval, the next is due at 116. Run at 150 instead, it is due at 150, so missed frames
        // are dropped rather than made up in a burst.
        nextFrame = std::max(nextFrame + interval, now);
        director.step(std::min(elapsed, kLongestStep));
        if (!director.needsRedraw())
            return;
        director.draw(*canvas);
        canvas->present();
    }
};

std::variant<std::unique_ptr<WindowHost>, std::string> WindowHost::open(const HostOptions& options) {
    // Set before the window exists. The first has SDL let the system show its own candidate list;
    // the second lets the click that focuses the window also reach the game.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fmt::format("cannot open a window: {}", SDL_GetError());
    // Made straight after the video starts, so that the early returns below shut SDL down through
    // its destructor.
    auto parts = std::make_unique<Parts>();
    if (drawsNowhere())
        return std::string(
            "cannot open a window: there is no display (none that DISPLAY or WAYLAND_DISPLAY names answers)");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    parts->window = SDL_CreateWindow(std::string(kTitle).c_str(), SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, static_cast<int>(options.windowSize.width),
                                     static_cast<int>(options.windowSize.height), flags);
    if (!parts->window)
        return fmt::format("cannot open a window: {}", SDL_GetError());
    parts->renderer = makeRenderer(parts->window, parts->accelerated);
    if (!parts->renderer)
        return fmt::format("cannot draw in the window: {}", SDL_GetError());
    parts->canvas = engine::Canvas::forRenderer(parts->renderer);
    engine::TextureCache::shared().useCanvas(parts->canvas.get());
    // SDL turns text input on by itself when a desktop's video starts; stopping it matches
    // composing, which begins as false.
    SDL_StopTextInput();
    // The Director must know the window's size before it is asked for its pixel scale below.
    parts->fitDirector();
    Director& director = Director::shared();
    // A GPU window at scale 2 takes the 2x pictures, one at 1.25 does not, and the software
    // renderer keeps the small ones. The choice is made once here, and a later resize does not
    // revisit it. Director and cache must get the same scale.
    if (parts->accelerated && director.pixelScale() >= kSharpScale) {
        director.setContentScale(kSharpContent);
        engine::TextureCache::shared().setContentScale(kSharpContent);
    }
    engine::logInfo("drawing with the {} renderer at {}x{} pixels", parts->accelerated ? "GPU" : "software",
                    director.windowSize().width, director.windowSize().height);
    return std::unique_ptr<WindowHost>(new WindowHost(std::move(parts)));
}

WindowHost::WindowHost(std::unique_ptr<Parts> made) : parts(std::move(made)) {}

// Defined here because destroying the Parts needs its full type.
WindowHost::~WindowHost() = default;

bool WindowHost::isAccelerated() const {
    return parts->accelerated;
}

// Gives the X11 window id, or 0 under another window system or when the query fails. SDL reads the
// version to learn which layout the caller was built with, so it must be filled in first.
unsigned long WindowHost::nativeWindow() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(parts->window, &info) || info.subsystem != SDL_SYSWM_X11)
        return 0;
    return info.info.x11.window;
}

// Runs one turn of the loop and returns false once the window was closed or the Director has
// ended. Events may wake it early, so a turn does not always bring a frame.
bool WindowHost::runOnce() {
    const Director& director = Director::shared();
    SDL_Event event;
    bool arrived = false;
    if (director.isAnimating()) {
        // Rounded up, as 3.2 ms cut to 3 would wake before the frame is due and turn the loop for
        // nothing. An overdue frame gives a negative wait, which is held at 0 because SDL takes -1
        // as waiting without end.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(parts->nextFrame - Clock::now());
        arrived = SDL_WaitEventTimeout(&event, static_cast<int>(std::max<int64_t>(0, wait.count()))) != 0;
    } else {
        // Nothing moves while the animation is stopped, so it sleeps until an event comes, such as
        // the one that restores the window.
        arrived = SDL_WaitEvent(&event) != 0;
    }
    if (arrived) {
        parts->handle(event);
        // Empties the queue first, so that the coming frame sees the input that has arrived so
        // far.
        while (SDL_PollEvent(&event))
            parts->handle(event);
    }
    if (parts->quit || director.hasEnded())
        return false;
    // Comes after the events, since a touch may have attached or left a text field.
    parts->followTextInput();
    // Asked afresh, because an event handled above may have stopped the animation.
    if (director.isAnimating() && Clock::now() >= parts->nextFrame)
        parts->frame();
    return true;
}

void WindowHost::run() {
    while (runOnce()) {
    }
}

} // namespace desktop
