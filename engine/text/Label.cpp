/*
 * Draws text nodes in two ways. A Label measures its text as soon as it is set, which gives the
 * node its size, but turns it into a texture only in the first draw that finds it on screen; a
 * change of text or of output scale starts this over. An AtlasLabel keeps no such result: it picks
 * cells from a picture by character code at each draw. Both pass the node's colour and opacity
 * along as the tint.
 */
#include "engine/text/Label.h"

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

#include <cmath>

namespace engine {
namespace {

Color tintOf(const Node& node) {
    const Color tint = node.color();
    return {tint.r, tint.g, tint.b, node.opacity()};
}

// 1 until there is a canvas; draw lays the text out again if the real scale differs.
float currentOutputScale() {
    const Canvas* canvas = TextureCache::shared().canvas();
    return canvas ? canvas->pixelScale() : 1;
}

} // namespace

struct Label::Picture {
    TextBlock block;
    float scale = 1;
    // Null from each layout until a visible draw fills it.
    Ref<Texture> texture;
};

Label::Label() : picture(std::make_unique<Picture>()) {
    setAnchor(anchors::kCenter);
}

// Defined here because the unique_ptr can delete a Picture only where that type is complete.
Label::~Label() = default;

bool Label::init(std::string_view initialText, std::string_view fontName, float fontSize, Size dimensions,
                 HAlign hAlign, VAlign vAlign) {
    text = initialText;
    font = fontName;
    pointSize = fontSize;
    box = dimensions;
    horizontal = hAlign;
    vertical = vAlign;
    layout();
    return true;
}

void Label::setString(std::string_view newText) {
    if (newText == text)
        return;
    text = newText;
    layout();
}

void Label::layout() {
    const float scale = currentOutputScale();
    picture->block = layOut({text, pointSize, box, horizontal, vertical, scale});
    picture->scale = scale;
    picture->texture = nullptr;
    // A side without a box follows the text, turned back into design units: 150 pixels at scale 2
    // give 75.
    setContentSize({box.width > 0 ? box.width : static_cast<float>(picture->block.width) / scale,
                    box.height > 0 ? box.height : static_cast<float>(picture->block.height) / scale});
    markDirty();
}

void Label::draw(Canvas& canvas, const Affine& nodeToWorld) {
    if (canvas.pixelScale() != picture->scale)
        layout();
    const TextBlock& block = picture->block;
    if (block.width <= 0 || block.height <= 0)
        return;
    const Size pixels{block.width, block.height};
    const Size shown = pixels * (1 / picture->scale);
    // Text off screen is not worth rasterising.
    if (!canvas.isVisible(nodeToWorld.apply(Rect{{0, 0}, shown})))
        return;
    if (!picture->texture) {
        const auto rgba = rasterise(block);
        picture->texture = TextureCache::shared().fromPixels("text", pixels, rgba.data(), picture->scale);
        // The texture stays null here, so the next draw tries again.
        if (!picture->texture)
            return;
    }
    canvas.drawTexture(*picture->texture, {{0, 0}, pixels},
                       nodeToWorld * Affine::scaling(shown.width, shown.height), tintOf(*this));
}

// --- AtlasLabel --------------------------------------------------------------------------------------------

bool AtlasLabel::init(std::string_view initialText, std::string_view pictureFile, Size glyphCell,
                      char firstCharacter) {
    picture = TextureCache::shared().load(pictureFile);
    cell = glyphCell;
    first = firstCharacter;
    setString(initialText);
    return true;
}

void AtlasLabel::setString(std::string_view newText) {
    text = newText;
    float shown = 0;
    const Size pictureSize = picture ? picture->size() : Size{};
    const int columns = cell.width > 0 ? static_cast<int>(pictureSize.width / cell.width) : 0;
    const int rows = cell.height > 0 ? static_cast<int>(pictureSize.height / cell.height) : 0;
    for (char character : text) {
        // Unsigned, so bytes above 127 do not turn negative. With '0' first and ten cells, "12:5"
        // shows three characters: ':' has index 10 and is left out.
        const int index = static_cast<unsigned char>(character) - static_cast<unsigned char>(first);
        if (index >= 0 && index < columns * rows)
            shown += 1;
    }
    setContentSize({shown * cell.width, cell.height});
    markDirty();
}

void AtlasLabel::draw(Canvas& canvas, const Affine& nodeToWorld) {
    if (!picture || cell.width <= 0 || cell.height <= 0)
        return;
    const float scale = picture->scale();
    const int columns = static_cast<int>(picture->size().width / cell.width);
    const int rows = static_cast<int>(picture->size().height / cell.height);
    const Color tint = tintOf(*this);
    float x = 0;
    for (char character : text) {
        const int index = static_cast<unsigned char>(character) - static_cast<unsigned char>(first);
        // Skipped without moving x, which keeps the drawn width equal to the one counted in
        // setString.
        if (index < 0 || index >= columns * rows)
            continue;
        // Index 13 in ten columns is column 3 of row 1; with cells of 16 x 20 at scale 2 its
        // source starts at (96, 40) pixels.
        const Rect source{{static_cast<float>(index % columns) * cell.width * scale,
                           static_cast<float>(index / columns) * cell.height * scale},
                          cell * scale};
        canvas.drawTexture(
            *picture, source,
            nodeToWorld * Affine::translation({x, 0}) * Affine::scaling(cell.width, cell.height), tint);
        x += cell.width;
    }
}

} // namespace engine
