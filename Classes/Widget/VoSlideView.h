#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

enum SlideDirection : int32_t { SLIDE_HORIZONTAL = 0, SLIDE_VERTICAL = 1 };

/// A scroll-position indicator: a track of three pictures hanging from the node's origin (to the right,
/// or downwards) and a thumb placed by a percentage.
class VoSlideView : public engine::Factory<VoSlideView, engine::Node> {
public:
    bool init(engine::Size size, SlideDirection direction);
    /// Not held inside the track.
    void changeValue(int percent);

    engine::Sprite* thumb() const { return thumbSprite; }

private:
    int cornerWidth = 0, cornerHeight = 0;
    int width = 0, height = 0;
    SlideDirection direction = SLIDE_HORIZONTAL;
    engine::Sprite* thumbSprite = nullptr;
};
