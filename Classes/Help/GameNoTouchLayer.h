#pragma once

#include "Widget/BaseUILayer.h"

/// The tutorial's touch blocker: an invisible layer that takes every touch that no more urgent handler
/// takes, so that the board, its heads-up display and the pages stay still while the tutorial speaks. Its
/// own overlays, the dialogue, the message boxes and the waiting blanket stand before it. A touch that
/// starts inside the pass rectangle (edges included) goes through.
class GameNoTouchLayer : public engine::Factory<GameNoTouchLayer, BaseUILayer> {
public:
    static constexpr int kTouchPriority = -57;

    bool init();
    void setPassRect(engine::Rect rect) { passRect = rect; }
    engine::Rect getPassRect() const { return passRect; }
    bool touchBegan(const engine::Touch& touch) override;

private:
    engine::Rect passRect{};
};
