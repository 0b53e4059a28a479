/*
 * Makes a glyph-picture label, places it and moves it into the parent; the caller gets a plain
 * pointer, or null with nothing added when creation fails.
 */
#include "Widget/NumberBuilders.h"

#include "engine/text/Label.h"

engine::AtlasLabel* addNumber(engine::Node& parent, std::string_view text, const GlyphFont& font,
                              engine::Point at, engine::Point anchor, int z) {
    auto label = engine::AtlasLabel::create(text, font.picture, font.glyph, font.first);
    if (!label)
        return nullptr;
    label->setAnchor(anchor);
    label->setPosition(at);
    engine::AtlasLabel* plain = label.get();
    parent.addChild(std::move(label), z);
    return plain;
}
