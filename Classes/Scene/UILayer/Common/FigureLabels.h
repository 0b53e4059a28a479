#pragma once

// The figures the pages print beside each other: a value followed by its next value or by its change, in
// the colours of rise and fall.

#include "Widget/UIType.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>
#include <string_view>

class VoLabelTTF;
namespace engine {
class Node;
}

/// A label that follows another on its line: at its right edge plus `gap`, at the same height, in the
/// same parent. Used for a figure's next value or its change.
VoLabelTTF* addFollowingLabel(engine::Node& parent, const VoLabelTTF& after, std::string_view text,
                              engine::Color colour, float gap = 0, float fontSize = FONT_SIZE_22);

/// The colours of figures that rise and fall.
inline constexpr engine::Color kGainColour{0, 255, 0};
inline constexpr engine::Color kLossColour{255, 0, 0};
/// A change as the pages print it: "+4" in green, "-3" in red.
std::string signedChange(int32_t change);
engine::Color changeColour(int32_t change);
