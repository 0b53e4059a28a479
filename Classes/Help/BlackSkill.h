#pragma once

#include "Widget/BaseUILayer.h"

/// The tutorial's skill demonstration: over the frozen first battle, a skill's animation plays once in the
/// middle of the screen with its sound, and every touch meanwhile is taken and ignored. When the
/// animation's time is over the tutorial goes on; its next step closes the layer.
class BlackSkill : public engine::Factory<BlackSkill, BaseUILayer> {
public:
    static constexpr int kTouchPriority = -60;
    /// The effect it shows.
    static constexpr uint16_t kEffectId = 263;

    bool init();
    bool touchBegan(const engine::Touch&) override { return true; }
    void dead();
};
