// Actions made of other actions: sequences, spawns, repeats and steps aimed at another node.
#include "engine/actions/Actions.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Every run begins here: elapsed and done are reset, so an action that has already ended can be
// started again.
void IntervalAction::start(Node& target) {
    Action::start(target);
    elapsed = 0;
    done = false;
}

// Returns the seconds it did not use, which lets a timeline hand them to its next part. With
// length 2 and elapsed 1.5, step(1) reaches 2.5, calls update(1) and returns 0.5. An action
// already done uses nothing and gives back all it was given.
float IntervalAction::step(float seconds) {
    if (done)
        return seconds;
    elapsed += seconds;
    const bool ended = elapsed >= length;
    // A length of zero counts as ended at once, so the division is never made with zero, and the
    // last update gets exactly 1 however far the step overshot.
    update(ended ? 1.0f : static_cast<float>(elapsed / length));
    if (!ended)
        return 0;
    done = true;
    return static_cast<float>(elapsed - length);
}

void IntervalAction::finish() {
    if (done)
        return;
    update(1);
    done = true;
}

// Turns a share of the length into a step forward in time. With length 4 and elapsed 1.5,
// update(0.5) wants second 2 and so steps 0.5. A progress at or behind the current time does
// nothing, since parts cannot be run backwards. An endless timeline has no share to compute and is
// left alone.
void CompositeAction::update(float progress) {
    if (std::isinf(length))
        return;
    const double wanted = double{progress} * length;
    if (wanted > elapsed)
        step(static_cast<float>(wanted - elapsed));
}

// Runs the remaining time through step(), so parts not yet reached still start, act and end in
// their order. An endless timeline has no end to jump to and stays as it is.
void CompositeAction::finish() {
    if (done || std::isinf(length))
        return;
    step(static_cast<float>(length - elapsed));
    // What rounding leaves over.
    while (!done && !isStopped())
        step(length > 0 ? length : 1);
}

// Gives null, after logging the wrapper's name, when the action is null or of another kind;
// callers have to check the result.
Ref<IntervalAction> asInterval(const Ref<Action>& action, const char* wrapper) {
    auto interval = std::dynamic_pointer_cast<IntervalAction>(action);
    if (!interval)
        logError("{}: the action given is not one that runs for a time", wrapper);
    return interval;
}

namespace {

// One part of infinite duration makes the whole sum infinite, which the isinf checks above then
// recognise.
float totalOf(const std::vector<Ref<Action>>& steps) {
    float total = 0;
    for (const Ref<Action>& step : steps)
        total += step->duration();
    return total;
}

// The timelines below call their parts without checking them, beginning with duration() in the
// constructors, so nulls have to go before one is built.
std::vector<Ref<Action>> withoutNulls(std::vector<Ref<Action>> actions) {
    std::erase(actions, nullptr);
    return actions;
}

// Runs its parts one after another. current is the part in progress and currentStarted tells
// whether that part has been started but not yet stopped. A part is started only when its turn
// comes, so it sees the node as the earlier parts left it.
class Sequence final : public CompositeAction {
public:
    // The base is initialised before the members, so the durations are summed while parts still
    // holds the actions.
    explicit Sequence(std::vector<Ref<Action>> parts)
        : CompositeAction(totalOf(parts)), steps(std::move(parts)) {}

    void start(Node& target) override {
        CompositeAction::start(target);
        current = 0;
        currentStarted = false;
    }

    // Carries unused time from part to part, so no time is lost at the joins. With parts of 1 and
    // 2 seconds, step(1.5) ends the first, which leaves 0.5, and the second starts and gets that
    // 0.5 in the same call. Instant parts therefore run through in one step, and an empty sequence
    // ends at its first step and returns all the seconds.
    float step(float seconds) override {
        if (done)
            return seconds;
        elapsed += seconds;
        while (current < steps.size()) {
            // Held, in case a step's callback drops the last other handle of this timeline.
            const Ref<Action> part = steps[current];
            if (!currentStarted) {
                part->start(*target());
                currentStarted = true;
            }
            const float left = part->step(seconds);
            // A part may stop this timeline from within its own step; no further part may be
            // started after that.
            if (isStopped())
                return 0;
            if (!part->isDone())
                return 0;
            part->stop();
            ++current;
            currentStarted = false;
            seconds = left;
        }
        done = true;
        return seconds;
    }

