/*
 * Follows one touch from began to ended and reports it to the chat window if it was a tap. The
 * tapCandidate flag carries the verdict: once a touch loses it, it stays lost until the next touch
 * begins.
 */
#include "Scene/UILayer/SysUILayer/CharTextLayer.h"

#include "Scene/UILayer/SysUILayer/CharLayer.h"
#include "Widget/UIHelpers.h"

#include <cmath>

namespace {

constexpr int kTextPriority = -14;

} // namespace

bool CharTextLayer::init(CharLayer& chatWindow) {
    if (!BaseUILayer::init())
        return false;
    window = &chatWindow;
    tapCandidate = false;
    travelled = 0;
    setTouchPriority(kTextPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

bool CharTextLayer::touchBegan(const engine::Touch& touch) {
    const auto local = touchInNode(*this, touch.location);
    tapCandidate = local && engine::Rect{{}, contentSize()}.contains(*local);
    began = last = tapCandidate ? *local : engine::Point{};
    travelled = 0;
    // Claims touches outside the content too; tapCandidate is what keeps them from counting as
    // taps.
    return true;
}

void CharTextLayer::touchMoved(const engine::Touch& touch) {
    if (!tapCandidate)
        return;
    const auto local = touchInNode(*this, touch.location);
    if (!local) {
        tapCandidate = false;
        return;
    }
    // Adds up the path and not the distance from the start, so 6 right and 6 back makes 12 and is
    // a drag.
    travelled += std::abs(local->x - last.x) + std::abs(local->y - last.y);
    last = *local;
    if (travelled > kTapTravel)
        tapCandidate = false;
}

void CharTextLayer::touchEnded(const engine::Touch& touch) {
    const auto local = touchInNode(*this, touch.location);
    if (tapCandidate && local)
        window->getTouchEnd(*local);
    tapCandidate = false;
}
