/*
 * Loads battles, then their points, and links each point to its battle by id. Battles must load
 * first, because a point whose battle is not found joins no list.
 */
#include "Config/BattleInfoManager.h"

bool BattleInfoManager::LoadBattleInfo(std::string_view path) {
    battleCount = 0;
    return battles.load(path, [this](const BattleInfo& battle) {
        if (battle.id != 0)
            ++battleCount;
    });
}

bool BattleInfoManager::LoadBattlePointInfo(std::string_view path) {
    // The load below appends, so without this a second load would list the points twice.
    for (const auto& [id, battle] : battles.all())
        battle->pointIds.clear();
    return points.load(path, [this](const BattlePointInfo& point) {
        if (BattleInfo* battle = battles.findToChange(point.battleId))
            battle->pointIds.push_back(point.id);
    });
}

int BattleInfoManager::getBattleNum(uint16_t id) const {
    const BattleInfo* battle = FindBattleInfo(id);
    return battle ? static_cast<int>(battle->pointIds.size()) : 0;
}
