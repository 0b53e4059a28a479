// Actions that change a node over time: where it is, its size, its turn, its opacity and tint.
#include "engine/actions/Actions.h"
#include "engine/actions/Interval.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Progress outside 0 to 1 extrapolates, which elastic easing relies on to overshoot: from 10 to 20
// at 1.35 gives 23.5.
float lerp(float from, float to, float progress) {
    return from + (to - from) * progress;
}

// Clamped before the cast because eased progress can overshoot: 345 would otherwise wrap to 89
// instead of staying at 255.
uint8_t toChannel(float value) {
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Moves by an offset; `absolute` makes it a move to a point, whose offset is known when it starts. What
// else moves the node meanwhile (another move) adds to it.
class Move final : public IntervalAction {
public:
    Move(float seconds, Point goal, bool absolute)
        : IntervalAction(seconds), goal(goal), absolute(absolute) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        // `placed` must equal the real position at the start, or the first update would take the
        // difference for someone else's move.
        from = placed = target.position();
        offset = absolute ? goal - from : goal;
    }
    void update(float progress) override {
        // Whatever moved the node since the last update shifts the starting point. With an offset
        // of 100, half way puts it at 50; if another action then pushes it to 60, `from` becomes
        // 10 and progress 0.6 gives 70. A move to a point therefore ends beside its goal by as
        // much as others moved the node.
        from += target()->position() - placed;
        placed = from + offset * progress;
        target()->setPosition(placed);
    }
    // Passes on the goal, not the computed offset, so a clone measures from where its own target
    // starts.
    Ref<Action> clone() const override { return std::make_shared<Move>(length, goal, absolute); }

private:
    Point goal, from, offset, placed;
    bool absolute;
};

// Writes the scale outright from values fixed at the start, so unlike `Move` it overrides other
// changes to the scale while it runs.
class Scale final : public IntervalAction {
public:
    Scale(float seconds, float x, float y, bool relative)
        : IntervalAction(seconds), x(x), y(y), relative(relative) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        fromX = target.scaleX();
        fromY = target.scaleY();
        // A relative scale multiplies what it finds: 0.5 with factor 2 ends at 1, and starting it
        // again from there ends at 2.
        toX = relative ? fromX * x : x;
        toY = relative ? fromY * y : y;
    }
    void update(float progress) override {
        target()->setScale(lerp(fromX, toX, progress), lerp(fromY, toY, progress));
    }
    Ref<Action> clone() const override { return std::make_shared<Scale>(length, x, y, relative); }

private:
    float x, y;
    bool relative;
    float fromX = 1, fromY = 1, toX = 1, toY = 1;
};

// Turns to the angle as given, without folding it into one turn: 1800 degrees are five turns.
class Rotate final : public IntervalAction {
public:
    Rotate(float seconds, float degrees, bool relative)
        : IntervalAction(seconds), degrees(degrees), relative(relative) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        from = target.rotation();
        // An absolute turn takes the plain difference, not the shorter way round: from 350 to 10
        // it turns back through 340 degrees.
        to = relative ? from + degrees : degrees;
    }
    void update(float progress) override { target()->setRotation(lerp(from, to, progress)); }
    Ref<Action> clone() const override { return std::make_shared<Rotate>(length, degrees, relative); }

private:
    float degrees;
    bool relative;
    float from = 0, to = 0;
};

enum class FadeKind { In, Out, To };

// Fading changes the opacity only: a faded node stays visible.
class Fade final : public IntervalAction {
public:
    Fade(float seconds, FadeKind kind, uint8_t goal) : IntervalAction(seconds), kind(kind), goal(goal) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        // Fading in or out ignores the current opacity and `goal`, so a half transparent node
        // jumps to the starting value at the first update. Only `To` continues from the opacity it
        // finds.
        switch (kind) {
        case FadeKind::In: from = 0, to = kOpaque; break;
        case FadeKind::Out: from = kOpaque, to = 0; break;
        case FadeKind::To: from = target.opacity(), to = goal; break;
        }
    }
    void update(float progress) override { target()->setOpacity(toChannel(lerp(from, to, progress))); }
    Ref<Action> clone() const override { return std::make_shared<Fade>(length, kind, goal); }

