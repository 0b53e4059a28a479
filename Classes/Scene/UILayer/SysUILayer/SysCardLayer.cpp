/*
 * Builds the card and levy buttons and places them by their menu flags. The flags are read once
 * from the game data in init; after that resetUIOpen must be told of a change, since nothing here
 * polls them. A press opens the matching page under this layer's parent.
 */
#include "Scene/UILayer/SysUILayer/SysCardLayer.h"

#include "Scene/UILayer/SysUILayer/HudLayer.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "engine/controls/Button.h"

namespace {

constexpr engine::Point kCardHome{53, 60};
constexpr engine::Point kLevyHome{53, 170};
constexpr engine::Point kParked{2000, 2000};

// Used by both init and resetUIOpen, so a button reopened later returns to exactly the place it
// would have had from the start.
void placeByFlag(engine::Button& button, engine::Point home, bool open) {
    button.setPosition(open ? home : kParked);
}

} // namespace

bool SysCardLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize({106, 200});
    setLayerLocation(LOCATION_RIGHT);
    cardButton = addButton(
        *this, "btncard.png", kCardHome, [this] { touchCardAction(); }, hud::kButtonPriority);
    levyButton = addButton(
        *this, "btnlevy.png", kLevyHome, [this] { touchLevyAction(); }, hud::kButtonPriority);
    const GameData& data = *GameData::Instance();
    placeByFlag(*cardButton, kCardHome, data.getMenuStateByTag(eMenuTag::Cards));
    placeByFlag(*levyButton, kLevyHome, data.getMenuStateByTag(eMenuTag::Levy));
    hud::takeTouchesAlongside(*this, hud::kLayerPriority);
    return true;
}

void SysCardLayer::touchCardAction() {
    ui::createUI(UITYPE_CARD_BAG, parent());
}

void SysCardLayer::touchLevyAction() {
    ui::createUI(UITYPE_LEVY, parent());
}

// Moves the button only; the flag in the game data is not written here.
void SysCardLayer::resetUIOpen(eMenuTag tag, bool open) {
    if (tag == eMenuTag::Levy)
        placeByFlag(*levyButton, kLevyHome, open);
    else if (tag == eMenuTag::Cards)
        placeByFlag(*cardButton, kCardHome, open);
}

// Switches both buttons whether at home or parked, so one that opens later already has the current
// state.
void SysCardLayer::setLayerTouchEnable(bool on) {
    hud::switchButton(*cardButton, on);
    hud::switchButton(*levyButton, on);
}
