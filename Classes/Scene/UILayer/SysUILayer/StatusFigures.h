#pragma once

// The figures of the status panel: the widths of its bars, the text of its cool-down clock and of its
// pop-ups. Pure arithmetic.

#include <cstdint>
#include <string>

namespace status {

/// Move points fill the bar at this many; more leave it full.
inline constexpr uint32_t kFullMovePoints = 200;
inline constexpr float kMoveBarWidth = 280;
inline constexpr float kExpBarWidth = 70;

/// The move-point bar's width in whole units.
int movePointBarWidth(uint32_t points);
/// The experience bar's width in whole units, within the bar's frame: empty for no experience, full when
/// the level asks for none.
int expBarWidth(int32_t exp, int32_t needed);
/// "mm:ss" of the seconds left, at least two digits each, "00:00" once the count has run out.
std::string coolDownText(int32_t seconds);
/// The pop-up of a change: the gain or loss sign glyph, then the amount; empty for no change.
std::string popUpText(int32_t change);

} // namespace status
