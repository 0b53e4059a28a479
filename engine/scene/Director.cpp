/*
 * Drives the game frame by frame. Each `step` applies a waiting scene change or advances the fade,
 * completes picture loads, updates the scheduler, which also runs the actions, and lastly releases
 * the nodes kept for the frame. A change requested while a scene runs waits until the next `step`,
 * so that a scene is not torn down inside its own callback. The screen methods derive their
 * results from the stored window and design sizes.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Action.h"
#include "engine/input/TextInput.h"
#include "engine/input/Touch.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <optional>

namespace engine {

void Notifications::observe(Node& observer, std::string name, std::function<void()> callback) {
    observers.push_back({observer.weak(), std::move(name), std::move(callback)});
}

void Notifications::forget(const Node& observer) {
    std::erase_if(observers, [&](const Observer& entry) {
        const auto node = entry.node.lock();
        return !node || node.get() == &observer;
    });
}

// An observer forgotten by an earlier callback of the same post is still told, as the copy holds
// its entry; one added meanwhile waits for the next post.
void Notifications::post(std::string_view name) {
    // A copy: an observer may observe or forget while it is told.
    const std::vector<Observer> told = observers;
    for (const Observer& entry : told)
        if (entry.name == name)
            if (const auto node = entry.node.lock())
                entry.callback();
    std::erase_if(observers, [](const Observer& entry) { return entry.node.expired(); });
}

namespace {

// A fade from one scene to the next: the old one darkens over the first half, the new one lightens after.
struct Fade {
    Ref<Scene> outgoing;
    Ref<Scene> incoming;
    float seconds = 0;
    double elapsed = 0;
    Color through = kBlack;

    float progress() const { return seconds > 0 ? static_cast<float>(std::min(1.0, elapsed / seconds)) : 1; }
};

struct Replacement {
    Ref<Scene> scene;
    float fadeSeconds = 0;
    Color through = kBlack;
};

void leave(const Ref<Scene>& scene) {
    if (!scene)
        return;
    if (scene->isRunning())
        scene->onExit();
    scene->cleanup();
}

} // namespace

// During a fade `running` is already the incoming scene, and the fade holds the outgoing one until
// it leaves.
struct Director::State {
    Ref<Scene> running;
    std::optional<Replacement> pending;
    std::optional<Fade> fade;
    Ref<Scheduler> scheduler = std::make_shared<Scheduler>();
    Ref<ActionManager> actions = std::make_shared<ActionManager>();
    TouchDispatcher touches;
    Keypad keypad;
    TextInput textInput;
    Notifications notifications;
    std::vector<Ref<Node>> kept;

    State() { scheduler->scheduleUpdate(actions, Scheduler::kActionsPriority); }
};

Director::Director() : state(std::make_unique<State>()) {}

Director& Director::shared() {
    // Never destroyed, so that nodes released while the process ends may still reach it.
    static auto* const instance = new Director;
    return *instance;
}

// --- The screen -------------------------------------------------------------------------------------------

void Director::setWindowSize(Size pixels) {
    window = pixels;
    dirty = true;
}

void Director::setDesignSize(Size newDesign) {
    design = newDesign;
    dirty = true;
}

// The smaller ratio wins, so that the whole design fits: a 1000 x 480 window with an 800 x 480
// design gives min(1.25, 1) = 1.
float Director::pixelScale() const {
    if (design.width <= 0 || design.height <= 0)
        return 1;
    return std::min(window.width / design.width, window.height / design.height);
}

// Centres the design in the window. A 1000 x 480 window at scale 1 shows 1000 units, so its left
// edge lies at (800 - 1000) / 2 = -100, and each side band is 100 units wide.
Rect Director::windowRect() const {
    const float scale = pixelScale();
    const Size shown{window.width / scale, window.height / scale};
    return {{(design.width - shown.width) / 2, (design.height - shown.height) / 2}, shown};
}

Rect Director::visibleRect() const {
    return {{0, 0}, design};
}

Point Director::windowToDesign(Point pixel) const {
    const Rect shown = windowRect();
    const float scale = pixelScale();
    return {shown.left() + pixel.x / scale, shown.bottom() + (window.height - pixel.y) / scale};
}

// --- Scenes -----------------------------------------------------------------------------------------------

void Director::runWithScene(Ref<Scene> scene) {
    if (state->running) {
        replaceScene(std::move(scene));
        return;
    }
    if (!scene)
        return;
    state->running = scene;
    scene->onEnter();
    scene->onEnterAfterTransition();
    dirty = true;
}

// A later call before the next `step` overwrites an earlier one; a null scene changes nothing.
void Director::replaceScene(Ref<Scene> scene, float fadeSeconds, Color through) {
    if (scene)
        state->pending = Replacement{std::move(scene), fadeSeconds, through};
}

Scene* Director::runningScene() const {
    return state->running.get();
}

bool Director::isInTransition() const {
    return state->fade.has_value();
}

void Director::applyReplacement() {
    // Taken out and cleared first, so that a replacement requested by the hooks below survives for
    // the next frame.
    Replacement next = std::move(*state->pending);
    state->pending.reset();
    const Ref<Scene> incoming = next.scene;
    // The scene is already running or coming in; a fade under way keeps its own time and colour.
    if (incoming == state->running)
        return;
    dirty = true;
    // The new scene enters before the old one leaves, so that the old one may unload what it alone used.
    const Ref<Scene> previous = state->running;
    state->running = incoming;
    // Turning back to the scene that is still fading out finds it entered already, and it must not
    // enter twice.
    if (!incoming->isRunning())
        incoming->onEnter();

    if (next.fadeSeconds <= 0) {
        // A cut also ends a fade under way, so the scene that was fading out has to leave here, or
        // its onExit would never run.
        if (state->fade) {
            Fade cut = std::move(*state->fade);
            state->fade.reset();
            if (cut.outgoing != incoming)
                leave(cut.outgoing);
        }
        if (previous != incoming)
            leave(previous);
        incoming->onEnterAfterTransition();
        return;
    }

    if (!state->fade) {
        state->fade = Fade{previous, incoming, next.fadeSeconds, 0, next.through};
        return;
    }
    // A replacement during a fade: the picture carries on from the shade it has reached.
    Fade& fade = *state->fade;
    const float progress = fade.progress();
    if (progress < 0.5f) {
        // The old scene is still on show; the scene that was coming in never gets there.
        if (fade.incoming != incoming && fade.incoming != fade.outgoing)
            leave(fade.incoming);
        fade.incoming = incoming;
        // Keeps the fraction reached: at progress 0.25 a new 2 second fade starts at 0.5 seconds,
        // with the same shade of 0.5.
        fade.elapsed = double{progress} * next.fadeSeconds;
    } else {
        if (fade.outgoing != incoming)
            leave(fade.outgoing);
        fade.outgoing = fade.incoming;
        fade.incoming = incoming;
        // The scene that was lightening now darkens, so the progress is mirrored: at 0.75 the
        // shade is 0.5, and starting again at 0.25 gives 0.5 too.
        fade.elapsed = double{1 - progress} * next.fadeSeconds;
    }
    fade.seconds = next.fadeSeconds;
    fade.through = next.through;
}

void Director::advanceFade(float seconds) {
    if (!state->fade)
        return;
    dirty = true;
    state->fade->elapsed += seconds;
    if (state->fade->elapsed < state->fade->seconds)
        return;
    // Taken out before the hooks run, so that they see no transition; the local copy keeps both
    // scenes alive until the end.
    Fade ended = std::move(*state->fade);
    state->fade.reset();
    // Both are the same scene when a replacement turned back to the outgoing one during the first
    // half.
    if (ended.outgoing != ended.incoming)
        leave(ended.outgoing);
    if (ended.incoming && ended.incoming->isRunning())
        ended.incoming->onEnterAfterTransition();
}

// Without a fade the arguments stay as they are. The shade rises to 1 at the midpoint and falls
// again: 0.5 at progress 0.25 and at 0.75.
void Director::fadeToDraw(Scene*& shown, float& shade, Color& through) const {
    if (!state->fade)
        return;
    const Fade& fade = *state->fade;
    const float progress = fade.progress();
    const bool firstHalf = progress < 0.5f;
    shown = firstHalf ? fade.outgoing.get() : fade.incoming.get();
    shade = firstHalf ? progress * 2 : (1 - progress) * 2;
    through = fade.through;
}

// --- Frames -----------------------------------------------------------------------------------------------

void Director::step(float seconds) {
    elapsed += seconds;
    // A frame that applies a replacement does not advance the fade, so a new fade is drawn from
    // its very start.
    if (state->pending)
        applyReplacement();
    else
        advanceFade(seconds);
    TextureCache::shared().completeLoads();
    state->scheduler->update(seconds);
    // Releasing may release more (a destructor dropping the last handle of another kept node).
    while (!state->kept.empty()) {
        // Swapped into a local list, so that destructors which keep further nodes append to `kept`
        // and not to the list being destroyed.
        std::vector<Ref<Node>> released;
        released.swap(state->kept);
    }
}

void Director::keepUntilFrameEnd(Ref<Node> node) {
    if (node)
        state->kept.push_back(std::move(node));
}

// --- Services ---------------------------------------------------------------------------------------------

Scheduler& Director::scheduler() {
    return *state->scheduler;
}

ActionManager& Director::actionManager() {
    return *state->actions;
}

TouchDispatcher& Director::touches() {
    return state->touches;
}

Keypad& Director::keypad() {
    return state->keypad;
}

TextInput& Director::textInput() {
    return state->textInput;
}

Notifications& Director::notifications() {
    return state->notifications;
}

// A scene fading out is still running, but its nodes have another root than the running scene and
// so are off stage.
bool Director::isOnStage(const Node& node) const {
    if (!node.isRunning())
        return false;
    const Node* root = &node;
    while (root->parent())
        root = root->parent();
    return root == state->running.get();
}

void Director::reset() {
    // The old state goes only once the new one stands, as destructors may reach the director.
    auto old = std::move(state);
    state = std::make_unique<State>();
    // The fade's incoming scene is `running`, so these two calls cover both. Their hooks already
    // reach the new services through the director.
    if (old->fade)
        leave(old->fade->outgoing);
    leave(old->running);
    old.reset();
    window = {800, 480};
    design = {800, 480};
    imageScale = 1;
    interval = kDefaultInterval;
    dirty = true;
    animating = true;
    ended = false;
    elapsed = 0;
}

} // namespace engine
