/*
 * Adds frame time to a whole-millisecond counter; negative time counts as zero.
 */
#include "Game/Rules/ServerClock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kMicrosecondsPerMillisecond = 1000;
constexpr double kMicrosecondsPerSecond = 1e6;

} // namespace

void ServerClock::advance(float seconds) {
    carryMicroseconds += static_cast<uint32_t>(
        std::lround(std::max(0.0, static_cast<double>(seconds) * kMicrosecondsPerSecond)));
    // Three frames of 16667 microseconds add 16, 17 and 17, leaving 1 carried.
    now += carryMicroseconds / kMicrosecondsPerMillisecond;
    carryMicroseconds %= kMicrosecondsPerMillisecond;
}
