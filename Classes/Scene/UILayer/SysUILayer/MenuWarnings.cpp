/*
 * Decides whether the menu should warn the player that something lags behind their level or that a
 * mission is done. Nothing is stored: each call reads the player's current data afresh. The two
 * level warnings look at the selected formation alone and are off when there is none. Levels are
 * compared strictly, so being equal to the player's level raises no warning.
 */
#include "Scene/UILayer/SysUILayer/MenuWarnings.h"

#include "Config/TechnologyInfoManager.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerMissionInfo.h"

#include <algorithm>

namespace menu {

namespace {

const protocol::Msg_PlayerQueueHeroInfo* selectedFormation() {
    const Player& player = *Player::Instance();
    return player.getQueueInfo(player.getQueueSelectID());
}

int playerLevel() {
    return Player::Instance()->getPlayerBaseInfo().level;
}

/// The level of the first construction technology the player has learnt; 0 when none.
int constructionLevel() {
    const TechnologyInfoManager& table = *TechnologyInfoManager::Instance();
    for (int index = 0; index < table.getTechnologyLength(); ++index) {
        const TechnologyInfo* row = table.FindTechnologyInfoForIndex(index);
        if (!row || row->kind != static_cast<int32_t>(TechnologyInfo::Kind::Construction))
            continue;
        // The search ends at the first learnt row in table order, so the level of a later
        // construction technology is not looked at.
        if (const auto* learnt = Player::Instance()->getTechnologyInfo(static_cast<uint8_t>(row->id)))
            return learnt->level;
    }
    return 0;
}

/// Calls `visit` with each hero of the formation that the player has.
template <class Visit>
void forEachFormationHero(const protocol::Msg_PlayerQueueHeroInfo& formation, Visit visit) {
    const PlayerHero& heroes = *Player::Instance()->getPlayerHeroList();
    // Empty slots and ids missing from the player's hero list are skipped, so `visit` may not be
    // called at all.
    for (int32_t id : formation.heroIds)
        if (id > 0)
            if (const auto* hero = heroes.FindHeroInfo(id))
                visit(*hero);
}

} // namespace

bool artOfWarWarning() {
    const auto* formation = selectedFormation();
    if (!formation)
        return false;
    const int level = playerLevel();
    bool heroBelow = false;
    forEachFormationHero(*formation, [&](const protocol::Msg_PlayerHeroInfo& hero) {
        heroBelow = heroBelow || hero.level < level;
    });
    // Any one of the three is enough: at player level 30, a formation and heroes at 30 still warn
    // if construction is at 29. With no construction technology learnt its level counts as 0.
    return formation->level < level || heroBelow || constructionLevel() < level;
}

bool strengthenWarning() {
    const auto* formation = selectedFormation();
    if (!formation)
        return false;
    const int level = playerLevel();
    const ItemBag& equipment =
        Player::Instance()->getPlayerItemList()->getItemListForType(protocol::ItemPacketType::Equipment);
    bool below = false;
    forEachFormationHero(*formation, [&](const protocol::Msg_PlayerHeroInfo& hero) {
        for (int64_t guid : hero.equipment)
            if (const auto piece = equipment.find(guid); piece != equipment.end())
                below = below || piece->second.level < level;
    });
    return below;
}

bool missionWarning() {
    const PlayerMissionInfo& missions = *PlayerMissionInfo::Instance();
    // Both ends of the type range are included, so main missions count too; the first finished
    // mission ends the search.
    for (int type = PlayerMissionInfo::kFirstType; type <= PlayerMissionInfo::kMainType; ++type)
        for (int index = 0; index < missions.GetMissionCountForType(type); ++index)
            if (const strMissionInfo* mission = missions.FindMissionInfoForIndex(type, index);
                mission && mission->done)
                return true;
    return false;
}

} // namespace menu
