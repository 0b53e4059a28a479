// Actions that happen at once, and the pause.
#include "engine/actions/Actions.h"
#include "engine/actions/Interval.h"

namespace engine {
namespace {

// The time is counted by the base class; nothing is shown meanwhile.
class Delay final : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
    Ref<Action> reversed() const override { return clone(); }
    // A clone waits the full length, whatever has already passed here.
    Ref<Action> clone() const override { return std::make_shared<Delay>(length); }
};

class Call final : public InstantAction {
public:
    explicit Call(std::function<void()> callback) : callback(std::move(callback)) {}
    Ref<Action> reversed() const override { return clone(); }
    Ref<Action> clone() const override { return std::make_shared<Call>(callback); }

protected:
    // `InstantAction` marks itself as happened before calling this, so a callback that leads back
    // into `update` does not fire twice. An empty callback does nothing.
    void perform(Node&) override {
        if (callback)
            callback();
    }

private:
    std::function<void()> callback;
};

// Derives from `Action` directly because it has no progress to show; its duration is therefore the
// default 0.
class WaitUntil final : public Action {
public:
    explicit WaitUntil(std::function<bool()> ready) : ready(std::move(ready)) {}

    void start(Node& target) override {
        Action::start(target);
        // Lets the same object wait again when it is started again.
        done = false;
    }
    float step(float seconds) override {
        // While it waits it uses up the whole frame. Once `ready` answers true, all of `seconds`
        // is handed back: with a frame of 0.016 the next step gets the full 0.016. An empty
        // function counts as ready, and after the first true answer it is not asked again until a
        // restart.
        if (!done && ready && !ready())
            return 0;
        done = true;
        return seconds;
    }
    bool isDone() const override { return done; }
    // Ends the wait without asking `ready`.
    void finish() override { done = true; }
    Ref<Action> reversed() const override { return clone(); }
    Ref<Action> clone() const override { return std::make_shared<WaitUntil>(ready); }

private:
    std::function<bool()> ready;
    bool done = false;
};

enum class Visibility { Show, Hide, Toggle };

class SetVisibility final : public InstantAction {
public:
    explicit SetVisibility(Visibility change) : change(change) {}
    Ref<Action> reversed() const override {
        switch (change) {
        case Visibility::Show: return std::make_shared<SetVisibility>(Visibility::Hide);
        case Visibility::Hide: return std::make_shared<SetVisibility>(Visibility::Show);
        case Visibility::Toggle: break;
        }
        return clone();
    }
    Ref<Action> clone() const override { return std::make_shared<SetVisibility>(change); }

protected:
    void perform(Node& target) override {
        switch (change) {
        case Visibility::Show: target.setVisible(true); break;
        case Visibility::Hide: target.setVisible(false); break;
        // Reads the visibility at the moment it fires, so the result depends on what earlier steps
        // did.
        case Visibility::Toggle: target.setVisible(!target.isVisible()); break;
        }
    }

private:
    Visibility change;
};

// Sets the position outright, so a `Move` running on the same node takes the jump into its own
// path at its next update.
class Place final : public InstantAction {
public:
    explicit Place(Point position) : position(position) {}
    Ref<Action> clone() const override { return std::make_shared<Place>(position); }

protected:
    void perform(Node& target) override { target.setPosition(position); }

private:
    Point position;
};

class RemoveSelf final : public InstantAction {
public:
    Ref<Action> clone() const override { return std::make_shared<RemoveSelf>(); }

protected:
    // The parent may have held the last lasting reference to the node. `ActionManager::update`
    // holds another during the step, so the target stays valid until its actions have had their
    // turn.
    void perform(Node& target) override { target.removeFromParent(true); }
};

} // namespace

Ref<Action> delay(float seconds) {
    return std::make_shared<Delay>(seconds);
}

Ref<Action> call(std::function<void()> callback) {
    return std::make_shared<Call>(std::move(callback));
}

Ref<Action> waitUntil(std::function<bool()> ready) {
    return std::make_shared<WaitUntil>(std::move(ready));
}

Ref<Action> show() {
    return std::make_shared<SetVisibility>(Visibility::Show);
}

Ref<Action> hide() {
    return std::make_shared<SetVisibility>(Visibility::Hide);
}

Ref<Action> toggleVisibility() {
    return std::make_shared<SetVisibility>(Visibility::Toggle);
}

Ref<Action> place(Point position) {
    return std::make_shared<Place>(position);
}

Ref<Action> removeSelf() {
    return std::make_shared<RemoveSelf>();
}

} // namespace engine