    // Only the part in progress needs stopping: earlier ones were stopped as they ended and later
    // ones never started.
    void stop() override {
        if (currentStarted && current < steps.size())
            steps[current]->stop();
        currentStarted = false;
        CompositeAction::stop();
    }

    // The parts are cloned too, so the copy shares no progress with this sequence and starts from
    // its first part.
    Ref<Action> clone() const override {
        std::vector<Ref<Action>> copies;
        for (const Ref<Action>& part : steps)
            copies.push_back(part->clone());
        return std::make_shared<Sequence>(std::move(copies));
    }

private:
    std::vector<Ref<Action>> steps;
    size_t current = 0;
    bool currentStarted = false;
};

// Endless parts do not count unless there is nothing else: durations 2, 3 and endless give 3,
// endless ones alone give kEndless, and an empty list gives 0.
float longestFiniteOf(const std::vector<Ref<Action>>& actions) {
    float longest = 0;
    bool anyFinite = actions.empty();
    for (const Ref<Action>& action : actions)
        if (!std::isinf(action->duration())) {
            longest = std::max(longest, action->duration());
            anyFinite = true;
        }
    return anyFinite ? longest : kEndless;
}

// Runs its parts side by side, giving each the same seconds. finished holds one flag per part, set
// once that part needs neither step nor stop any more.
class Spawn final : public CompositeAction {
public:
    explicit Spawn(std::vector<Ref<Action>> parts)
        : CompositeAction(longestFiniteOf(parts)), together(std::move(parts)) {}

    void start(Node& target) override {
        CompositeAction::start(target);
        finished.assign(together.size(), false);
        for (const Ref<Action>& part : together)
            part->start(target);
    }

    // Ends when no finite part is left running. The unused time is the smallest any part left over
    // in this step: with parts of 1 and 3 seconds, step(3.5) leaves 2.5 and 0.5, so 0.5 is
    // returned.
    float step(float seconds) override {
        if (done)
            return seconds;
        elapsed += seconds;
        float leftover = seconds;
        bool finiteLeft = false;
        for (size_t i = 0; i < together.size(); ++i) {
            if (finished[i])
                continue;
            const Ref<Action> part = together[i];
            const float left = part->step(seconds);
            if (isStopped())
                return 0;
            if (part->isDone()) {
                part->stop();
                finished[i] = true;
                leftover = std::min(leftover, left);
            } else if (!std::isinf(part->duration())) {
                finiteLeft = true;
            }
        }
        // Endless parts end with the others, unless there are no others.
        if (finiteLeft || std::isinf(length))
            return 0;
        stopRunningParts();
        done = true;
        return leftover;
    }

    void stop() override {
        stopRunningParts();
        CompositeAction::stop();
    }

    Ref<Action> clone() const override {
        std::vector<Ref<Action>> copies;
        for (const Ref<Action>& part : together)
            copies.push_back(part->clone());
        return std::make_shared<Spawn>(std::move(copies));
    }

private:
    // The flag is set before the part is stopped, so a nested call passes over that part. Before
    // the first start finished is empty and nothing is stopped.
    void stopRunningParts() {
        for (size_t i = 0; i < finished.size(); ++i)
            if (!finished[i]) {
                finished[i] = true;
                together[i]->stop();
            }
    }

    std::vector<Ref<Action>> together;
    std::vector<bool> finished;
};

// Restarts one inner action again and again instead of holding copies of it. loopsDone counts
// completed loops and innerStarted tells whether stop() has something to stop.
class Repeat final : public CompositeAction {
public:
    Repeat(Ref<Action> action, unsigned count)
        : CompositeAction(count == kForever ? kEndless : action->duration() * static_cast<float>(count)),
          inner(std::move(action)), times(count) {}

