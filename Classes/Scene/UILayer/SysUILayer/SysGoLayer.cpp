#include "Scene/UILayer/SysUILayer/SysGoLayer.h"

#include "Net/Senders/Move.h"
#include "Scene/UILayer/SysUILayer/HudLayer.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

bool SysGoLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize({130, 126});
    setLayerLocation(LOCATION_BOTTOM_RIGHT);
    diceButton = addButton(
        *this, "btndiceback.png", fraction(*this, 0.5f, 0.5f), [this] { touchGoAction(); },
        hud::kButtonPriority);
    diceSprite = addSprite(*this, "btndice.png", {128, 2});
    diceSprite->setAnchor(engine::anchors::kBottomRight);
    hud::takeTouchesAlongside(*this, hud::kLayerPriority);
    return true;
}

void SysGoLayer::touchGoAction() {
    // The loading scene forgets the board's pages, but the board takes taps until it is replaced: a
    // roll from a dice that is no longer the heads-up display's would find no board to play it on.
    if (ui::getLayer(UITYPE_SYS_GO) != this)
        return;
    NetPlayerMove();
    ui::setSysUILayerEnable(false);
}

void SysGoLayer::setLayerTouchEnable(bool on) {
    hud::switchButton(*diceButton, on);
    diceSprite->setColor(on ? engine::kWhite : hud::kSwitchedOff);
}
