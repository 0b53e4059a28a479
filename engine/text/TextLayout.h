#pragma once

// Breaking, measuring and rasterising the text of a label, in the pixels of the output.

#include "engine/base/Geometry.h"
#include "engine/text/Fonts.h"
#include "engine/text/Label.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct TextRequest {
    std::string text; ///< UTF-8; broken sequences show the replacement character.
    float fontSize = 12;
    Size box; ///< In design units; 0 for a side that follows the text.
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Top;
    float scale = 1; ///< Output pixels per design unit.
};

/// Laid-out text: runs of one font each, placed in a picture of `width` x `height` pixels.
struct TextBlock {
    struct Run {
        std::string utf8;
        FontHandle font = nullptr;
        int x = 0, y = 0;      ///< The top left corner of the run's picture, y down.
        bool sideways = false; ///< Turned a quarter clockwise, in an upright box.
        int line = 0;          ///< Counted from the top; each piece of an upright box is a line.
    };
    std::vector<Run> runs;
    int width = 0, height = 0;
    int fontPixels = 0; ///< The size the text was set at, after any shrinking.
};

TextBlock layOut(const TextRequest& request);
/// White text with its coverage in alpha, RGBA row by row from the top.
std::vector<uint8_t> rasterise(const TextBlock& block);

/// Characters set upright and breakable anywhere: the CJK scripts and full-width forms.
bool isUpright(char32_t character);

} // namespace engine
