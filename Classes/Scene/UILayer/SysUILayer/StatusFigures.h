#pragma once

// The figures of the status panel: the widths of its bars, the text of its cool-down clock and of its
// pop-ups. Pure arithmetic.

#include <cstdint>
#include <string>

namespace status {

/// Move points fill the bar at this many; more leave it full.
inline constexpr uint32_t kFullMovePoints = 200;

/// The share of the move-point bar that is filled.
float movePointShare(uint32_t points);
/// The share of the experience bar that is filled, within the bar: none for no experience, all when the
/// level asks for none.
float expShare(int32_t exp, int32_t needed);
/// The width in whole units of a bar of `fullWidth` filled by `share`.
int barWidth(float share, float fullWidth);
/// "mm:ss" of the seconds left, at least two digits each, "00:00" once the count has run out.
std::string coolDownText(int32_t seconds);
/// The pop-up of a change: the gain or loss sign glyph, then the amount; empty for no change.
std::string popUpText(int32_t change);

} // namespace status