    void start(Node& target) override {
        CompositeAction::start(target);
        loopsDone = 0;
        innerStarted = false;
    }

    // One call may cover several loops, as each gets what the last left over. With an inner action
    // of 1 second and times 3, step(2.5) ends two loops and spends the last 0.5 in the third. A
    // count of zero ends without ever starting the inner action.
    float step(float seconds) override {
        if (done)
            return seconds;
        elapsed += seconds;
        if (times == 0) {
            done = true;
            return seconds;
        }
        const Ref<Action> keep = inner;
        bool firstLoopOfStep = true;
        while (true) {
            // An endless repeat of something instant happens once a frame, not without end.
            if (!firstLoopOfStep && times == kForever && inner->duration() <= 0)
                return 0;
            firstLoopOfStep = false;
            if (!innerStarted) {
                inner->start(*target());
                innerStarted = true;
            }
            const float left = inner->step(seconds);
            if (isStopped() || !inner->isDone())
                return 0;
            inner->stop();
            innerStarted = false;
            // Endless repeats skip the increment, so their counter cannot overflow.
            if (times != kForever && ++loopsDone >= times) {
                done = true;
                return left;
            }
            seconds = left;
        }
    }

    void stop() override {
        if (innerStarted)
            inner->stop();
        innerStarted = false;
        CompositeAction::stop();
    }

    Ref<Action> clone() const override { return std::make_shared<Repeat>(inner->clone(), times); }

private:
    Ref<Action> inner;
    unsigned times;
    unsigned loopsDone = 0;
    bool innerStarted = false;
};

// Runs on the node of the timeline that holds it, and moves another.
class Targeted final : public IntervalAction {
public:
    Targeted(Ref<Node> node, Ref<Action> action)
        : IntervalAction(action->duration()), other(std::move(node)), inner(std::move(action)),
          innerInterval(std::dynamic_pointer_cast<IntervalAction>(inner)) {}

    void start(Node& runner) override {
        IntervalAction::start(runner);
        inner->start(*other);
    }

    float step(float seconds) override {
        if (done)
            return seconds;
        const float left = inner->step(seconds);
        if (isStopped() || !inner->isDone())
            return 0;
        inner->stop();
        done = true;
        return left;
    }

    // An inner action that is not an IntervalAction has no progress to set, so the call is then
    // ignored.
    void update(float progress) override {
        if (innerInterval)
            innerInterval->update(progress);
    }

    void finish() override {
        if (done)
            return;
        inner->finish();
        done = true;
    }

    void stop() override {
        if (!done)
            inner->stop();
        IntervalAction::stop();
    }

    // The copy aims at the same node but has an inner action of its own.
    Ref<Action> clone() const override { return std::make_shared<Targeted>(other, inner->clone()); }

private:
    Ref<Node> other;
    Ref<Action> inner;
    // The same object as inner, or null if it is of another kind. It must stay declared after
    // inner, because its initialiser reads that member.
    Ref<IntervalAction> innerInterval;
};

} // namespace

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    return std::make_shared<Sequence>(withoutNulls(std::move(steps)));
}

Ref<Action> spawn(std::vector<Ref<Action>> actions) {
    return std::make_shared<Spawn>(withoutNulls(std::move(actions)));
}

// Without an action the result is an empty sequence, which ends at its first step, so callers can
// place it in a timeline without a null check.
Ref<Action> repeat(Ref<Action> action, unsigned times) {
    if (!action)
        return sequence({});
    return std::make_shared<Repeat>(std::move(action), times);
}

Ref<Action> repeatForever(Ref<Action> action) {
    return repeat(std::move(action), kForever);
}

// If both are null the log names only the target. The empty sequence returned takes no time in the
// timeline around it.
Ref<Action> targeted(Ref<Node> target, Ref<Action> action) {
    if (!target || !action) {
        logError("targeted: no {} given", target ? "action" : "target");
        return sequence({});
    }
    return std::make_shared<Targeted>(std::move(target), std::move(action));
}

} // namespace engine
