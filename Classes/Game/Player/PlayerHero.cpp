/*
 * Keeps the heroes in service and those laid off in two maps by hero id, with two id lists derived
 * from them. The list replies refill a map and append to the owned ids; a push changes one entry,
 * rebuilds the owned ids from both maps and returns what the interface should redraw. The hospital
 * order is a snapshot that changes only when updateHospitalList runs. GetHeroProperty joins a
 * hero's record with the static tables and the equipment bag to work out the figures shown.
 */
#include "Game/Player/PlayerHero.h"

#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/SkillInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/PlayerItem.h"
#include "Game/Player/UpdateType.h"
#include "Game/Rules/HeroFigures.h"

#include <algorithm>
#include <array>

using namespace protocol;

namespace {

/// Hero pushes beyond the list changes: a mysterious general struck or was met.
enum class HeroMarker : uint16_t { Struck = 3, Met = 4 };
constexpr int32_t kStruckCode = -2;
constexpr int32_t kMetCode = -1;

/// Heroes that join in the story's course, without the secret-hero box.
constexpr std::array kStoryHeroes{2, 7};

/// A slot whose GUID is this or less holds nothing.
constexpr int64_t kEmptySlot = 1000;

bool isStoryHero(int32_t id) {
    return std::ranges::find(kStoryHeroes, id) != kStoryHeroes.end();
}

bool hasHeroRow(int32_t id) {
    return HeroInfoManager::Instance()->FindHeroInfo(id) != nullptr;
}

// The pointer leads into the map itself, so it must not be kept past a push that deletes the hero
// or a reply that refills the list.
template <class Map>
auto findValue(const Map& map, int32_t id) -> const typename Map::mapped_type* {
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
int indexOf(const Map& map, int32_t id) {
    const auto found = map.find(id);
    // The position in id order, found by walking from the start: with ids 2, 7 and 11, id 11 gives
    // 2.
    return found == map.end() ? 0 : static_cast<int>(std::distance(map.begin(), found));
}

} // namespace

// The map is replaced, but ownedIds is only appended to, because the laid-off reply feeds the same
// list. Clearing it here would lose ids if that reply came first.
void PlayerHero::OnGetHeroList(const World2ClientGetHeroListResult& reply) {
    heroes.clear();
    for (const Msg_PlayerHeroInfo& hero : reply.heroes) {
        ownedIds.push_back(hero.heroId);
        heroes.try_emplace(hero.heroId, hero);
    }
}

void PlayerHero::OnGetLaidoffHeroList(const World2ClientGetLaidoffHeroListResult& reply) {
    laidoffHeroes.clear();
    for (const Msg_PlayerLaidoffHeroInfo& hero : reply.heroes) {
        ownedIds.push_back(hero.heroId);
        laidoffHeroes.try_emplace(hero.heroId, hero);
    }
}

// Stores the change and decides what to show. lastHeroId is set for every push, also for the
// markers that leave the list alone, whereas the laid-off variant sets it only when it announces a
// hero.
HeroChangeNotice PlayerHero::OnUpdateHeroInfoResult(const World2ClientUpdateHeroInfoResult& push,
                                                    bool boardBuilt) {
    const Msg_PlayerHeroInfo& hero = push.hero;
    GameData& data = *GameData::Instance();
    data.lastHeroId = hero.heroId;
    HeroChangeNotice notice;
    // The labels come from two enums, UpdateType and HeroMarker, so their numbers must not
    // overlap.
    switch (push.change) {
    case static_cast<uint16_t>(UpdateType::Add):
        applyUpdate(heroes, push.change, hero.heroId, hero);
        // A hero without a table row is stored but not announced: the notice goes back empty.
        if (!hasHeroRow(hero.heroId))
            return notice;
        // An id still among the laid-off heroes is one returning to service, not a new one. This
        // relies on its removal there arriving after this push.
        if (boardBuilt && !laidoffHeroes.contains(hero.heroId) && !isStoryHero(hero.heroId))
            notice.secretHero = hero.heroId;
        break;
    case static_cast<uint16_t>(UpdateType::Delete):
        applyUpdate(heroes, push.change, hero.heroId, hero);
        break;
    case static_cast<uint16_t>(UpdateType::Update):
        applyUpdate(heroes, push.change, hero.heroId, hero);
        notice.refreshHeroPages = true;
        break;
    case static_cast<uint16_t>(HeroMarker::Struck): data.heroUpdateCode = kStruckCode; break;
    case static_cast<uint16_t>(HeroMarker::Met): data.heroUpdateCode = kMetCode; break;
    default: break;
    }
    setAllHeroList();
    notice.refreshPlayerPage = true;
    return notice;
}

HeroChangeNotice
PlayerHero::OnUpdateLaidoffHeroInfoResult(const World2ClientUpdateLaidoffHeroInfoResult& push,
                                          bool boardBuilt) {
    const Msg_PlayerLaidoffHeroInfo& hero = push.hero;
    HeroChangeNotice notice;
    switch (push.change) {
    case static_cast<uint16_t>(UpdateType::Add):
        applyUpdate(laidoffHeroes, push.change, hero.heroId, hero);
        if (!hasHeroRow(hero.heroId))
            return notice;
        // The mirror of the check for heroes in service: an id still in `heroes` is being laid off
        // and is not shown as new.
        if (boardBuilt && !heroes.contains(hero.heroId) && !isStoryHero(hero.heroId)) {
            GameData::Instance()->lastHeroId = hero.heroId;
            notice.secretHero = hero.heroId;
        }
        break;
    case static_cast<uint16_t>(UpdateType::Delete):
    case static_cast<uint16_t>(UpdateType::Update):
        applyUpdate(laidoffHeroes, push.change, hero.heroId, hero);
        break;
    default: break;
    }
    setAllHeroList();
    notice.refreshPlayerPage = true;
    return notice;
}

// Ids in service come first, then the laid-off ones, each group ascending: 3 and 9 in service with
// 5 laid off give 3, 9, 5. An id in both maps appears twice and counts twice in
// getPlayerHeroListNum.
void PlayerHero::setAllHeroList() {
    ownedIds.clear();
    for (const auto& [id, hero] : heroes)
        ownedIds.push_back(id);
    for (const auto& [id, hero] : laidoffHeroes)
        ownedIds.push_back(id);
}

// Two passes over the map keep id order inside each group: if 2 and 4 are hurt while 1 and 3 are
// healthy, the list is 2, 4, 1, 3.
void PlayerHero::updateHospitalList() {
    hospitalIds.clear();
    for (const auto& [id, hero] : heroes)
        if (hero.health < Msg_PlayerHeroInfo::kFullHealth)
            hospitalIds.push_back(id);
    for (const auto& [id, hero] : heroes)
        if (hero.health == Msg_PlayerHeroInfo::kFullHealth)
            hospitalIds.push_back(id);
}

const Msg_PlayerHeroInfo* PlayerHero::FindHeroInfo(int32_t id) const {
    return findValue(heroes, id);
}

const Msg_PlayerHeroInfo* PlayerHero::FindHeroInfoForIndex(int index) const {
    // The empty test is needed on its own: a negative index passes the range test and is raised to
    // 0, which would read past the end of an empty map.
    if (heroes.empty() || index >= getHeroListNum())
        return nullptr;
    return &std::next(heroes.begin(), std::max(index, 0))->second;
}

int PlayerHero::FindHeroInfoReturnIndex(int32_t id) const {
    return indexOf(heroes, id);
}

const Msg_PlayerLaidoffHeroInfo* PlayerHero::FindLaidoffHeroInfo(int32_t id) const {
    return findValue(laidoffHeroes, id);
}

const Msg_PlayerLaidoffHeroInfo* PlayerHero::FindLaidoffHeroInfoForIndex(int index) const {
    // A negative index is refused here, not taken as the first hero.
    if (index < 0 || index >= getLaidoHeroListNum())
        return nullptr;
    return &std::next(laidoffHeroes.begin(), index)->second;
}

int PlayerHero::FindLaidoffHeroInfoReturnIndex(int32_t id) const {
    return indexOf(laidoffHeroes, id);
}

int32_t PlayerHero::FindPlayerHeroInfoBaseID(int32_t id) const {
    return std::ranges::find(ownedIds, id) != ownedIds.end() ? id : -1;
}

// The ids date from the last updateHospitalList, so a hero may have left since; look the id up
// again before using it.
int32_t PlayerHero::FindHospitalForIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(hospitalIds.size()))
        return 0;
    return hospitalIds[static_cast<size_t>(index)];
}

