// Battle points: attacking one always gets the attack reply, refused or with the fight; a victory pays
// the team's spoils, keeps the point's stars, takes its city, and a map's boss passes the map and moves
// the player on. Fights are kept for replay.

#include "practice/Changes.h"
#include "practice/Fights.h"
#include "practice/Land.h"
#include "practice/Missions.h"
#include "practice/Ranking.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/World.h"

#include "Config/BattleInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MonTeamManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

/// The drops of an attack, as the result page reads them.
enum class Drop : uint8_t { Gold = 0, Item = 2, Hero = 3, Souls = 4 };

constexpr int32_t kGoldPerLevel = 100;
constexpr int32_t kExpPerLevel = 40;
constexpr int32_t kSoulsPerLevel = 30;

bool ownsHero(const PlayerState& player, int32_t heroId) {
    return std::ranges::any_of(player.heroes, [heroId](const auto& hero) { return hero.heroId == heroId; }) ||
           std::ranges::any_of(player.reserve, [heroId](const auto& hero) { return hero.heroId == heroId; });
}

/// Whether the player may attack a point: one of the battle of its map or of a map it passed, or the
/// city its pawn stands on.
/// More maps than the campaign has: a road of required maps never runs longer.
constexpr int kLongestRoad = 64;

bool mayAttack(Context& context, const BattlePointInfo& point) {
    const PlayerState& player = context.player();
    if (context.session().landingBattlePoint == point.id)
        return true;
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(player.mapId);
    if (map && map->battleId == point.battleId)
        return true;
    // The maps on the road to the player's own lie behind it, passed or not: the tutorial moves a new
    // player off the first map without its boss, and the battle list opens on that map's battle until
    // its points are won.
    for (int step = 0; map && map->requiredMap != 0 && step < kLongestRoad; ++step) {
        map = MapInfoManager::Instance()->FindMapInfo(map->requiredMap);
        if (map && map->battleId == point.battleId)
            return true;
    }
    return std::ranges::any_of(player.passedMaps, [&](const Msg_PassedMapInfo& passed) {
        const MapInfo* passedMap = MapInfoManager::Instance()->FindMapInfo(passed.mapId);
        return passedMap && passedMap->battleId == point.battleId;
    });
}

void recordWin(Context& context, uint16_t pointId, int16_t stars) {
    PlayerState& player = context.player();
    const auto found = std::ranges::find(player.battles, pointId, &Msg_PlayerBattle::battlePointId);
    const auto earned = static_cast<uint8_t>(std::max<int16_t>(stars, 0));
    if (found == player.battles.end()) {
        player.battles.push_back({pointId, earned});
        context.send(World2ClientUpdateBattlePointInfoResult{static_cast<uint16_t>(Update::Add),
                                                             player.battles.back()});
    } else if (earned > found->stars) {
        found->stars = earned;
        context.send(World2ClientUpdateBattlePointInfoResult{static_cast<uint16_t>(Update::Change), *found});
    }
    context.save();
}

/// The boss of a map has fallen: the map is passed and the player goes on to the next one. Only the
/// boss of the player's own map passes it: one of a map behind it, beaten again, passes nothing.
void passMap(Context& context, const BattlePointInfo& boss) {
    PlayerState& player = context.player();
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(player.mapId);
    if (!map || map->battleId != boss.battleId)
        return;
    if (player.hasPassed(player.mapId))
        return; // beaten again: the map was passed before, and the player stays
    player.passedMaps.push_back({player.mapId});
    context.send(World2ClientUpdatePassedMapInfo{static_cast<uint8_t>(Update::Add), {player.mapId}});
    missionEvent(context, Goal::Campaign, map->battleId);
    context.save();
    // Everyone on the server reads of it on the announcement bar.
    const World2ClientPromptUpdate line{static_cast<int16_t>(PromptType::BarLine), 0,
                                        fmt::format("{} has passed {}!", player.base.name, map->name)};
    for (Link* listener : context.server.playerLinks()) {
        listener->send(line);
        if (listener != &context.link)
            listener->flush();
    }
    if (map->nextMap != 0 && context.server.board(map->nextMap))
        moveToMap(context, map->nextMap);
}

