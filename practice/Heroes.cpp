// The line-up and the reserve: a hero goes into service or out of it, added to its new list before it
// leaves the old one. While the tutorial runs, its hero stays the first of the line-up.

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/Tutorial.h"

#include "Config/MapInfoManager.h"
#include "Config/RefreshInfoManager.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

/// A formation holds five heroes at most, and so does the line-up.
constexpr std::size_t kMostInService = 5;

void intoService(Context& context, const Client2WorldWordHero& request) {
    PlayerState& player = context.player();
    if (player.hero(request.heroId))
        return context.send(World2ClientWordHeroResult{ResultCode::Success}); // sent twice
    const auto waiting =
        std::ranges::find(player.reserve, request.heroId, &Msg_PlayerLaidoffHeroInfo::heroId);
    if (waiting == player.reserve.end())
        return context.refuse(Refusal::NoHero);
    if (player.heroes.size() >= kMostInService)
        return context.refuse(Refusal::TeamFull);
    if (inTutorial(player) && request.heroId < kTutorialHero)
        return context.refuse(Refusal::BadTarget);
    // The last place of the line-up has a price, which the hero page asks the player to confirm.
    const bool lastPlace = player.heroes.size() + 1 == kMostInService;
    const auto price = static_cast<int32_t>(player.value(UserInfoType::ManagerGoldPrice));
    if (lastPlace && player.base.gold < price)
        return context.refuse(Refusal::NoGold);
    if (lastPlace)
        changeBase(context, BaseProperty::Gold, -price);
    Msg_PlayerHeroInfo hero;
    hero.heroId = waiting->heroId;
    hero.level = waiting->level;
    hero.value = waiting->value;
    hero.health = waiting->health;
    hero.soldiers = fullSoldiers(player, hero);
    const Msg_PlayerLaidoffHeroInfo leaving = *waiting;
    player.heroes.push_back(hero);
    pushHero(context, hero, UpdateType::Add);
    std::erase_if(player.reserve, [&](const auto& other) { return other.heroId == leaving.heroId; });
    pushReserveHero(context, leaving, UpdateType::Delete);
    context.send(World2ClientWordHeroResult{ResultCode::Success});
}

void outOfService(Context& context, const Client2WorldLaidoffHero& request) {
    PlayerState& player = context.player();
    Msg_PlayerHeroInfo* hero = player.hero(request.heroId);
    if (!hero) {
        const bool waiting = std::ranges::any_of(
            player.reserve, [&](const auto& other) { return other.heroId == request.heroId; });
        if (waiting)
            return context.send(World2ClientLaidoffHeroResult{ResultCode::Success}); // sent twice
        return context.refuse(Refusal::NoHero);
    }
    if (player.heroes.size() == 1 || (inTutorial(player) && request.heroId == kTutorialHero))
        return context.refuse(Refusal::HeroBusy);
    // What it wears goes back into the bag, and its places in the formations are freed.
    for (int64_t& guid : hero->equipment) {
        if (Msg_PlayerItemInfo* piece = player.item(ItemPacketType::Equipment, guid)) {
            piece->heroId = 0;
            pushItem(context, ItemPacketType::Equipment, *piece, UpdateType::Update, ItemReason::Silent);
        }
        guid = 0;
    }
    for (Msg_PlayerQueueHeroInfo& queue : player.queues) {
        if (std::ranges::find(queue.heroIds, request.heroId) == queue.heroIds.end())
            continue;
        std::ranges::replace(queue.heroIds, request.heroId, 0);
        context.send(World2ClientUpdateQueueInfoResult{static_cast<uint16_t>(UpdateType::Update),
                                                       player.selectedQueue, queue});
    }
    const Msg_PlayerLaidoffHeroInfo waiting{hero->heroId, hero->level, hero->value, hero->health};
    const Msg_PlayerHeroInfo leaving = *hero;
    player.reserve.push_back(waiting);
    pushReserveHero(context, waiting, UpdateType::Add);
    std::erase_if(player.heroes, [&](const auto& other) { return other.heroId == leaving.heroId; });
    pushHero(context, leaving, UpdateType::Delete);
    context.send(World2ClientLaidoffHeroResult{ResultCode::Success});
}

} // namespace

void addHeroRules(Handlers& handlers) {
    handlers.on<Client2WorldWordHero>(Where::Player, intoService);
    handlers.on<Client2WorldLaidoffHero>(Where::Player, outOfService);
    // No page asks; the answer lists the heroes of the map's tavern, and the client reads none of it.
    handlers.on<Client2WorldGetRecruitHeroInfo>(Where::Player, [](Context& context, const auto&) {
        World2ClientGetRecruitHeroInfoResult reply;
        const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(context.player().mapId);
        if (const RefreshInfo* stock =
                map ? RefreshInfoManager::Instance()->FindRefreshInfo(map->refreshId) : nullptr)
            for (int32_t hero : stock->heroes)
                if (hero != 0)
                    reply.heroIds.push_back(hero);
        context.send(reply);
    });
}

} // namespace practice
