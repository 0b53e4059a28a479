#pragma once

#include "engine/base/Geometry.h"

/// The design page that every page and scene is laid out on: a 5:3 screen of 800 x 480 units.
inline constexpr engine::Size kDesignPage{800, 480};

/// The design screen for a window of `pixels`: 800 units wide on any ordinary screen, as high as the
/// window's shape gives, in whole units as the truncations of the fit make them (854 x 480 gives 449).
engine::Size designSizeFor(engine::Size pixels);
