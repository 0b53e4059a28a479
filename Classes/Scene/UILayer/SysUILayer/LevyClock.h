#pragma once

#include <cstdint>
#include <string>

/// The levy page's arithmetic: the cool-down's remaining time from the server clock, its clock text, and
/// the price of a paid levy.
namespace levy {

/// Whole seconds until the cool-down ends (server milliseconds), truncated toward zero; 0 or less when it
/// has ended.
int64_t secondsLeft(uint32_t coolDownEnd, uint32_t serverTime);

struct ClockTime {
    int64_t hours = 0; // not reduced to a day
    int64_t minutes = 0;
    int64_t seconds = 0;

    bool operator==(const ClockTime&) const = default;
};
/// The remaining time, its fraction of a second dropped.
ClockTime clockTime(float remaining);

/// "levycd1", then hours and minutes of at least two digits each followed by "levycd2", then the seconds.
std::string clockText(float remaining);

/// The money the next paid levy costs after `paidLevies` of them.
int64_t paidLevyPrice(uint32_t paidLevies);

} // namespace levy
