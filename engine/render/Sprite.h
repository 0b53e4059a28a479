#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace engine {

/// A picture: a frame of an atlas or a whole file. Its anchor starts at the centre.
class Sprite : public Factory<Sprite, Node> {
public:
    Sprite();
    /// An empty sprite takes the size of the first frame it is given.
    bool init();
    /// A missing frame gives an invisible sprite and one log line.
    bool init(std::string_view frameName);
    bool init(Ref<SpriteFrame> frame);
    /// The whole of a packaged picture file.
    static Ref<Sprite> fromFile(std::string_view fileName);

    void setFrame(std::string_view frameName);
    /// Resets the texture rectangle to the frame's and takes its size.
    void setFrame(Ref<SpriteFrame> frame);
    const Ref<SpriteFrame>& frame() const { return shownFrame; }
    bool showsFrame(std::string_view frameName) const;

    /// In atlas units (design units of the texture) with y down; setting it resizes the sprite.
    Rect textureRect() const;
    void setTextureRect(const Rect& atlasRect);

    bool flipX() const { return flippedX; }
    bool flipY() const { return flippedY; }
    void setFlipX(bool flip);
    void setFlipY(bool flip);
    Blend blend() const { return blending; }
    void setBlend(Blend blend);
    void setAliasFiltering(bool alias);

    void draw(Canvas& canvas, const Affine& nodeToWorld) override;

private:
    Ref<SpriteFrame> shownFrame;
    Rect pixelRect;
    bool flippedX = false, flippedY = false;
    Blend blending = Blend::Normal;
};

/// A picture cut into nine parts, so that it stretches to any size with sharp corners.
class NineSlice : public Factory<NineSlice, Node> {
public:
    /// The centre third of the frame stretches; the size starts as the frame's.
    bool init(std::string_view frameName);
    bool init(Ref<SpriteFrame> frame);
    void setContentSize(Size size) override;
    void setFrame(Ref<SpriteFrame> frame);
    const Ref<SpriteFrame>& frame() const { return shownFrame; }
    void draw(Canvas& canvas, const Affine& nodeToWorld) override;

private:
    Ref<SpriteFrame> shownFrame;
    float insetLeft = -1, insetRight = -1, insetTop = -1, insetBottom = -1;
};

/// The frames of a frame animation, shown `delay` seconds each.
class Animation {
public:
    static Ref<Animation> create(std::vector<Ref<SpriteFrame>> frames, float delay, unsigned loops = 1,
                                 bool restoreOriginalFrame = false);
    const std::vector<Ref<SpriteFrame>>& frames() const { return frameList; }
    float delay() const { return frameDelay; }
    unsigned loops() const { return loopCount; }
    bool restoresOriginalFrame() const { return restore; }
    float duration() const { return frameDelay * static_cast<float>(frameList.size() * loopCount); }

private:
    std::vector<Ref<SpriteFrame>> frameList;
    float frameDelay = 0;
    unsigned loopCount = 1;
    bool restore = false;
};

} // namespace engine
