/*
 * Turns angles, drags and depths into numbers for drawing and turning the portraits. The functions
 * keep no state: angles, speed and the snap's counter belong to the caller. place gives the depths
 * that frontPortrait compares, and snapTarget gives the target that stepSnap counts towards.
 */
#include "Scene/Entry/Rules/Carousel.h"

#include <cmath>
#include <numbers>

namespace carousel {

namespace {

constexpr int kTurn = 360;
constexpr int kHalfTurn = 180;
constexpr int kLargestAngle = 359;
constexpr int kFullLight = 255;
constexpr int kGreyMask = 0xFF;
constexpr float kFlickShareOfWidth = 5;
constexpr float kFastShareOfWidth = 3;

} // namespace

// With radius 116 and threshold 0, angle 0 gives depth 232 and grey 255, while angle 180 gives
// depth 0 and leaves grey at 0. Positive angles below 180 lie left of the middle.
Placement place(int angle, float width, float radius, int threshold) {
    const auto rad = static_cast<float>(angle * std::numbers::pi / kHalfTurn);
    Placement placement;
    placement.depth = static_cast<int>(radius + radius * std::cos(rad));
    placement.x = static_cast<float>(static_cast<int>(width * 0.5f - std::sin(rad) * radius));
    if (placement.depth > threshold) {
        const float share =
            static_cast<float>(placement.depth - threshold) / (2 * radius - static_cast<float>(threshold));
        placement.grey = static_cast<int>(share * kFullLight) & kGreyMask;
    }
    return placement;
}

// Takes off a single turn, 363 becoming 3, so one step must stay below a full turn.
int normalised(int angle) {
    if (angle > kLargestAngle)
        return angle - kTurn;
    if (angle < -kLargestAngle)
        return angle + kTurn;
    return angle;
}

// The remainder keeps its sign: -725 becomes -5.
int reduced(int angle) {
    return angle > kLargestAngle || angle < -kLargestAngle ? angle % kTurn : angle;
}

// 90 gives -90, 270 gives 90 and -270 gives -90.
int snapTarget(int angle) {
    if ((angle > 0 && angle < kHalfTurn) || (angle < 0 && angle > -kHalfTurn))
        return -angle;
    if (angle > kHalfTurn && angle <= kLargestAngle)
        return kTurn - angle;
    if (angle < -kHalfTurn && angle >= -kLargestAngle)
        return -kTurn - angle;
    return 0;
}

float spinSpeed(float dragDistance, float width) {
    const float speed = std::fabs(dragDistance) > width / kFastShareOfWidth ? kFastSpin : kSlowSpin;
    return dragDistance > 0 ? speed : -speed;
}

bool isFlick(float secondsHeld, float dragDistance, float width) {
    return secondsHeld < kFlickSeconds && std::fabs(dragDistance) > width / kFlickShareOfWidth;
}

// A speed of 0 would become 1, so hasStopped has to be asked first.
float decayed(float speed) {
    return speed > 0 ? speed - 1 : speed + 1;
}

bool hasStopped(float speed) {
    return speed >= -1 && speed <= 1;
}

int frontPortrait(const std::array<int, kPortraits>& depths) {
    int front = -1, deepest = 0;
    for (int index = 0; index < kPortraits; ++index) {
        if (depths[static_cast<size_t>(index)] > deepest) {
            deepest = depths[static_cast<size_t>(index)];
            front = index;
        }
    }
    return front;
}

// The answer is taken after the count: target 3 from counter 0 says yes at 1, 2 and 3, then no at
// 4, which makes three turns of one degree.
bool stepSnap(int target, int& counter) {
    if (target > 0 && target >= counter)
        ++counter;
    else if (target < 0 && counter >= target)
        --counter;
    return (target > 0 && target >= counter) || (target < 0 && counter >= target);
}

} // namespace carousel
