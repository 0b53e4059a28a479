#pragma once

#include "engine/base/Geometry.h"

/// The design page that every page and scene is laid out on: a 5:3 screen of 800 x 480 units.
inline constexpr engine::Size kDesignPage{800, 480};
/// The widest design screen: the pages are placed for screens 450 to 480 units high, so a wider window
/// shows this one whole, with bands at its sides.
inline constexpr engine::Size kWidestDesignScreen{800, 450};

/// The design screen for a window of `pixels`: 800 units wide on any ordinary screen, as high as the
/// window's shape gives, in whole units as the truncations of the fit make them (1024 x 768 gives 600),
/// and never less high than the widest design screen.
engine::Size designSizeFor(engine::Size pixels);
