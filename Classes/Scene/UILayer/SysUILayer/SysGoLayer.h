#pragma once

#include "Widget/BaseUILayer.h"

namespace engine {
class Button;
class Sprite;
} // namespace engine

/// The dice button of the heads-up display, in the bottom right corner: a press asks the server to roll
/// and move, and greys the whole display until control comes back.
class SysGoLayer : public engine::Factory<SysGoLayer, BaseUILayer> {
public:
    bool init();

    void touchGoAction();
    /// For the tutorial's pointing finger.
    engine::Button* getButtonPoint() const { return diceButton; }
    void setLayerTouchEnable(bool on) override;
    bool touchBegan(const engine::Touch&) override { return true; }

private:
    engine::Sprite* diceSprite = nullptr;
    engine::Button* diceButton = nullptr;
};
