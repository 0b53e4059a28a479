#pragma once

#include "engine/actions/Action.h"

#include <limits>

namespace engine {

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

/// An action that runs for a set time and shows its progress from 0 to 1 through `update`. Instant
/// actions are the ones that last 0 seconds.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds) : length(seconds) {}

    float duration() const override { return length; }
    void start(Node& target) override;
    float step(float seconds) override;
    bool isDone() const override { return done; }
    void finish() override;

    /// Shows the state at `progress` (0 to 1; easing may go beyond either end).
    virtual void update(float progress) = 0;

protected:
    float length;
    double elapsed = 0;
    bool done = false;
};

/// A timeline of other actions: it moves by steps rather than by progress, so that the time left over
/// by one part goes to the next. Easing one jumps forwards only.
class CompositeAction : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    void update(float progress) override;
    void finish() override;
};

/// An action that happens at once.
class InstantAction : public IntervalAction {
public:
    InstantAction() : IntervalAction(0) {}
    void update(float) override {
        if (!happened) {
            happened = true;
            perform(*target());
        }
    }
    void start(Node& target) override {
        IntervalAction::start(target);
        happened = false;
    }

protected:
    virtual void perform(Node& target) = 0;

private:
    bool happened = false;
};

/// The interval action inside a wrapper, or null (logged) when it is none.
Ref<IntervalAction> asInterval(const Ref<Action>& action, const char* wrapper);

} // namespace engine
