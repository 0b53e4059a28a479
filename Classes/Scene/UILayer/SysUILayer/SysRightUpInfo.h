#pragma once

#include "Widget/BaseUILayer.h"

#include <array>

namespace engine {
class Button;
}

/// The buttons in the top right corner of the heads-up display: the VIP shop, the gold exchange, the
/// gift list (shown, bobbing, only while a gift waits) and the store platform's user centre.
class SysRightUpInfo : public engine::Factory<SysRightUpInfo, BaseUILayer> {
public:
    enum ButtonTag : int {
        TAG_SHOP = 1001,
        TAG_FORTUNE = 1002,
        TAG_GIFT = 1003,
        TAG_PLATFORM = 1004,
    };

    bool init();

    void touchMenuBtnAction(int tag);
    /// On while the player has a gift waiting.
    void setGiftBagIsEnable();
    void setLiBaoEnable(bool on);
    engine::Button* button(ButtonTag tag) const;
    void setLayerTouchEnable(bool on) override;
    bool touchBegan(const engine::Touch&) override { return true; }

private:
    engine::Point giftHome() const;

    /// Shop, fortune, gift and platform, in that order.
    std::array<engine::Button*, 4> buttons{};
};
