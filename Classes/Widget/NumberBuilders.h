#pragma once

// The one-line builder of the numbers drawn from glyph pictures, in the style of UIBuilders.h.

#include "engine/base/Geometry.h"

#include <string_view>

namespace engine {
class AtlasLabel;
class Node;
} // namespace engine

/// A glyph picture: its packaged file, the size of one glyph and the character of the first.
struct GlyphFont {
    std::string_view picture;
    engine::Size glyph;
    char first = '0';
};

/// Text drawn from a glyph picture, standing on its anchor (its lower left corner unless changed).
engine::AtlasLabel* addNumber(engine::Node& parent, std::string_view text, const GlyphFont& font,
                              engine::Point at, engine::Point anchor = engine::anchors::kBottomLeft,
                              int z = 0);
