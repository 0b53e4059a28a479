#pragma once

#include "engine/actions/Action.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

class Animation;

// The actions, made by small functions so that a timeline reads as one line:
//     dice->run(sequence(delay(0.2f), show(), animate(roll), delay(0.8f), hide()));
// Interval actions read their start values when they start, so `moveTo` moves from wherever the node is
// then. Every action reports its duration.

Ref<Action> sequence(std::vector<Ref<Action>> steps);
template <class... Steps>
Ref<Action> sequence(Ref<Action> first, Steps... rest) {
    return sequence(std::vector<Ref<Action>>{std::move(first), std::move(rest)...});
}
/// Runs its actions together and ends with the longest; an endless one inside ends with the others.
Ref<Action> spawn(std::vector<Ref<Action>> actions);
template <class... Actions>
Ref<Action> spawn(Ref<Action> first, Actions... rest) {
    return spawn(std::vector<Ref<Action>>{std::move(first), std::move(rest)...});
}
/// Repeating 0 times does nothing at all.
Ref<Action> repeat(Ref<Action> action, unsigned times);
Ref<Action> repeatForever(Ref<Action> action);

Ref<Action> delay(float seconds);
/// Fires once, when the timeline reaches it.
Ref<Action> call(std::function<void()> callback);
/// Holds the timeline until `ready` answers true, asked once a frame from when the timeline reaches it.
/// Its length is not known beforehand: it counts as 0 seconds.
Ref<Action> waitUntil(std::function<bool()> ready);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> toggleVisibility();
Ref<Action> place(Point position);
/// Removes the target from its parent, with clean-up; the timeline that holds it goes on.
Ref<Action> removeSelf();

Ref<Action> moveTo(float seconds, Point position);
Ref<Action> moveBy(float seconds, Point offset);
/// Jumps `jumps` times, each `height` high, on the way to `position`.
Ref<Action> jumpTo(float seconds, Point position, float height, int jumps);
Ref<Action> jumpBy(float seconds, Point offset, float height, int jumps);
Ref<Action> scaleTo(float seconds, float scale);
Ref<Action> scaleTo(float seconds, float scaleX, float scaleY);
Ref<Action> scaleBy(float seconds, float factor);
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);
Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> fadeTo(float seconds, uint8_t opacity);
Ref<Action> tintTo(float seconds, Color color);
Ref<Action> tintBy(float seconds, int red, int green, int blue);
/// Toggles visibility `times` times; the node ends as visible as it started.
Ref<Action> blink(float seconds, int times);
/// Plays a frame animation on a sprite; with `restoreOriginalFrame` set the sprite's frame comes back.
Ref<Action> animate(Ref<Animation> animation);

/// Runs `action` on `target` instead of on the node the timeline runs on. It plays though the target is
/// hidden or off stage, keeps it alive while it runs, and may remove it without stopping the timeline.
Ref<Action> targeted(Ref<Node> target, Ref<Action> action);

// Easing: each wraps an interval action and reshapes its time.
Ref<Action> easeIn(Ref<Action> action, float rate);
Ref<Action> easeOut(Ref<Action> action, float rate);
Ref<Action> easeInOut(Ref<Action> action, float rate);
Ref<Action> elasticIn(Ref<Action> action, float period = 0.3f);
Ref<Action> elasticOut(Ref<Action> action, float period = 0.3f);
Ref<Action> elasticInOut(Ref<Action> action, float period = 0.3f);
Ref<Action> bounceIn(Ref<Action> action);
Ref<Action> bounceOut(Ref<Action> action);
Ref<Action> bounceInOut(Ref<Action> action);
Ref<Action> sineInOut(Ref<Action> action);

/// Scales the speed of an action: 2 runs it twice as fast.
Ref<Action> speed(Ref<Action> action, float factor);

} // namespace engine
