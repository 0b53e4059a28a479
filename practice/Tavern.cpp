// The tavern: its refresh names three opponents for the drinking game, a play of the game wins renown
// for each bout won, and a hero of the tavern's offer joins for enough renown of its colour.

#include "practice/Changes.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/World.h"

#include "Config/HeroInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/RefreshInfoManager.h"

#include <algorithm>
#include <vector>

namespace practice {

namespace {

using namespace protocol;

enum class PayMode : int16_t { Free = 0, Money = 1, Gold = 2 };
/// What the refresh reply asks the client to do: open the tavern, or close the paid refresh's box.
enum class RefreshOutcome : uint8_t { OpenTavern = 0, CloseBox = 1 };

constexpr uint8_t kBoutWon = 1;
constexpr uint8_t kBoutLost = 0;
/// A free bout is won this often in a hundred; a paid play wins every bout.
constexpr int kFreeWinPercent = 60;
constexpr int kPercent = 100;
/// The renown a bout brings, more for each later opponent.
constexpr int32_t kRenownPerBout = 30;
/// Earlier maps' taverns join the offer from this map on, as the tavern page lists them.
constexpr int kFirstOfferMap = 3;

std::vector<int32_t> offeredAt(int mapId) {
    std::vector<int32_t> heroes;
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(mapId);
    const RefreshInfo* stock =
        map ? RefreshInfoManager::Instance()->FindRefreshInfo(map->refreshId) : nullptr;
    if (stock)
        for (const int32_t hero : stock->heroes)
            if (hero != 0)
                heroes.push_back(hero);
    return heroes;
}

bool owns(const PlayerState& player, int32_t heroId) {
    return std::ranges::find(player.heroes, heroId, &Msg_PlayerHeroInfo::heroId) != player.heroes.end() ||
           std::ranges::find(player.reserve, heroId, &Msg_PlayerLaidoffHeroInfo::heroId) !=
               player.reserve.end();
}

/// Whether the tavern of the player's map offers the hero: its own heroes or an earlier map's.
bool offers(const PlayerState& player, int32_t heroId) {
    const auto offeredOn = [heroId](int map) {
        const std::vector<int32_t> heroes = offeredAt(map);
        return std::ranges::find(heroes, heroId) != heroes.end();
    };
    if (offeredOn(player.mapId))
        return true;
    for (int map = player.mapId - 1; map >= kFirstOfferMap; --map)
        if (offeredOn(map))
            return true;
    return false;
}

BaseProperty renownOf(int32_t grade) {
    switch (static_cast<BaseHeroInfo::Grade>(grade)) {
    case BaseHeroInfo::Grade::Purple: return BaseProperty::RenownPurple;
    case BaseHeroInfo::Grade::Gold: return BaseProperty::RenownGold;
    default: return BaseProperty::RenownBlue;
    }
}

int32_t renownHeld(const PlayerState& player, int32_t grade) {
    switch (renownOf(grade)) {
    case BaseProperty::RenownPurple: return player.base.renownPurple;
    case BaseProperty::RenownGold: return player.base.renownGold;
    default: return player.base.renownBlue;
    }
}

void refresh(Context& context, const Client2WorldGetRefreshHeroInfo& request) {
    if (!standsOn(context, MapBlockType::Tavern))
        return context.refuse(Refusal::BadTarget);
    const std::vector<int32_t> heroes = offeredAt(context.player().mapId);
    if (heroes.empty())
        return context.refuse(Refusal::Failed);
    auto& opponents = context.session().tavernOpponents;
    for (int32_t& opponent : opponents)
        opponent =
            heroes[static_cast<size_t>(context.server.chance().below(static_cast<int>(heroes.size())))];
    const auto outcome = request.event == static_cast<uint8_t>(ClientEventType::Paid)
                             ? RefreshOutcome::CloseBox
                             : RefreshOutcome::OpenTavern;
    context.send(
        World2ClientGetRefreshHeroResult{ResultCode::Success, opponents, static_cast<uint8_t>(outcome)});
}

void drink(Context& context, const Client2WorldGuessToHero& request) {
    PlayerState& player = context.player();
    const auto& opponents = context.session().tavernOpponents;
    if (!standsOn(context, MapBlockType::Tavern) || opponents[0] == 0)
        return context.refuse(Refusal::BadTarget);
    const auto mode = static_cast<PayMode>(request.mode);
    switch (mode) {
    case PayMode::Free: {
        const uint32_t left = player.value(UserInfoType::TavernFreeDraws);
        if (left == 0)
            return context.refuse(Refusal::NoneLeft);
        setInfo(context, UserInfoType::TavernFreeDraws, left - 1);
        break;
    }
    case PayMode::Money: {
        const auto price = static_cast<int32_t>(player.value(UserInfoType::TavernMoneyPrice));
        if (player.base.money < price)
            return context.refuse(Refusal::NoMoney);
        changeBase(context, BaseProperty::Money, -price);
        break;
    }
    case PayMode::Gold: {
        const auto price = static_cast<int32_t>(player.value(UserInfoType::TavernGoldPrice));
        if (player.base.gold < price)
            return context.refuse(Refusal::NoGold);
        changeBase(context, BaseProperty::Gold, -price);
        break;
    }
    default: return context.refuse(Refusal::BadRequest);
    }
    World2ClientGuessToHeroResult reply{ResultCode::Success, {}};
    for (size_t bout = 0; bout < opponents.size(); ++bout) {
        const bool won = mode != PayMode::Free || context.server.chance().below(kPercent) < kFreeWinPercent;
        reply.outcome[bout] = won ? kBoutWon : kBoutLost;
        if (!won)
            break;
        const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(opponents[bout]);
        changeBase(context, renownOf(row ? row->grade : 0), kRenownPerBout * static_cast<int32_t>(bout + 1));
    }
    context.send(reply);
}

void enlist(Context& context, const Client2WorldEnlistHero& request) {
    PlayerState& player = context.player();
    const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(request.heroId);
    if (!row || !standsOn(context, MapBlockType::Tavern) || !offers(player, request.heroId))
        return context.refuse(Refusal::BadTarget);
    if (owns(player, request.heroId))
        return context.refuse(Refusal::Occupied);
    if (renownHeld(player, row->grade) <= row->renownCost)
        return context.refuse(Refusal::Failed);
    // A recruit waits in the reserve until the player puts it into the line-up.
    const Msg_PlayerLaidoffHeroInfo hero{request.heroId, 1, 0, Msg_PlayerHeroInfo::kFullHealth};
    player.reserve.push_back(hero);
    pushReserveHero(context, hero, UpdateType::Add);
    missionEvent(context, Goal::Recruits);
    context.send(World2ClientEnlistHeroResult{request.heroId, ResultCode::Success});
}

} // namespace

void addTavernRules(Handlers& handlers) {
    handlers.on<Client2WorldGetRefreshHeroInfo>(Where::Player, refresh);
    handlers.on<Client2WorldGuessToHero>(Where::Player, drink);
    handlers.on<Client2WorldEnlistHero>(Where::Player, enlist);
}

} // namespace practice
