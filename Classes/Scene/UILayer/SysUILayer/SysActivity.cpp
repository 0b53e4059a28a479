/*
 * Builds the activity column and keeps the temporary item button in step with the number of
 * temporary items held by the player. The button is moved between a home and an off-screen place
 * instead of being created and removed. The flag `shown` records which place it is in, so a later
 * update moves it only when the count crosses between none and some.
 */
#include "Scene/UILayer/SysUILayer/SysActivity.h"

#include "Game/Player/Player.h"
#include "Scene/UILayer/SysUILayer/HudLayer.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"

namespace {

constexpr engine::Size kColumn{110, 350};
constexpr float kActivityParkedX = -2002;
constexpr engine::Point kTempHome{16, 320};
constexpr engine::Point kTempParked{-1000, 80};
constexpr float kPulseScale = 1.1f;

int tempItems() {
    return Player::Instance()->getPlayerItemList()->getTempItemNum();
}

} // namespace

bool SysActivity::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize(kColumn);
    setLayerLocation(LOCATION_LEFT);
    firstActivity = addButton(
        *this, "btnactivity.png", {kActivityParkedX, kColumn.height * 5 / 6},
        [this] { touchActivity1Action(); }, hud::kButtonPriority);
    secondActivity = addButton(
        *this, "btnactivity.png", {kActivityParkedX, kColumn.height / 2}, [this] { touchActivity2Action(); },
        hud::kButtonPriority);
    tempButton = addButton(
        *this, "btntempitem.png", kTempHome, [this] { touchTempAction(); }, hud::kButtonPriority);
    for (engine::Button* button : {firstActivity, secondActivity, tempButton})
        button->setAnchor(engine::anchors::kLeft);
    // Matches the button's starting place at kTempHome; the count check below may then park it.
    shown = true;
    // One pulse grows to 1.1 and shrinks back, 0.2 seconds each way. The action is not stopped
    // when the button is parked.
    tempButton->run(engine::repeatForever(engine::sequence(engine::scaleTo(pulseHalfPeriod, kPulseScale),
                                                           engine::scaleTo(pulseHalfPeriod, 1.0f))));
    if (tempItems() < 1)
        setShowTemp(false);
    hud::takeTouchesAlongside(*this, hud::kLayerPriority);
    return true;
}

void SysActivity::touchTempAction() {
    ui::createUI(UITYPE_TEMP_ITEM, parent());
}

// Flag and position change together here, and updateTempItemPack relies on the flag to tell where
// the button is.
void SysActivity::setShowTemp(bool show) {
    shown = show;
    tempButton->setPosition(show ? kTempHome : kTempParked);
}

// Going from 2 items to 3 changes nothing; going from 1 to 0 parks the button.
void SysActivity::updateTempItemPack() {
    const int count = tempItems();
    if (count > 0 && !shown)
        setShowTemp(true);
    else if (count <= 0 && shown)
        setShowTemp(false);
}

void SysActivity::setLayerTouchEnable(bool on) {
    for (engine::Button* button : {firstActivity, secondActivity, tempButton})
        hud::switchButton(*button, on);
}
