/*
 * Places a figure's change beside the figure and gives it its sign and colour.
 */
#include "Scene/UILayer/Common/FigureLabels.h"

#include "Widget/UIBuilders.h"
#include "Widget/VoLabelTTF.h"

#include <fmt/format.h>

VoLabelTTF* addFollowingLabel(engine::Node& parent, const VoLabelTTF& after, std::string_view text,
                              engine::Color colour, float gap, float fontSize) {
    VoLabelTTF* label = addLabel(parent, text, {}, fontSize, colour, after.zOrder());
    // Anchored by its left edge: after a label ending at x 120, a gap of 4 starts this one at 124.
    label->setAnchor({0, after.anchor().y});
    label->setPosition(after.boundingBox().right() + gap, after.position().y);
    return label;
}

std::string signedChange(int32_t change) {
    return change > 0 ? fmt::format("+{}", change) : fmt::format("{}", change);
}

// Zero takes the loss colour.
engine::Color changeColour(int32_t change) {
    return change > 0 ? kGainColour : kLossColour;
}
