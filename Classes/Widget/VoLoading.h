#pragma once

#include "engine/controls/ScrollView.h"

namespace engine {
class Sprite;
}

/// The map-loading bar: the fill revealed from the left inside a clipped 640 x 30 strip, with a glint
/// at its end. The strip is centred across the node's origin and rests on it.
class VoLoading : public engine::Factory<VoLoading, engine::Node>, public engine::ScrollViewDelegate {
public:
    static constexpr engine::Size kStripSize{640, 30};

    bool init();
    /// Percent of the way; above 100 shows the whole bar.
    void changeValue(int percent);

    engine::Sprite* bar() const { return fill; }
    engine::Sprite* highlight() const { return glint; }

private:
    engine::Sprite* back = nullptr;
    engine::Sprite* fill = nullptr;
    engine::Sprite* glint = nullptr;
};
