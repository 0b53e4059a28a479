#pragma once

// Where the main menu's buttons stand in their two strips: the present buttons close up so that no gap
// is left, and the absent ones are parked out of sight. Pure arithmetic.

#include "engine/base/Geometry.h"

#include <array>
#include <functional>

namespace menu {

/// The horizontal strip holds the buttons of tags 0 to 5, the vertical one those of 6 and 7.
inline constexpr int kHorizontalButtons = 6;
inline constexpr int kFirstVerticalTag = 6;
inline constexpr int kVerticalButtons = 2;
inline constexpr engine::Point kParked{-3000, 0};

/// The distances of the layout at a spacing scale, in whole units.
struct Spacing {
    int step = 0;
    int horizontalOffset = 0;
    int verticalOffset = 0;
};
Spacing spacingAt(float scale);

/// Whether the button of a menu tag is present.
using Present = std::function<bool(int tag)>;

/// The places of tags 0 to 5, indexed by tag. They are laid from tag 5 outwards, so that tag 5 stands
/// nearest the toggle.
std::array<engine::Point, kHorizontalButtons> horizontalPlaces(engine::Size strip, const Spacing& spacing,
                                                               const Present& present);
/// The places of tags 6 and 7, indexed by tag - 6, from the bottom of the column up.
std::array<engine::Point, kVerticalButtons> verticalPlaces(engine::Size strip, const Spacing& spacing,
                                                           const Present& present);

} // namespace menu
