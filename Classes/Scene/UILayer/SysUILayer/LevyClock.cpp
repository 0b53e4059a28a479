#include "Scene/UILayer/SysUILayer/LevyClock.h"

#include "Config/TextFormat.h"
#include "Config/UITextManager.h"

namespace levy {

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerHour = 3600;
/// Below this a part of the clock gets a leading zero.
constexpr int64_t kTwoDigits = 10;
/// Each paid levy costs this much more than the one before; the first costs kFirstPaidLevy.
constexpr int64_t kPaidLevyStep = 2;
constexpr int64_t kFirstPaidLevy = 1;

std::string twoDigits(int64_t value) {
    return formatText(value < kTwoDigits ? "0%d" : "%d", value);
}

} // namespace

int64_t secondsLeft(uint32_t coolDownEnd, uint32_t serverTime) {
    return (static_cast<int64_t>(coolDownEnd) - static_cast<int64_t>(serverTime)) / kMillisecondsPerSecond;
}

ClockTime clockTime(float remaining) {
    const auto whole = static_cast<int64_t>(remaining);
    return {whole / kSecondsPerHour, whole / kSecondsPerMinute % kSecondsPerMinute,
            whole % kSecondsPerMinute};
}

std::string clockText(float remaining) {
    const ClockTime time = clockTime(remaining);
    const std::string separator = uiText("levycd2");
    return uiText("levycd1") + twoDigits(time.hours) + separator + twoDigits(time.minutes) + separator +
           twoDigits(time.seconds);
}

int64_t paidLevyPrice(uint32_t paidLevies) {
    return kPaidLevyStep * paidLevies + kFirstPaidLevy;
}

} // namespace levy
