// The services of the board's buildings: the hospital's cure, the drill ground's drill and paid
// training, and moving hero points into a hero (the art-of-war hall's training). The counters a service
// uses up travel as user-info pushes, the costs as base-value pushes, then the reply.

#include "practice/Changes.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/World.h"

#include "Config/HeroInfoManager.h"
#include "Config/LvlExpInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Game/Rules/HeroGrowth.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

/// What one cure restores, as the hospital page says.
constexpr uint32_t kMovePointsPerCure = 5;
// At level 10 a cure costs 70 gold.
constexpr int32_t kCureGoldPerLevel = 7;
/// The drill ground's own refusals, which the client names itself.
constexpr auto kNoDrillsLeft = static_cast<ResultCode>(3002);
constexpr auto kNoDrillGold = static_cast<ResultCode>(5000);
/// The paid drill costs this much money and fills the hero points up to what the level holds.
constexpr int32_t kPaidDrillPrice = 1;
constexpr int32_t kSoulsPerLevel = 200;
constexpr int32_t kSoulsBase = 2000;

// Arrives in the request's amount field; train refuses any other value.
enum class TrainingMode : uint8_t { HeroPoints = 0, Money = 1 };

// The sum is capped at the maximum. A player with 2 points gets 7 if the cap allows.
void restoreMovePoints(Context& context) {
    const uint32_t points = context.player().value(UserInfoType::MovePoints);
    setInfo(context, UserInfoType::MovePoints, std::min(points + kMovePointsPerCure, kMaxMovePoints));
}

// A hero the player lacks, or one at full health, is passed over without a refusal, so the cure
// around it still goes on.
void heal(Context& context, int32_t heroId) {
    Msg_PlayerHeroInfo* hero = context.player().hero(heroId);
    if (!hero || hero->health >= Msg_PlayerHeroInfo::kFullHealth)
        return;
    hero->health = Msg_PlayerHeroInfo::kFullHealth;
    context.save();
    pushHero(context, *hero, UpdateType::Update);
}

// Every refusal comes before the first change, so a refused cure costs nothing. Full move points
// refuse both kinds of cure, whatever the heroes' health.
void cure(Context& context, const Client2WorldCureHero& request) {
    PlayerState& player = context.player();
    if (!standsOn(context, MapBlockType::Hospital))
        return context.refuse(Refusal::BadTarget);
    if (player.value(UserInfoType::MovePoints) >= kMaxMovePoints)
        return context.refuse(Refusal::Failed);
    if (request.event == static_cast<uint8_t>(ClientEventType::Paid)) {
        const uint32_t paid = player.value(UserInfoType::HospitalPaid);
        // The price rises with each paid cure on the counter: the first costs 1 money, the third
        // 3.
        const auto price = static_cast<int32_t>(paid + 1);
        if (player.base.money < price)
            return context.refuse(Refusal::NoMoney);
        changeBase(context, BaseProperty::Money, -price);
        setInfo(context, UserInfoType::HospitalPaid, paid + 1);
        // Loops over a copy, so the list being walked stays fixed while heal changes the player's
        // own heroes.
        for (const Msg_PlayerHeroInfo& hero : std::vector(player.heroes))
            heal(context, hero.heroId); // the paid rest names no hero and rests them all
    } else {
        const uint32_t left = player.value(UserInfoType::HospitalLeft);
        const int32_t price = player.base.level * kCureGoldPerLevel;
        // Zero is refused here, so the unsigned count cannot wrap when one is taken off below.
        if (left == 0)
            return context.refuse(Refusal::NoneLeft);
        if (player.base.gold < price)
            return context.refuse(Refusal::NoGold);
        changeBase(context, BaseProperty::Gold, -price);
        setInfo(context, UserInfoType::HospitalLeft, left - 1);
        setInfo(context, UserInfoType::HospitalUsed, player.value(UserInfoType::HospitalUsed) + 1);
        heal(context, request.heroId);
    }
    // Both kinds of cure end here: the move points are restored, and the reply follows the pushes.
    restoreMovePoints(context);
    context.send(World2ClientCureHeroResult{ResultCode::Success});
}

