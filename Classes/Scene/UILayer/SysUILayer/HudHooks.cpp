/*
 * Fills the board's callbacks with functions that look up their layer at the moment of the call.
 * No layer pointer is kept, so a layer may come and go between calls; while it is absent the call
 * does nothing, or gives null for the card button. The targeting callbacks all go to the one
 * object behind cardTargeting().
 */
#include "Scene/UILayer/SysUILayer/HudHooks.h"

#include "Game/GameData.h"
#include "Scene/Board/BoardHooks.h"
#include "Scene/UILayer/MapUILayer/CardTargeting.h"
#include "Scene/UILayer/SysUILayer/SysCardLayer.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Widget/UIManager.h"
#include "engine/controls/Button.h"

namespace {

SysInfoLayer* statusPanel() {
    return UIManager::Instance()->layer<SysInfoLayer>(UITYPE_SYS_INFO);
}

} // namespace

void connectHeadsUpDisplay(BoardHooks& hooks) {
    hooks.statusPopUp = [](int counter) {
        if (SysInfoLayer* panel = statusPanel())
            panel->updateInfo(counter);
    };
    hooks.statusOpponents = [] {
        if (SysInfoLayer* panel = statusPanel())
            panel->updateNpcInfo();
    };
    hooks.statusRemoveOpponent = [] {
        if (SysInfoLayer* panel = statusPanel())
            panel->RemoveNpc(0);
    };
    hooks.cardButton = []() -> engine::Node* {
        auto* bar = UIManager::Instance()->layer<SysCardLayer>(UITYPE_SYS_CARD);
        return bar ? bar->getBtnCard() : nullptr;
    };
    hooks.boardEntered = [] { cardTargeting().reset(); };
    hooks.targetTapped = [](engine::Point tile) {
        CardTargeting& targeting = cardTargeting();
        // Taps outside targeting are dropped here; the others have their coordinates truncated to
        // whole tile numbers.
        if (targeting.isTargeting())
            targeting.CheckIsTouchPointExitClickVec(
                {static_cast<int32_t>(tile.x), static_cast<int32_t>(tile.y)});
    };
    hooks.targetConfirmed = [] { cardTargeting().InceptTouchLayerIsOK(); };
    hooks.targetCancelled = [] { cardTargeting().ReleaseInceptTouchLayer(); };
    // This handler is set on the shared GameData and not on `hooks`, and replaces the one set
    // there before.
    GameData::Instance()->menuStateChanged = [](eMenuTag tag, bool open) {
        UIManager& ui = *UIManager::Instance();
        // A card bar tag never falls through to the main menu, even when the bar is absent.
        if (tag >= kFirstCardBarTag) {
            if (auto* bar = ui.layer<SysCardLayer>(UITYPE_SYS_CARD))
                bar->resetUIOpen(tag, open);
        } else if (auto* menu = ui.layer<SysMenuLayer>(UITYPE_SYS_MENU)) {
            menu->resetUIOpen(tag, open);
        }
    };
}
