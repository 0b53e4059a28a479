#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color tintOf(const Node& node) {
    const Color tint = node.color();
    return {tint.r, tint.g, tint.b, node.opacity()};
}

/// How much of a stretchable picture its edges keep: the rest stretches.
constexpr float kEdgeShare = 1.0f / 3;

} // namespace

// --- Sprite ------------------------------------------------------------------------------------------------

Sprite::Sprite() {
    setAnchor(anchors::kCenter);
}

bool Sprite::init() {
    return true;
}

bool Sprite::init(std::string_view frameName) {
    setFrame(frameName);
    return true;
}

bool Sprite::init(Ref<SpriteFrame> frame) {
    setFrame(std::move(frame));
    return true;
}

Ref<Sprite> Sprite::fromFile(std::string_view fileName) {
    auto sprite = Sprite::create();
    if (Ref<Texture> texture = TextureCache::shared().load(fileName))
        sprite->setFrame(std::make_shared<SpriteFrame>(SpriteFrame{
            std::string(fileName), texture, Rect{{0, 0}, texture->pixelSize()}, texture->size()}));
    return sprite;
}

void Sprite::setFrame(std::string_view frameName) {
    if (auto found = SpriteFrames::shared().frame(frameName))
        setFrame(std::move(found));
    else
        shownFrame = nullptr;
    markDirty();
}

void Sprite::setFrame(Ref<SpriteFrame> frame) {
    shownFrame = std::move(frame);
    if (shownFrame) {
        pixelRect = shownFrame->pixelRect;
        setContentSize(shownFrame->size);
    }
    markDirty();
}

bool Sprite::showsFrame(std::string_view frameName) const {
    return shownFrame && shownFrame->name == frameName;
}

Rect Sprite::textureRect() const {
    const float scale = shownFrame && shownFrame->texture ? shownFrame->texture->scale() : 1;
    return {pixelRect.origin / scale, pixelRect.size * (1 / scale)};
}

void Sprite::setTextureRect(const Rect& atlasRect) {
    const float scale = shownFrame && shownFrame->texture ? shownFrame->texture->scale() : 1;
    pixelRect = {atlasRect.origin * scale, atlasRect.size * scale};
    setContentSize(atlasRect.size);
    markDirty();
}

void Sprite::setFlipX(bool flip) {
    flippedX = flip;
    markDirty();
}

void Sprite::setFlipY(bool flip) {
    flippedY = flip;
    markDirty();
}

void Sprite::setBlend(Blend blend) {
    blending = blend;
    markDirty();
}

void Sprite::setAliasFiltering(bool alias) {
    if (shownFrame && shownFrame->texture)
        shownFrame->texture->setAliasFiltering(alias);
}

void Sprite::draw(Canvas& canvas, const Affine& nodeToWorld) {
    if (!shownFrame || !shownFrame->texture)
        return;
    const Size shown = textureRect().size;
    if (shown.width <= 0 || shown.height <= 0)
        return;
    canvas.drawTexture(*shownFrame->texture, pixelRect,
                       nodeToWorld * Affine::scaling(shown.width, shown.height), tintOf(*this), blending,
                       flippedX, flippedY);
}

// --- NineSlice ---------------------------------------------------------------------------------------------

bool NineSlice::init(std::string_view frameName) {
    return init(SpriteFrames::shared().frame(frameName));
}

bool NineSlice::init(Ref<SpriteFrame> frame) {
    setAnchor(anchors::kCenter);
    setFrame(std::move(frame));
    return true;
}

void NineSlice::setContentSize(Size size) {
    Node::setContentSize(size);
    markDirty();
}

void NineSlice::setFrame(Ref<SpriteFrame> frame) {
    shownFrame = std::move(frame);
    if (shownFrame && contentSize() == Size{})
        setContentSize(shownFrame->size);
    markDirty();
}

void NineSlice::draw(Canvas& canvas, const Affine& nodeToWorld) {
    if (!shownFrame || !shownFrame->texture)
        return;
    const Texture& texture = *shownFrame->texture;
    const float scale = texture.scale();
    const Rect& source = shownFrame->pixelRect;
    const Size whole = contentSize();

    // Whole source pixels on each side, so that the pieces meet exactly.
    auto edgePixels = [scale](float inset, float side) {
        return std::round((inset < 0 ? side * kEdgeShare : std::min(inset * scale, side)));
    };
    const float left = edgePixels(insetLeft, source.size.width);
    const float right = std::min(edgePixels(insetRight, source.size.width), source.size.width - left);
    const float top = edgePixels(insetTop, source.size.height);
    const float bottom = std::min(edgePixels(insetBottom, source.size.height), source.size.height - top);

    // Edges shrink together when the box is smaller than they are.
    auto fit = [](float first, float second, float room) {
        const float wanted = first + second;
        const float share = wanted > room && wanted > 0 ? room / wanted : 1;
        return std::pair{first * share, second * share};
    };
    const auto [leftUnits, rightUnits] = fit(left / scale, right / scale, std::max(whole.width, 0.0f));
    const auto [topUnits, bottomUnits] = fit(top / scale, bottom / scale, std::max(whole.height, 0.0f));

    const float sourceX[] = {source.left(), source.left() + left, source.right() - right, source.right()};
    const float sourceY[] = {source.bottom(), source.bottom() + top, source.top() - bottom, source.top()};
    const float placeX[] = {0, leftUnits, whole.width - rightUnits, whole.width};
    // Rows of the source run down; the box counts up.
    const float placeY[] = {whole.height, whole.height - topUnits, bottomUnits, 0};

    const Color tint = tintOf(*this);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect piece{{sourceX[column], sourceY[row]},
                             {sourceX[column + 1] - sourceX[column], sourceY[row + 1] - sourceY[row]}};
            const float width = placeX[column + 1] - placeX[column];
            const float height = placeY[row] - placeY[row + 1];
            if (piece.size.width <= 0 || piece.size.height <= 0 || width <= 0 || height <= 0)
                continue;
            const Affine place =
                Affine::translation({placeX[column], placeY[row + 1]}) * Affine::scaling(width, height);
            canvas.drawTexture(texture, piece, nodeToWorld * place, tint);
        }
}

// --- Animation ---------------------------------------------------------------------------------------------

Ref<Animation> Animation::create(std::vector<Ref<SpriteFrame>> frames, float delay, unsigned loops,
                                 bool restoreOriginalFrame) {
    auto animation = std::make_shared<Animation>();
    animation->frameList = std::move(frames);
    animation->frameDelay = delay;
    animation->loopCount = loops;
    animation->restore = restoreOriginalFrame;
    return animation;
}

} // namespace engine
