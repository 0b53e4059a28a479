/*
 * Wraps a VoLabelTTF in a node whose text is fixed at init: the later setters do nothing.
 */
#pragma once

#include "Widget/VoLabelTTF.h"

#include <string>
#include <string_view>
#include <vector>

/// A label for colour-marked text. Only plain text is shown: a text with the "#" mark builds nothing.
class VoColorLabelTTF : public engine::Factory<VoColorLabelTTF, engine::Node> {
public:
    bool init(std::string_view text, engine::Size dimensions, engine::HAlign hAlign, engine::VAlign vAlign,
              std::string_view fontName, float fontSize);
    bool init(std::string_view text, engine::Size dimensions, engine::HAlign hAlign,
              std::string_view fontName, float fontSize);
    bool init(std::string_view text, std::string_view fontName, float fontSize);

    void setString(std::string_view) {}
    // Empty even while a text is shown; the shown labels are reached through labels().
    std::string_view getString() const { return {}; }
    void initMutableString(std::string_view) {}
    engine::Color getMarkupColor(std::string_view) const { return engine::kBlack; }

    const std::vector<VoLabelTTF*>& labels() const { return pieces; }

private:
    // Plain pointers to children that the node owns; entry i here belongs to entry i of colors and
    // texts.
    std::vector<VoLabelTTF*> pieces;
    // The colours as they were at init; recolouring a label later does not change them.
    std::vector<engine::Color> colors;
    std::vector<std::string> texts;
};
