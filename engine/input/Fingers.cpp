/*
 * Keeps the start and last position of each held finger, so that a bare pixel event can be passed
 * on as a complete touch. A move that stays on the same design point is not reported.
 */
#include "engine/input/Fingers.h"

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace engine {

void Fingers::down(int id, Point pixel) {
    const Point at = Director::shared().windowToDesign(pixel);
    if (!fingers.try_emplace(id, Finger{at, at}).second)
        return;
    Director::shared().touches().began({id, at, at, at});
}

void Fingers::move(int id, Point pixel) {
    const auto held = fingers.find(id);
    if (held == fingers.end())
        return;
    const Point at = Director::shared().windowToDesign(pixel);
    if (at == held->second.last)
        return;
    Director::shared().touches().moved({id, at, held->second.last, held->second.start});
    held->second.last = at;
}

void Fingers::up(int id, Point pixel) {
    release(id, pixel, &TouchDispatcher::ended);
}

void Fingers::cancel(int id, Point pixel) {
    release(id, pixel, &TouchDispatcher::cancelled);
}

void Fingers::release(int id, Point pixel, void (TouchDispatcher::*hand)(Touch)) {
    const auto held = fingers.find(id);
    if (held == fingers.end())
        return;
    const Finger finger = held->second;
    // Erased before the dispatcher is called, so a handler that causes another event for this
    // finger finds it already lifted; the copy above outlives the entry.
    fingers.erase(held);
    const Point at = Director::shared().windowToDesign(pixel);
    (Director::shared().touches().*hand)({id, at, finger.last, finger.start});
}

} // namespace engine
