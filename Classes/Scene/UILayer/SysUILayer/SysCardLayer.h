#pragma once

#include "Game/GameData.h"
#include "Widget/BaseUILayer.h"

namespace engine {
class Button;
}

/// The card bar on the right edge of the heads-up display: the card bag and the levy page, each button
/// at home while its menu flag is open and parked off screen otherwise.
class SysCardLayer : public engine::Factory<SysCardLayer, BaseUILayer> {
public:
    bool init();

    void touchCardAction();
    void touchLevyAction();
    /// Follows a change of menu flag 8 (levy) or 9 (cards); other tags change nothing.
    void resetUIOpen(eMenuTag tag, bool open);
    engine::Button* getLevy() const { return levyButton; }
    engine::Button* getBtnCard() const { return cardButton; }
    void setLayerTouchEnable(bool on) override;
    bool touchBegan(const engine::Touch&) override { return true; }

private:
    engine::Button* cardButton = nullptr;
    engine::Button* levyButton = nullptr;
};
