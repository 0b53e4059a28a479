/*
 * Builds the settings page and passes its switches' changes on. The switches start from the states
 * GameMain holds, and both report to one handler, which tells them apart by address. The server's
 * name is looked up once while the page is built, so the label shows the server that was current
 * then. Changing the server starts with a request to the network and nothing on this page changes
 * at that point.
 */
#include "Scene/UILayer/SysUILayer/UISystem.h"

#include "Game/GameMain.h"
#include "Net/Senders/Login.h"
#include "Scene/UILayer/Common/SettingsRow.h"
#include "Scene/UILayer/SysUILayer/ServerSettings.h"
#include "Widget/UISlots.h"
#include "engine/controls/Button.h"
#include "engine/controls/Switch.h"
#include "engine/render/Sprite.h"

namespace {

constexpr engine::Size kWoodSize{662, 338};
constexpr engine::Point kWoodAt{396, 222};
constexpr engine::Point kMusicCaptionAt{322, 330};
constexpr engine::Point kMusicSwitchAt{438, 328};
constexpr engine::Point kEffectCaptionAt{322, 274};
constexpr engine::Point kEffectSwitchAt{438, 273};
constexpr engine::Point kServerPlateAt{394, 194};
constexpr engine::Point kAboutPlateAt{394, 124};
// This point and the two below are measured inside a plate, not on the page. Both plates share
// them, so moving a plate takes its caption and button along.
constexpr engine::Point kPlateCaptionAt{24, 27};
constexpr engine::Point kServerNameAt{178, 27};
constexpr engine::Point kPlateButtonAt{422, 25};

} // namespace

bool UISystem::init() {
    if (!BaseUILayer::init())
        return false;
    // The search comes before any widget is added, so a list that is too short ends the build with
    // nothing placed on the page.
    const ServerSearch current = findCurrentServer();
    if (current.listTooShort)
        return false;
    addPageFrame(*this, {.title = "systemtitle.png", .closeButton = false});
    addPanel(*this, "wood", kWoodSize, kWoodAt);
    const GameMain& game = *GameMain::Instance();
    // The callback reads the music member when the switch changes, not when the row is built. The
    // member is assigned once addSettingsRow returns, so the callback must not run before then.
    // The effect row works the same way.
    music = addSettingsRow(*this, {.label = "systemmusic.png",
                                   .labelAt = kMusicCaptionAt,
                                   .switchAt = kMusicSwitchAt,
                                   .on = game.getBackMusic(),
                                   .changed = [this](bool) { valueChanged(*music); }});
    effect = addSettingsRow(*this, {.label = "systemeffect.png",
                                    .labelAt = kEffectCaptionAt,
                                    .switchAt = kEffectSwitchAt,
                                    .on = game.getEffect(),
                                    .changed = [this](bool) { valueChanged(*effect); }});
    engine::Sprite* serverPlate = addSprite(*this, "systeminfoback.png", kServerPlateAt);
    addSprite(*serverPlate, "dq.png", kPlateCaptionAt)->setAnchor(engine::anchors::kLeft);
    // The search can succeed without finding a server; the label is then created with an empty
    // text.
    serverName = addLabel(*serverPlate, current.server ? current.server->name : std::string(), kServerNameAt,
                          FONT_SIZE_24);
    serverName->setAnchor(engine::anchors::kLeft);
    changeServer =
        addButton(*serverPlate, "btnchangeserver.png", kPlateButtonAt, [this] { touchChangeServerAction(); });
    engine::Sprite* aboutPlate = addSprite(*this, "systeminfoback.png", kAboutPlateAt);
    addSprite(*aboutPlate, "gs.png", kPlateCaptionAt)->setAnchor(engine::anchors::kLeft);
    about = addButton(*aboutPlate, "btnabout.png", kPlateButtonAt, [this] { touchAboutAction(); });
    close = addButton(*this, "btnclose.png", kCloseButtonAt, [this] { touchBackAction(); });
    close->setTag(kCloseButtonTag);
    return true;
}

// The new state is read from the switch itself, since the callbacks drop the value they are given.
// A switch that is neither of the two changes nothing.
void UISystem::valueChanged(engine::Switch& changed) {
    if (&changed == music)
        changeMusic(changed.isOn());
    else if (&changed == effect)
        changeEffect(changed.isOn());
}

void UISystem::touchChangeServerAction() {
    NetGetServerList();
}

void UISystem::touchAboutAction() {}

void UISystem::touchBackAction() {
    ui::removeUI(UITYPE_SYSTEM);
}