private:
    FadeKind kind;
    uint8_t goal;
    float from = 0, to = 0;
};

// Tints to a colour; the opacity stays.
class Tint final : public IntervalAction {
public:
    Tint(float seconds, Color goal) : IntervalAction(seconds), goal(goal) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        const Color now = target.color();
        from = {float(now.r), float(now.g), float(now.b)};
        to = {float(goal.r), float(goal.g), float(goal.b)};
    }
    void update(float progress) override {
        // Read afresh each time so that only the three channels are replaced; anything else in the
        // colour keeps its latest value.
        Color color = target()->color();
        color.r = toChannel(lerp(from[0], to[0], progress));
        color.g = toChannel(lerp(from[1], to[1], progress));
        color.b = toChannel(lerp(from[2], to[2], progress));
        target()->setColor(color);
    }
    Ref<Action> clone() const override { return std::make_shared<Tint>(length, goal); }

private:
    static constexpr int kChannels = 3;
    Color goal;
    std::array<float, kChannels> from{}, to{};
};

class Blink final : public IntervalAction {
public:
    // At least one blink, as `update` divides by the count.
    Blink(float seconds, int times) : IntervalAction(seconds), times(std::max(times, 1)) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        wasVisible = target.isVisible();
    }
    void update(float progress) override {
        // Handled apart because at exactly 1 the remainder below can come out as 0, which would
        // leave the node in the other state.
        if (progress >= 1) {
            target()->setVisible(wasVisible);
            return;
        }
        // Each blink spends its first half in the other state.
        const float slice = 1.0f / static_cast<float>(times);
        // With 2 blinks a slice is 0.5: the node is switched from 0 to 0.25, back until 0.5,
        // switched again until 0.75 and back until the end.
        const bool firstHalf = std::fmod(progress, slice) < slice / 2;
        target()->setVisible(firstHalf ? !wasVisible : wasVisible);
    }
    void stop() override {
        // Restores the visibility when cut short in a switched half. The target is null if the
        // action never started, and a repeated stop must not undo a later change.
        if (target() && !isStopped())
            target()->setVisible(wasVisible);
        IntervalAction::stop();
    }
    Ref<Action> clone() const override { return std::make_shared<Blink>(length, times); }

private:
    int times;
    bool wasVisible = true;
};

} // namespace

// The flag decides how `Move` reads its point: here as a destination, in `moveBy` as an offset.
Ref<Action> moveTo(float seconds, Point position) {
    return std::make_shared<Move>(seconds, position, true);
}

Ref<Action> moveBy(float seconds, Point offset) {
    return std::make_shared<Move>(seconds, offset, false);
}

Ref<Action> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<Action> scaleTo(float seconds, float scaleX, float scaleY) {
    return std::make_shared<Scale>(seconds, scaleX, scaleY, false);
}

// The same factor goes to both axes, so a node with unequal scales keeps their ratio.
Ref<Action> scaleBy(float seconds, float factor) {
    return std::make_shared<Scale>(seconds, factor, factor, true);
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return std::make_shared<Rotate>(seconds, degrees, false);
}

Ref<Action> rotateBy(float seconds, float degrees) {
    return std::make_shared<Rotate>(seconds, degrees, true);
}

// The goal passed here and in `fadeOut` is not used; the kind alone sets both ends.
Ref<Action> fadeIn(float seconds) {
    return std::make_shared<Fade>(seconds, FadeKind::In, kOpaque);
}

Ref<Action> fadeOut(float seconds) {
    return std::make_shared<Fade>(seconds, FadeKind::Out, 0);
}

Ref<Action> fadeTo(float seconds, uint8_t opacity) {
    return std::make_shared<Fade>(seconds, FadeKind::To, opacity);
}

Ref<Action> tintTo(float seconds, Color color) {
    return std::make_shared<Tint>(seconds, color);
}

// A count of 0 or less still blinks once.
Ref<Action> blink(float seconds, int times) {
    return std::make_shared<Blink>(seconds, times);
}

} // namespace engine
