/*
 * Converts raw player figures into bar shares, pixel widths and short texts. The functions keep no
 * state, and out-of-range input is clamped, so callers may pass overfull or expired values.
 */
#include "Scene/UILayer/SysUILayer/StatusFigures.h"

#include "Config/TextFormat.h"

#include <algorithm>

namespace status {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kTwoDigits = 10;

// The pop-up atlas holds the gain and the loss sign in the two glyphs after '9'.
constexpr std::string_view kGainFormat = ":%d";
constexpr std::string_view kLossFormat = ";%d";

std::string twoDigits(int value) {
    return value < kTwoDigits ? formatText("0%d", value) : formatText("%d", value);
}

} // namespace

// 50 points give 0.25 and 300 give 1. The input is unsigned, so only the upper end needs a limit.
float movePointShare(uint32_t points) {
    return std::min(static_cast<float>(points) / static_cast<float>(kFullMovePoints), 1.0f);
}

float expShare(int32_t exp, int32_t needed) {
    if (needed <= 0)
        return 1;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(needed), 0.0f, 1.0f);
}

// The fraction is cut off, not rounded: half of 99 gives 49.
int barWidth(float share, float fullWidth) {
    return static_cast<int>(share * fullWidth);
}

// 125 seconds give "02:05" and 7265 give "121:05". Negative input makes both parts zero or less,
// which the max calls turn into "00:00".
std::string coolDownText(int32_t seconds) {
    const int minutes = std::max(0, seconds / kSecondsPerMinute);
    const int rest = std::max(0, seconds % kSecondsPerMinute);
    return formatText("%s:%s", twoDigits(minutes), twoDigits(rest));
}

std::string popUpText(int32_t change) {
    if (change > 0)
        return formatText(kGainFormat, change);
    // Widened before negation because the lowest 32-bit value has no positive counterpart in 32
    // bits.
    if (change < 0)
        return formatText(kLossFormat, -static_cast<int64_t>(change));
    return {};
}

} // namespace status
