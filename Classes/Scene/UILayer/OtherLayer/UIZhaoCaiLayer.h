#pragma once

#include "Widget/BaseUILayer.h"

#include <cstdint>

class VoLabelTTF;

/// The gold exchange (UITYPE 52): money for gold, once or ten times at a press, as often a day as the
/// server allows, at prices that rise with every exchange of the day.
class UIZhaoCaiLayer : public engine::Factory<UIZhaoCaiLayer, BaseUILayer> {
public:
    static constexpr int kOnce = 1;
    static constexpr int kTenTimes = 10;

    bool init();
    /// The exchanges left or the prices changed.
    void OnMsgUpdateResult();
    /// The money the next `count` exchanges cost, and the gold they give: 0 for any count but 1 and 10,
    /// and without a price row for the player's level.
    int64_t GetMoney(int count) const;
    int64_t GetGold(int count) const;
    void touchZhaoCaiAction(int count);
    void touchBackAction();

    engine::Button* onceButton() const { return once; }
    engine::Button* tenTimesButton() const { return tenTimes; }
    VoLabelTTF* timesLeftLabel() const { return timesLeft; }
    VoLabelTTF* oncePriceLabel() const { return oncePrice; }
    VoLabelTTF* tenTimesPriceLabel() const { return tenTimesPrice; }

private:
    void setButtonEnable();
    void setLabelTime();

    VoLabelTTF* timesLeft = nullptr;
    engine::Button* once = nullptr;
    engine::Button* tenTimes = nullptr;
    VoLabelTTF* oncePrice = nullptr;
    VoLabelTTF* tenTimesPrice = nullptr;
};