// The map sets the price in gold, and the player's collectTroops value sets how many troops are
// gained. A map without a configuration row is refused like a wrong square.
void drill(Context& context) {
    PlayerState& player = context.player();
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(player.mapId);
    if (!map || !standsOn(context, MapBlockType::DrillGround))
        return context.refuse(Refusal::BadTarget);
    const uint32_t left = player.value(UserInfoType::TrainingsLeft);
    if (left == 0)
        return sendRefusal(context.link, context.request, kNoDrillsLeft);
    // Gold equal to the price is enough and leaves 0.
    if (player.base.gold < map->drillGold)
        return sendRefusal(context.link, context.request, kNoDrillGold);
    changeBase(context, BaseProperty::Gold, -map->drillGold);
    changeBase(context, BaseProperty::Troops, player.ex.collectTroops);
    setInfo(context, UserInfoType::TrainingsLeft, left - 1);
    setInfo(context, UserInfoType::TrainingsUsed, player.value(UserInfoType::TrainingsUsed) + 1);
    missionEvent(context, Goal::Drills);
    context.send(World2ClientDratResult{ResultCode::Success});
}

void paidDrill(Context& context) {
    PlayerState& player = context.player();
    // Level 10 gives a cap of 4000, so a player with 1500 hero points gains 2500 for the same
    // fixed price as one who lacks a single point.
    const int32_t cap = player.base.level * kSoulsPerLevel + kSoulsBase;
    if (player.base.money < kPaidDrillPrice)
        return context.refuse(Refusal::NoMoney);
    // Refusing at the cap and above it keeps the amount added below positive.
    if (player.base.heroPoints >= cap)
        return context.refuse(Refusal::MaxLevel);
    changeBase(context, BaseProperty::Money, -kPaidDrillPrice);
    changeBase(context, BaseProperty::HeroPoints, cap - player.base.heroPoints);
    context.send(World2ClientTrainResult{ResultCode::Success});
}

/// One level more for a hero below the player's level: for its hero points, or for money.
void train(Context& context, const Client2WorldExpCacheHero& request) {
    PlayerState& player = context.player();
    Msg_PlayerHeroInfo* hero = player.hero(request.heroId);
    const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(request.heroId);
    // The hero must be owned and must also have a configuration row, since the price in hero
    // points is worked out from that row.
    if (!hero || !row)
        return context.refuse(Refusal::NoHero);
    // Equal levels are refused too, so training can bring a hero up to the player's level but
    // never past it.
    if (hero->level >= player.base.level)
        return context.refuse(Refusal::MaxLevel);
    switch (static_cast<TrainingMode>(request.amount)) {
    case TrainingMode::HeroPoints: {
        // The price is looked up for the level the hero has now, before the rise.
        const LvlExpInfo* level = LvlExpInfoManager::Instance()->FindLvlExpInfo(hero->level);
        if (!level)
            return context.refuse(Refusal::MaxLevel);
        const int32_t souls = soulsNeeded(*row, level->heroSoul);
        if (player.base.heroPoints < souls)
            return context.refuse(Refusal::Failed);
        changeBase(context, BaseProperty::HeroPoints, -souls);
        break;
    }
    case TrainingMode::Money: {
        // Paid training has its own counter, apart from the hospital's; with two paid uses on it
        // the next costs 3 money.
        const uint32_t paid = player.value(UserInfoType::PaidUses);
        const auto price = static_cast<int32_t>(paid + 1);
        if (player.base.money < price)
            return context.refuse(Refusal::NoMoney);
        changeBase(context, BaseProperty::Money, -price);
        setInfo(context, UserInfoType::PaidUses, paid + 1);
        break;
    }
    // Nothing has been charged yet at this point, so an unknown mode leaves the player unchanged.
    default: return context.refuse(Refusal::BadRequest);
    }
    // The level goes up first, so that fullSoldiers is given the hero at its new level. Each
    // successful call adds exactly one level.
    ++hero->level;
    hero->soldiers = fullSoldiers(player, *hero);
    missionEvent(context, Goal::Trainings);
    missionEvent(context, Goal::HeroLevels);
    // The level and soldiers were written straight into the hero, so the save is asked for here,
    // as in heal.
    context.save();
    pushHero(context, *hero, UpdateType::Update);
    context.send(World2ClientExpCacheHeroResult{ResultCode::Success});
}

} // namespace

// The lambdas drop requests whose fields the rule does not use; the body is still read and checked
// before they run.
void addServiceRules(Handlers& handlers) {
    handlers.on<Client2WorldCureHero>(Where::Player, cure);
    handlers.on<Client2WorldDrat>(Where::Player, [](Context& context, const auto&) { drill(context); });
    handlers.on<Client2WorldTrain>(Where::Player, [](Context& context, const auto&) { paidDrill(context); });
    handlers.on<Client2WorldExpCacheHero>(Where::Player, train);
}

} // namespace practice