void attackPoint(Context& context, int16_t target) {
    PlayerState& player = context.player();
    const BattlePointInfo* point =
        BattleInfoManager::Instance()->FindBattlePointInfo(static_cast<uint16_t>(target));
    const MonTeamInfo* team =
        point ? MonTeamManager::Instance()->FindMonTeamInfo(static_cast<uint16_t>(point->monTeamId))
              : nullptr;
    if (!point || !team || point->battleId == 0)
        return context.refuse(Refusal::BadTarget);
    if (!mayAttack(context, *point))
        return context.refuse(Refusal::MapLocked);
    if (const auto refusal = whyNoFight(player))
        return context.refuse(*refusal);
    FightResult fight =
        resolve(context.server.chance(), FightKind::BattlePoint, playerSide(player), teamSide(*team));
    takeLosses(context, fight);
    std::vector<Msg_FightDropInfo> drops;
    if (fight.won) {
        drops = winAgainst(context, *team);
        recordWin(context, point->id, fight.report.Stars);
        missionEvent(context, Goal::Battles);
        if (const Board* board = context.server.board(player.mapId))
            if (const auto city = board->cityOf(point->id))
                setOwner(context, board->landKey(*city), kPlayerCamp);
    }
    context.server.store().keepReport(context.accountId(), point->id, fight.report);
    if (fight.won && point->kind == BattlePointInfo::kBossKind)
        passMap(context, *point);
    context.send(World2ClientAttackBattlePointResult{ResultCode::Success, drops, fight.report});
}

} // namespace

std::vector<Msg_FightDropInfo> winAgainst(Context& context, const MonTeamInfo& team) {
    PlayerState& player = context.player();
    const int32_t level = std::max(1, team.level);
    std::vector<Msg_FightDropInfo> drops{{static_cast<uint8_t>(Drop::Gold), kGoldPerLevel * level},
                                         {static_cast<uint8_t>(Drop::Souls), kSoulsPerLevel * level}};
    changeBase(context, BaseProperty::Gold, kGoldPerLevel * level, Source::GoldQuiet);
    changeBase(context, BaseProperty::HeroPoints, kSoulsPerLevel * level, Source::SoulsQuiet);
    gainExp(context, kExpPerLevel * level, Source::ExpQuiet);
    for (int32_t item : team.dropItems) {
        if (item <= 0)
            continue;
        if (!addItem(context, item, 1, ItemReason::Quiet))
            keepInPack(context, item); // a full bag: the pack keeps it a while
        drops.push_back({static_cast<uint8_t>(Drop::Item), item});
    }
    if (team.dropHero > 0 && !ownsHero(player, team.dropHero) &&
        HeroInfoManager::Instance()->FindHeroInfo(team.dropHero)) {
        const Msg_PlayerLaidoffHeroInfo hero{team.dropHero, 1, 0, Msg_PlayerHeroInfo::kFullHealth};
        player.reserve.push_back(hero);
        pushReserveHero(context, hero, Update::Add);
        drops.push_back({static_cast<uint8_t>(Drop::Hero), team.dropHero});
    }
    missionEvent(context, Goal::Monster, team.id);
    return drops;
}

void addBattleRules(Handlers& handlers) {
    handlers.on<Client2WorldAttackBattlePoint>(Where::Player, [](Context& context, const auto& request) {
        switch (static_cast<FightType>(request.type)) {
        case FightType::BattlePoint: return attackPoint(context, request.target);
        case FightType::Pvp: return challenge(context, request.target);
        }
        context.refuse(Refusal::BadRequest);
    });

    handlers.on<Client2WorldGetFightReportByBattle>(Where::Player, [](Context& context, const auto& request) {
        const auto report =
            context.server.store().reportAt(context.accountId(), request.battlePointId, request.number);
        if (!report)
            return context.refuse(Refusal::NoReport);
        context.send(World2ClientGetFightReportResult{ResultCode::Success, *report});
    });

    handlers.on<Client2WorldGetFightReport>(Where::Player, [](Context& context, const auto& request) {
        const auto report = context.server.store().report(context.accountId(), request.guid);
        if (!report)
            return context.refuse(Refusal::NoReport);
        context.send(World2ClientGetFightReportResult{ResultCode::Success, *report});
    });
}

} // namespace practice
