/*
 * Finds the player's current server in the shared game data and applies the sound and tip switches
 * to the game object. The change functions compare with the stored value first, so repeating a
 * setting does nothing.
 */
#include "Scene/UILayer/SysUILayer/ServerSettings.h"

#include "Config/MapInfoManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"

#include <fmt/format.h>

ServerSearch findCurrentServer() {
    const GameData& data = *GameData::Instance();
    ServerSearch found;
    for (int index = 0; index < data.serverNum; ++index) {
        if (index >= static_cast<int>(data.serverList.size())) {
            // Reached when the count exceeds the list: with a count of 5 and 3 entries, index 3
            // stops the search before reading past the end.
            found.listTooShort = true;
            return found;
        }
        const protocol::Msg_ServerListInfo& entry = data.serverList[static_cast<size_t>(index)];
        if (entry.serverId == data.serverId) {
            found.index = index;
            // Points into the shared list, so it is valid only until that list is changed.
            found.server = &entry;
            return found;
        }
    }
    return found;
}

void changeMusic(bool on) {
    GameMain& game = *GameMain::Instance();
    // Without this return, setting "on" twice would restart the track.
    if (on == game.getBackMusic())
        return;
    game.setBackMusic(on);
    if (!on)
        return;
    if (const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(GameData::Instance()->mapId))
        game.playerBackGroundMusic(fmt::format("res/music/{}.mp3", map->music), true);
}

void changeEffect(bool on) {
    GameMain& game = *GameMain::Instance();
    if (on != game.getEffect())
        game.setEffect(on);
}

void changeMoneyTip(bool on) {
    GameMain& game = *GameMain::Instance();
    if (on != game.getMoneyTip())
        game.setMoneyTip(on);
}
