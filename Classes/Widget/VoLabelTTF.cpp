/*
 * Wraps one engine label in a slightly larger node and passes text, colour and opacity on to it.
 * Whatever changes the text or the margin ends in relayout, which keeps the box fitted and the
 * label centred. The setters write through textLabel, so they need an init that succeeded.
 */
#include "Widget/VoLabelTTF.h"

VoLabelTTF::VoLabelTTF() {
    setAnchor(engine::anchors::kCenter);
}

bool VoLabelTTF::init(std::string_view text, engine::Size dimensions, engine::HAlign hAlign,
                      engine::VAlign vAlign, std::string_view fontName, float fontSize) {
    auto made = engine::Label::create(text, fontName, fontSize, dimensions, hAlign, vAlign);
    if (!made)
        return false;
    textLabel = made.get();
    addChild(std::move(made));
    brinkSize = kDefaultBrink;
    isBrink = true;
    relayout();
    return true;
}

bool VoLabelTTF::init(std::string_view text, engine::Size dimensions, engine::HAlign hAlign,
                      std::string_view fontName, float fontSize) {
    return init(text, dimensions, hAlign, engine::VAlign::Top, fontName, fontSize);
}

bool VoLabelTTF::init(std::string_view text, std::string_view fontName, float fontSize) {
    return init(text, {}, engine::HAlign::Center, engine::VAlign::Top, fontName, fontSize);
}

void VoLabelTTF::setString(std::string_view text) {
    textLabel->setString(text);
    relayout();
}

void VoLabelTTF::setColor(engine::Color colour) {
    // The node keeps the colour too, since getColor reads it from there.
    Node::setColor(colour);
    textLabel->setColor(colour);
}

void VoLabelTTF::setOpacity(uint8_t value) {
    Node::setOpacity(value);
    textLabel->setOpacity(value);
}

void VoLabelTTF::setBrinkSize(int size) {
    brinkSize = size;
    relayout();
}

void VoLabelTTF::relayout() {
    const engine::Size text = textLabel->contentSize();
    // The brink counts on both sides: a 100 x 20 text with brink 1 gives a 102 x 22 box and puts
    // the label at (51, 11).
    const auto margin = static_cast<float>(2 * brinkSize);
    setContentSize({text.width + margin, text.height + margin});
    textLabel->setPosition(contentSize().center());
}
