// Leaving the result page: what hands the board back, and the defeat page's three shortcuts, each of
// which opens its page first and then leaves the same way.

#include "Config/MapInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Fight/FightEnd.h"
#include "Fight/FightLinks.h"
#include "Game/GameData.h"
#include "Net/Senders/Mission.h"
#include "Scene/UILayer/MapUILayer/BingShuUPLayer.h"
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Widget/UIManager.h"
#include "engine/controls/Button.h"

void FightEnd::closeing() {
    UIManager& ui = *UIManager::Instance();
    // The page may go with this; what follows uses only the shared services.
    ui.removeUI(UITYPE_FIGHT_END);
    GameData& data = *GameData::Instance();
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(data.mapId);
    if (map)
        playMusic(formatTextWithin(kStoredTextLimit, "res/music/%s.mp3", map->music));
    if (data.newMapPassed) {
        if (const MapInfo* next = map ? MapInfoManager::Instance()->FindMapInfo(map->nextMap) : nullptr)
            ui.addMsgLayer(MSGBOX_CHANGE_MAP, boardSceneNode(), formatText(uiText("passmap"), next->name));
        data.newMapPassed = false;
    }
    if (data.fightFlags.endMoveOnClose) {
        endPawnMove();
        data.fightFlags.endMoveOnClose = false;
    }
    if (ui.getLayer(UITYPE_PVP))
        NetGetMyPvpInfo();
}

void FightEnd::touchUpHero() {
    UIManager& ui = *UIManager::Instance();
    ui.createUI(UITYPE_BINGSHU_UP, boardSceneNode());
    // The hall opens on its formations; its training tab is pressed as a player would.
    if (auto* hall = ui.layer<BingShuUPLayer>(UITYPE_BINGSHU_UP);
        hall && hall->getTopButton(BingShuUPLayer::kTrainingTabTag))
        hall->touchSelectMenuButtonAction(BingShuUPLayer::kTrainingTabTag);
    closeing();
}

void FightEnd::touchUpQueue() {
    UIManager::Instance()->createUI(UITYPE_BINGSHU_UP, boardSceneNode());
    closeing();
}

void FightEnd::touchIntensify() {
    // The menu bar opens the strengthening page; without the bar, or its entry, only the closing runs.
    if (auto* menu = UIManager::Instance()->layer<SysMenuLayer>(UITYPE_SYS_MENU))
        if (const engine::Button* entry = menu->getQianghuaButton())
            menu->touchUpAction(entry->tag());
    if (auto* page = UIManager::Instance()->layer<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST))
        page->NewPlayhelpSet();
    closeing();
}
