// The system tab of the player page: the music, sound and money-confirmation switches, the current server
// with the button that starts a change of server, and the about button.

#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"

#include "Game/GameMain.h"
#include "Net/Senders/Login.h"
#include "Scene/UILayer/Common/SettingsRow.h"
#include "Scene/UILayer/SysUILayer/ServerSettings.h"
#include "engine/controls/Switch.h"
#include "engine/render/Sprite.h"

namespace {

constexpr engine::Size kWoodSize{662, 338};
constexpr engine::Point kWoodAt{376, 194};
constexpr engine::Point kServerPlateAt{394, 180};
constexpr engine::Point kAboutPlateAt{394, 110};
// The caption, name and button offsets are measured within a plate, not the page, so both plates
// share the caption and button ones and their contents move along when a plate is moved.
constexpr engine::Point kPlateCaptionAt{24, 27};
constexpr engine::Point kServerNameAt{178, 27};
constexpr engine::Point kPlateButtonAt{422, 25};

} // namespace

// Builds the tab under contentNode and keeps the three switches in members, because valueChanged
// tells them apart by address. Each switch starts from the setting GameMain holds at that moment.
void SysPlayerLayer::pageType_SystemSet() {
    addPanel(*contentNode, "wood", kWoodSize, kWoodAt);
    const GameMain& game = *GameMain::Instance();
    // The callback captures this and reads the member when it runs, not when it is made, so music
    // has to be assigned before the first change is reported. The two rows below rely on the same
    // order.
    music = addSettingsRow(*contentNode, {.label = "systemmusic.png",
                                          .labelAt = {222, 310},
                                          .switchAt = {332, 310},
                                          .on = game.getBackMusic(),
                                          .changed = [this](bool) { valueChanged(*music); }});
    effect = addSettingsRow(*contentNode, {.label = "systemeffect.png",
                                           .labelAt = {460, 310},
                                           .switchAt = {570, 310},
                                           .on = game.getEffect(),
                                           .changed = [this](bool) { valueChanged(*effect); }});
    moneyTip = addSettingsRow(*contentNode, {.label = "moneyTip.png",
                                             .labelAt = {272, 250},
                                             .switchAt = {432, 250},
                                             .on = game.getMoneyTip(),
                                             .changed = [this](bool) { valueChanged(*moneyTip); }});
    engine::Sprite* serverPlate = addSprite(*contentNode, "systeminfoback.png", kServerPlateAt);
    engine::Sprite* aboutPlate = addSprite(*contentNode, "systeminfoback.png", kAboutPlateAt);
    addSprite(*serverPlate, "dq.png", kPlateCaptionAt)->setAnchor(engine::anchors::kLeft);
    const ServerSearch current = findCurrentServer();
    // The search may come back without a server; the name is then left blank instead of being read
    // through a null pointer.
    addLabel(*serverPlate, current.server ? current.server->name : std::string(), kServerNameAt, FONT_SIZE_24)
        ->setAnchor(engine::anchors::kLeft);
    addSprite(*aboutPlate, "gs.png", kPlateCaptionAt)->setAnchor(engine::anchors::kLeft);
    addButton(*serverPlate, "btnchangeserver.png", kPlateButtonAt, [this] { touchChangeServerAction(); });
    addButton(*aboutPlate, "btnabout.png", kPlateButtonAt, [this] { touchAboutAction(); });
}

// Routes a change to its setting by comparing addresses. A switch that is none of the three
// changes nothing, so a new row needs a branch here as well as a member.
void SysPlayerLayer::valueChanged(engine::Switch& changed) {
    if (&changed == music)
        changeMusic(changed.isOn());
    else if (&changed == effect)
        changeEffect(changed.isOn());
    else if (&changed == moneyTip)
        changeMoneyTip(changed.isOn());
}

// Sends the request for the server list and changes nothing on the page itself.
void SysPlayerLayer::touchChangeServerAction() {
    NetGetServerList();
}
