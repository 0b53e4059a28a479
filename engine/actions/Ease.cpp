// Easing: each wrapper reshapes the progress of the action inside it.
#include "engine/actions/Actions.h"
#include "engine/actions/Interval.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

enum class Shape { ElasticIn, ElasticOut, BounceOut };

constexpr float kPi = std::numbers::pi_v<float>;
// How fast an elastic swing dies away, as a power of two per unit of progress.
constexpr float kElasticDecay = 10;

// The arcs meet at 1 and dip to 0, 0.75, 0.9375 and 0.984375. The spring is the span squared, so
// the first arc reaches exactly 1 at t = 1 / 2.75.
float bounceOut(float t) {
    // Four arcs of a ball that keeps a quarter of its height each time it lands.
    constexpr float kSpring = 7.5625f, kSpan = 2.75f;
    if (t < 1 / kSpan)
        return kSpring * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kSpring * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kSpring * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kSpring * t * t + 0.984375f;
}

// The quarter-period shift starts the swing at an extreme. The ends are returned as they are
// because the decayed swing can still be off by up to 1/1024 there. Swinging out with period 0.3,
// t = 0.15 gives about 1.35, so the inner action must cope with progress beyond 1.
float elastic(float t, float period, bool in) {
    if (t == 0 || t == 1)
        return t;
    const float quarter = period / 4;
    if (in) {
        t -= 1;
        return -std::exp2(kElasticDecay * t) * std::sin((t - quarter) * 2 * kPi / period);
    }
    return std::exp2(-kElasticDecay * t) * std::sin((t - quarter) * 2 * kPi / period) + 1;
}

// `rate` is the period for the elastic shapes and is ignored by the bounce.
float shaped(Shape shape, float t, float rate) {
    switch (shape) {
    case Shape::ElasticIn: return elastic(t, rate, true);
    case Shape::ElasticOut: return elastic(t, rate, false);
    case Shape::BounceOut: return bounceOut(t);
    }
    return t;
}

// Only this wrapper keeps time; the inner action is driven through `update` and never stepped.
class Ease final : public IntervalAction {
public:
    Ease(Ref<IntervalAction> action, Shape shape, float rate)
        : IntervalAction(action->duration()), inner(std::move(action)), shape(shape), rate(rate) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        // The inner action needs its own start, since it reads its start values and target there.
        inner->start(target);
    }
    void update(float progress) override { inner->update(shaped(shape, progress, rate)); }
    void stop() override {
        // Passed on so that an inner action such as a frame animation can restore what it changed.
        inner->stop();
        IntervalAction::stop();
    }
    Ref<Action> clone() const override {
        return std::make_shared<Ease>(std::static_pointer_cast<IntervalAction>(inner->clone()), shape, rate);
    }

private:
    Ref<IntervalAction> inner;
    Shape shape;
    float rate;
};

// What is not an interval action comes back unchanged and runs without easing.
Ref<Action> ease(Ref<Action> action, Shape shape, float rate, const char* name) {
    auto interval = asInterval(action, name);
    if (!interval)
        return action;
    return std::make_shared<Ease>(std::move(interval), shape, rate);
}

} // namespace

Ref<Action> elasticIn(Ref<Action> action, float period) {
    return ease(std::move(action), Shape::ElasticIn, period, "elasticIn");
}

Ref<Action> elasticOut(Ref<Action> action, float period) {
    return ease(std::move(action), Shape::ElasticOut, period, "elasticOut");
}

Ref<Action> bounceOut(Ref<Action> action) {
    return ease(std::move(action), Shape::BounceOut, 0, "bounceOut");
}

} // namespace engine
