// Leaving the result page: what hands the board back, and the defeat page's three shortcuts, each of
// which opens its page first and then leaves the same way.

#include "Config/MapInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Fight/FightEnd.h"
#include "Fight/FightLinks.h"
#include "Game/GameData.h"
#include "Net/Senders/Mission.h"
#include "Widget/UIManager.h"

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
    UIManager::Instance()->createUI(UITYPE_BINGSHU_UP, boardSceneNode());
    showHallTraining();
    closeing();
}

void FightEnd::touchUpQueue() {
    UIManager::Instance()->createUI(UITYPE_BINGSHU_UP, boardSceneNode());
    closeing();
}

void FightEnd::touchIntensify() {
    openStrengthening();
    closeing();
}
