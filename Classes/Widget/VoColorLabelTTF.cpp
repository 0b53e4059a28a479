/*
 * Shows plain text through one VoLabelTTF child and keeps its pointer, colour and text in three
 * lists that run in step.
 */
#include "Widget/VoColorLabelTTF.h"

namespace {
constexpr char kColourMark = '#';
}

bool VoColorLabelTTF::init(std::string_view text, engine::Size dimensions, engine::HAlign hAlign,
                           engine::VAlign vAlign, std::string_view fontName, float fontSize) {
    // A marked text still reports success, but leaves the node without a child and the three lists
    // empty.
    if (text.find(kColourMark) != std::string_view::npos)
        return true;
    auto label = VoLabelTTF::create(text, dimensions, hAlign, vAlign, fontName, fontSize);
    // The size is taken over first, since the next line centres the label in it.
    setContentSize(label->contentSize());
    label->setPosition(contentSize().center());
    pieces.push_back(label.get());
    colors.push_back(label->getColor());
    texts.emplace_back(text);
    addChild(std::move(label));
    return true;
}

bool VoColorLabelTTF::init(std::string_view text, engine::Size dimensions, engine::HAlign hAlign,
                           std::string_view fontName, float fontSize) {
    return init(text, dimensions, hAlign, engine::VAlign::Top, fontName, fontSize);
}

bool VoColorLabelTTF::init(std::string_view text, std::string_view fontName, float fontSize) {
    return init(text, {}, engine::HAlign::Center, engine::VAlign::Top, fontName, fontSize);
}
