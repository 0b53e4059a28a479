#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ActionManager;
class Canvas;
class Keypad;
class Scene;
class Scheduler;
class TextInput;
class TouchDispatcher;

/// Named notifications: observers are held weakly through their nodes.
class Notifications {
public:
    void observe(Node& observer, std::string name, std::function<void()> callback);
    void forget(const Node& observer);
    void post(std::string_view name);

private:
    struct Observer {
        Weak<Node> node;
        std::string name;
        std::function<void()> callback;
    };
    std::vector<Observer> observers;
};

/// Runs the frames: the scene on show, its replacement, the clock, the input and the end-of-frame release.
/// Time comes in from the host through `step`, so a test or a tool may run the game faster than real time.
class Director {
public:
    static Director& shared();

    // --- The screen -----------------------------------------------------------------------------------
    /// The drawable size in pixels.
    void setWindowSize(Size pixels);
    Size windowSize() const { return window; }
    /// The design screen, fitted whole into the window, scaled and in its own shape: where the window's
    /// shape differs, bands of the background stand beside or above and below it.
    void setDesignSize(Size design);
    Size designSize() const { return design; }
    /// Pixels per design unit.
    float pixelScale() const;
    /// The part of the design screen that the window shows: all of it.
    Rect visibleRect() const;
    /// The pack's image scale: 1 or 2 pixels a design unit in the pictures.
    float contentScale() const { return imageScale; }
    void setContentScale(float scale) { imageScale = scale; }
    /// A window pixel (y down) as a design point (y up).
    Point windowToDesign(Point pixel) const;

    // --- Scenes -------------------------------------------------------------------------------------------
    /// The first scene, without a transition.
    void runWithScene(Ref<Scene> scene);
    /// Deferred to the next frame. With a fade the old scene darkens to `through` over half the time and
    /// the new one lightens from it. A replacement during a fade wins. During a fade the running scene is
    /// the incoming one; the old one exits after the new one entered.
    void replaceScene(Ref<Scene> scene, float fadeSeconds = 0, Color through = kBlack);
    Scene* runningScene() const;
    bool isInTransition() const;

    // --- Frames -------------------------------------------------------------------------------------------
    /// One frame: scene changes, the scheduler (which runs the actions), then the release of the nodes
    /// removed during the frame.
    void step(float seconds);
    void draw(Canvas& canvas);
    /// False when nothing has changed since the last `draw`.
    bool needsRedraw() const { return dirty; }
    void markDirty() { dirty = true; }
    /// The frame interval the host paces itself by.
    float animationInterval() const { return interval; }
    void setAnimationInterval(float seconds) { interval = seconds; }
    /// Going to the background stops the frames; coming back starts them again.
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }
    /// The game asks to stop: the host ends its loop.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }
    /// Keeps a node alive until the end of the current frame.
    void keepUntilFrameEnd(Ref<Node> node);
    /// Whether the node is in the running scene (the incoming one during a fade) and has entered it.
    bool isOnStage(const Node& node) const;
    /// The total of the seconds stepped so far.
    double clock() const { return elapsed; }

    // --- Services ------------------------------------------------------------------------------------------
    Scheduler& scheduler();
    ActionManager& actionManager();
    TouchDispatcher& touches();
    Keypad& keypad();
    TextInput& textInput();
    Notifications& notifications();

    /// Drops every scene and service: a fresh director, as tests need it.
    void reset();

private:
    Director();
    void applyReplacement();
    void advanceFade(float seconds);
    /// During a fade: the scene on show and how dark the shade over it is (0 to 1).
    void fadeToDraw(Scene*& shown, float& shade, Color& through) const;
    /// The whole window in design units, the bands included.
    Rect windowRect() const;

    static constexpr float kDefaultInterval = 0.025f;
    struct State;
    std::unique_ptr<State> state;
    Size window{800, 480};
    Size design{800, 480};
    float imageScale = 1;
    float interval = kDefaultInterval;
    bool dirty = true;
    bool animating = true;
    bool ended = false;
    double elapsed = 0;
};

} // namespace engine
