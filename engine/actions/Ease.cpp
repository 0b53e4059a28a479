// Easing: each wrapper reshapes the progress of the action inside it.
#include "engine/actions/Actions.h"
#include "engine/actions/Interval.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

enum class Shape {
    In,
    Out,
    InOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    SineInOut
};

constexpr float kPi = std::numbers::pi_v<float>;
// How fast an elastic swing dies away, as a power of two per unit of progress.
constexpr float kElasticDecay = 10;
// An elastic in-out swings over twice the time, so its period stretches by half.
constexpr float kInOutPeriodStretch = 1.5f;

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

float shaped(Shape shape, float t, float rate) {
    switch (shape) {
    case Shape::In: return std::pow(t, rate);
    case Shape::Out: return std::pow(t, 1 / rate);
    case Shape::InOut: t *= 2; return t < 1 ? 0.5f * std::pow(t, rate) : 1 - 0.5f * std::pow(2 - t, rate);
    case Shape::ElasticIn: return elastic(t, rate, true);
    case Shape::ElasticOut: return elastic(t, rate, false);
    case Shape::ElasticInOut: {
        if (t == 0 || t == 1)
            return t;
        const float period = rate * kInOutPeriodStretch;
        t = t * 2;
        return t < 1 ? elastic(t, period, true) * 0.5f : elastic(t - 1, period, false) * 0.5f + 0.5f;
    }
    case Shape::BounceIn: return 1 - bounceOut(1 - t);
    case Shape::BounceOut: return bounceOut(t);
    case Shape::BounceInOut:
        return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) * 0.5f : bounceOut(2 * t - 1) * 0.5f + 0.5f;
    case Shape::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
    }
    return t;
}

Shape opposite(Shape shape) {
    switch (shape) {
    case Shape::In: return Shape::Out;
    case Shape::Out: return Shape::In;
    case Shape::ElasticIn: return Shape::ElasticOut;
    case Shape::ElasticOut: return Shape::ElasticIn;
    case Shape::BounceIn: return Shape::BounceOut;
    case Shape::BounceOut: return Shape::BounceIn;
    default: return shape;
    }
}

class Ease final : public IntervalAction {
public:
    Ease(Ref<IntervalAction> action, Shape shape, float rate)
        : IntervalAction(action->duration()), inner(std::move(action)), shape(shape), rate(rate) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        inner->start(target);
    }
    void update(float progress) override { inner->update(shaped(shape, progress, rate)); }
    void stop() override {
        inner->stop();
        IntervalAction::stop();
    }
    Ref<Action> reversed() const override {
        auto back = std::dynamic_pointer_cast<IntervalAction>(inner->reversed());
        return back ? std::make_shared<Ease>(std::move(back), opposite(shape), rate) : nullptr;
    }
    Ref<Action> clone() const override {
        return std::make_shared<Ease>(std::static_pointer_cast<IntervalAction>(inner->clone()), shape, rate);
    }

private:
    Ref<IntervalAction> inner;
    Shape shape;
    float rate;
};

Ref<Action> ease(Ref<Action> action, Shape shape, float rate, const char* name) {
    auto interval = asInterval(action, name);
    if (!interval)
        return action;
    return std::make_shared<Ease>(std::move(interval), shape, rate);
}

} // namespace

Ref<Action> easeIn(Ref<Action> action, float rate) {
    return ease(std::move(action), Shape::In, rate, "easeIn");
}

Ref<Action> easeOut(Ref<Action> action, float rate) {
    return ease(std::move(action), Shape::Out, rate, "easeOut");
}

Ref<Action> easeInOut(Ref<Action> action, float rate) {
    return ease(std::move(action), Shape::InOut, rate, "easeInOut");
}

Ref<Action> elasticIn(Ref<Action> action, float period) {
    return ease(std::move(action), Shape::ElasticIn, period, "elasticIn");
}

Ref<Action> elasticOut(Ref<Action> action, float period) {
    return ease(std::move(action), Shape::ElasticOut, period, "elasticOut");
}

Ref<Action> elasticInOut(Ref<Action> action, float period) {
    return ease(std::move(action), Shape::ElasticInOut, period, "elasticInOut");
}

Ref<Action> bounceIn(Ref<Action> action) {
    return ease(std::move(action), Shape::BounceIn, 0, "bounceIn");
}

Ref<Action> bounceOut(Ref<Action> action) {
    return ease(std::move(action), Shape::BounceOut, 0, "bounceOut");
}

Ref<Action> bounceInOut(Ref<Action> action) {
    return ease(std::move(action), Shape::BounceInOut, 0, "bounceInOut");
}

Ref<Action> sineInOut(Ref<Action> action) {
    return ease(std::move(action), Shape::SineInOut, 0, "sineInOut");
}

} // namespace engine
