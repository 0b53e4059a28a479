#pragma once

// The arithmetic of the creation scene's portrait carousel: four portraits on a circle seen from the
// side, the one at angle 0 in front. Angles are whole degrees within -359 to 359.

#include <array>

namespace carousel {

inline constexpr int kPortraits = 4;
inline constexpr float kRadius = 116;
inline constexpr int kBrightnessThreshold = 0;
/// What a touch move of more than one unit turns the carousel by.
inline constexpr int kDragStep = 4;
inline constexpr float kFastSpin = 35;
inline constexpr float kSlowSpin = 20;
/// A release sooner than this after the touch began, over far enough, is a flick.
inline constexpr float kFlickSeconds = 0.2f;

/// How a portrait at an angle stands: its depth (0 at the back to 2R in front), its x on a layer of
/// width `width`, and its grey (0 black to 255 full light).
struct Placement {
    int depth = 0;
    float x = 0;
    int grey = 0;
};
Placement place(int angle, float width, float radius = kRadius, int threshold = kBrightnessThreshold);

/// Within -359 to 359 after a step: one turn off or on.
int normalised(int angle);
/// After a spin's step: the remainder of a division by 360 when outside.
int reduced(int angle);
/// The turn that brings a portrait at `angle` to the front the shorter way.
int snapTarget(int angle);

/// The spin a release starts at: fast beyond a third of the width, signed as the drag (a drag of 0
/// spins backwards).
float spinSpeed(float dragDistance, float width);
bool isFlick(float secondsHeld, float dragDistance, float width);
/// One frame of spin decay: a unit towards 0.
float decayed(float speed);
/// A spin this slow has stopped.
bool hasStopped(float speed);

/// The portrait in front: the greatest depth, the first on a tie; none (-1) while every depth is 0.
int frontPortrait(const std::array<int, kPortraits>& depths);

/// The snap's per-frame step towards `target`, one degree a frame: moves `counter` on and says whether
/// the portraits turn this frame.
bool stepSnap(int target, int& counter);

} // namespace carousel
