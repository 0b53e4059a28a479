#pragma once

#include "engine/text/Label.h"

#include <string>
#include <string_view>

/// The text node of the scenes, dialogs, pages and pawns: one label centred in a box widened by a margin
/// (the brink) on every side, anchored at its centre. It draws no outline: the text is drawn once, in
/// its colour.
class VoLabelTTF : public engine::Factory<VoLabelTTF, engine::Node> {
public:
    static constexpr int kDefaultBrink = 1;

    VoLabelTTF();
    bool init(std::string_view text, engine::Size dimensions, engine::HAlign hAlign, engine::VAlign vAlign,
              std::string_view fontName, float fontSize);
    bool init(std::string_view text, engine::Size dimensions, engine::HAlign hAlign,
              std::string_view fontName, float fontSize);
    /// One line, centred.
    bool init(std::string_view text, std::string_view fontName, float fontSize);

    void setString(std::string_view text);
    const std::string& getString() const { return textLabel->string(); }
    void setColor(engine::Color color) override;
    engine::Color getColor() const { return color(); }
    /// Reaches the text, which a fade of the node would not.
    void setOpacity(uint8_t opacity) override;
    void setBrinkSize(int size);
    int getBrinkSize() const { return brinkSize; }
    /// The brink is always on.
    void setIsBrink(bool) {}
    bool getIsBrink() const { return isBrink; }
    /// No outline is drawn, so its colour changes nothing.
    void setBrinkColor(engine::Color) {}
    engine::Color getBrinkColor() const { return brinkColor; }

    engine::Label& label() const { return *textLabel; }

private:
    void relayout();

    engine::Label* textLabel = nullptr;
    bool isBrink = false;
    int brinkSize = kDefaultBrink;
    engine::Color brinkColor = engine::kBlack;
};
