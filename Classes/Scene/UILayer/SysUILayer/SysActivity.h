#pragma once

#include "Widget/BaseUILayer.h"

namespace engine {
class Button;
}

/// The activity column on the left edge of the heads-up display. Its one working button opens the
/// temporary item pack and pulses while the pack holds items; the two activity buttons have no function
/// and stand off screen.
class SysActivity : public engine::Factory<SysActivity, BaseUILayer> {
public:
    bool init();

    void touchActivity1Action() {}
    void touchActivity2Action() {}
    void touchTempAction();
    void setShowTemp(bool show);
    /// Follows the number of temporary items after a push.
    void updateTempItemPack();
    engine::Button* getTempButton() const { return tempButton; }
    void setLayerTouchEnable(bool on) override;
    bool touchBegan(const engine::Touch&) override { return true; }

private:
    engine::Button* firstActivity = nullptr;
    engine::Button* secondActivity = nullptr;
    engine::Button* tempButton = nullptr;
    bool shown = false;
    float pulseHalfPeriod = 0.2f;
};
