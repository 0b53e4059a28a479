#pragma once

#include "Widget/BaseUILayer.h"

class VoLabelTTF;

/// The levy page (UITYPE 19): taxes and troops levied a few times a day, free ones behind a cool-down
/// whose clock runs here, and paid ones at a price that rises with each.
class UILevyLayer : public engine::Factory<UILevyLayer, BaseUILayer> {
public:
    static constexpr engine::Color kClockRunning{255, 75, 75};
    static constexpr engine::Color kClockAtOpening{255, 125, 125};
    static constexpr engine::Color kButtonOff{55, 55, 55};

    bool init();
    /// The yield and price lines, the levies left and the levy button's state.
    void updateLevyInfo();
    /// The cool-down's remaining time, from the server clock.
    void updateCDTime();
    /// Counts the cool-down down.
    void tick(float seconds) override;
    engine::Button* getLevyOkButton() const { return levy; }
    void touchLevyAction();
    void touchMoneyLevyAction();
    void touchBackAction();

    float remainingSeconds() const { return remaining; }
    VoLabelTTF* clockLabel() const { return clock; }
    VoLabelTTF* leviesLeftLabel() const { return leviesLeft; }
    VoLabelTTF* goldLine() const { return goldLineLabel; }
    VoLabelTTF* moneyLine() const { return moneyLineLabel; }
    engine::Button* paidLevyButton() const { return paidLevy; }

private:
    /// The clock's text and colour and the levy button, as the cool-down stands.
    void showCoolDown();

    VoLabelTTF* information = nullptr;
    VoLabelTTF* leviesLeft = nullptr;
    VoLabelTTF* goldLineLabel = nullptr;
    VoLabelTTF* moneyLineLabel = nullptr;
    VoLabelTTF* clock = nullptr;
    engine::Button* close = nullptr;
    engine::Button* paidLevy = nullptr;
    engine::Button* levy = nullptr;
    float remaining = 0;
};