// Builds the figures anew at each call, so nothing has to be kept in step when equipment or level
// changes.
std::optional<HeroProperty> PlayerHero::GetHeroProperty(int32_t id) const {
    const Msg_PlayerHeroInfo* hero = FindHeroInfo(id);
    if (!hero)
        return std::nullopt;
    const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(id);
    if (!row)
        return std::nullopt;

    std::vector<WornPiece> worn;
    for (const int64_t guid : hero->equipment) {
        if (guid <= kEmptySlot)
            continue;
        // A worn piece that cannot be resolved gives no result at all, rather than figures that
        // leave its share out.
        const Msg_PlayerItemInfo* piece = items.FindItemByGuid(ItemPacketType::Equipment, guid);
        if (!piece)
            return std::nullopt;
        const BaseItemInfo* pieceRow = ItemInfoManager::Instance()->FindItemInfo(piece->baseId);
        if (!pieceRow)
            return std::nullopt;
        worn.push_back({piece->baseId, pieceRow, piece->level});
    }
    std::vector<const SkillInfo*> skills;
    // An unknown skill id ends the list but not the calculation: the skills before it count, those
    // after it do not.
    for (const int32_t skillId : row->skills) {
        const SkillInfo* skill = SkillInfoManager::Instance()->FindSkillInfo(skillId);
        if (!skill)
            break;
        skills.push_back(skill);
    }

    // Only force, armor, wit and insight are computed; the other fields are copied from the hero's
    // record.
    const HeroFigures figures = heroFigures(*row, hero->level, worn, skills);
    return HeroProperty{
        .level = hero->level,
        .force = figures.force,
        .armor = figures.armor,
        .wit = figures.wit,
        .insight = figures.insight,
        .soldiers = hero->soldiers,
        .health = hero->health,
        .value = hero->value,
    };
}
