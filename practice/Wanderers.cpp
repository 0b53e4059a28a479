// Thieves and mysterious generals: they come onto a map now and then, wander a few turns and leave. The
// player's pawn strikes one it stops beside: a thief gives up its loot, a general may join.

#include "practice/Changes.h"
#include "practice/Round.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/Tutorial.h"
#include "practice/World.h"

#include "Config/HeroInfoManager.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

// The first field of both wanderer pushes, telling the client whether the pawn comes or goes.
enum class Visit : uint8_t { Arrives = 1, Leaves = 2 };
/// How a wanderer leaves: with its leaving action, or only marked, for the player's strike.
enum class Leaving : uint8_t { Plays = 0, Marked = 2 };
/// The hero push kinds that tell the board how a general's strike ends.
enum class GeneralOutcome : uint16_t { Joins = 3, SlipsAway = 4 };

constexpr std::size_t kMostWanderers = 2;
constexpr int kArrivalOdds = 6; // one round in six
// An arrival draws 4 to 7 turns: the fewest plus 0 to 3 more. The last of them is spent on
// leaving, so a wanderer given 4 makes three moves.
constexpr int kFewestTurns = 4;
constexpr int kMoreTurns = 4;
constexpr int kFirstRecruitable = 1;
constexpr int kRecruitable = 68;
constexpr int kPicks = 8;
// Loot is the base plus a share for each map id: a thief struck on map 4 gives 150 + 4 * 50 = 350
// gold.
constexpr int32_t kLootBase = 150;
constexpr int32_t kLootPerMap = 50;
constexpr int32_t kStrikeExp = 20;
constexpr int32_t kGeneralSouls = 120;
constexpr int32_t kThiefRobs = 50;
constexpr int kFirstTemporaryCard = 21000;
constexpr int kTutorialMap = 2;

MapWandererInfo recordOf(const Wanderer& wanderer) {
    return {wanderer.camp, wanderer.heroId, {}, wanderer.square, wanderer.facing};
}

// Thieves and generals travel in separate messages of the same shape, so the kind picks the
// message and the rest is filled in alike.
void pushVisit(Context& context, const Wanderer& wanderer, Visit visit, Leaving leaving) {
    if (wanderer.kind == static_cast<uint8_t>(Wanderer::Kind::Thief))
        context.send(World2ClientUpdateMapThiefInfo{
            static_cast<uint8_t>(visit), static_cast<uint8_t>(leaving), {recordOf(wanderer)}});
    else
        context.send(World2ClientUpdateMapHeroInfo{
            static_cast<uint8_t>(visit), static_cast<uint8_t>(leaving), {recordOf(wanderer)}});
}

// A hero counts as owned in the line-up or in the reserve; looking at one list alone would let a
// second copy join.
bool owns(const PlayerState& player, int32_t heroId) {
    return std::ranges::any_of(player.heroes, [heroId](const auto& hero) { return hero.heroId == heroId; }) ||
           std::ranges::any_of(player.reserve, [heroId](const auto& hero) { return hero.heroId == heroId; });
}

// Pays out one struck wanderer. It works on a copy that strikeWanderers has already taken off the
// map, and leaves saving to that caller.
void strike(Context& context, const Wanderer& wanderer) {
    PlayerState& player = context.player();
    engine::Random& chance = context.server.chance();
    pushVisit(context, wanderer, Visit::Leaves, Leaving::Marked);
    if (wanderer.kind == static_cast<uint8_t>(Wanderer::Kind::Thief)) {
        const int32_t loot = kLootBase + kLootPerMap * std::min<int>(player.mapId, kLastOrdinaryMap);
        changeBase(context, BaseProperty::Gold, loot, ChangeSource::GoldForActor);
        gainExp(context, kStrikeExp, ChangeSource::ExpForActor);
        // The thief's loot waits in the pack, where the player takes it when there is room.
        keepInPack(context, kFirstTemporaryCard + chance.below(kCardRows) + 1);
        return;
    }
    // The client is sent a fresh level 1 record whether the general joins or not; only the outcome
    // beside it differs.
    Msg_PlayerHeroInfo record;
    record.heroId = wanderer.heroId;
    record.level = 1;
    record.health = Msg_PlayerHeroInfo::kFullHealth;
    // Asked again although the arrival checked it, since things may have changed by now: two
    // generals on the map can be the same hero, and once the first has joined the second slips
    // away.
    const bool joins =
        !owns(player, wanderer.heroId) && HeroInfoManager::Instance()->FindHeroInfo(wanderer.heroId);
    context.send(World2ClientUpdateHeroInfoResult{
        static_cast<uint16_t>(joins ? GeneralOutcome::Joins : GeneralOutcome::SlipsAway), record});
    if (joins) {
        const Msg_PlayerLaidoffHeroInfo hero{wanderer.heroId, 1, 0, Msg_PlayerHeroInfo::kFullHealth};
        player.reserve.push_back(hero);
        pushReserveHero(context, hero, UpdateType::Add);
    }
    // The souls are paid either way, so a general who slips away is still worth the strike.
    changeBase(context, BaseProperty::HeroPoints, kGeneralSouls, ChangeSource::HeroPointForActor);
}

} // namespace

// Strikes every wanderer on the tile. They are copied out and erased from the player's list first,
// so the rewards are paid with the list already settled and no reference into it is held
// meanwhile.
void strikeWanderers(Context& context, int16_t tile) {
    PlayerState& player = context.player();
    std::vector<Wanderer> struck;
    for (const Wanderer& wanderer : player.wanderers)
        if (wanderer.square == tile)
            struck.push_back(wanderer);
    std::erase_if(player.wanderers, [tile](const Wanderer& wanderer) { return wanderer.square == tile; });
    for (const Wanderer& wanderer : struck)
        strike(context, wanderer);
    // Joined with the old value so that a tile without wanderers does not wipe out a departure
    // noted earlier.
    context.session().wandererLeft = context.session().wandererLeft || !struck.empty();
    if (!struck.empty())
        context.save();
}

// Plays one turn of a wanderer: it either leaves or rolls and walks, and both ways close with
// endBatch for its camp. The camp has to name a wanderer still on the player's list.
void playWanderer(Context& context, const Board& board, uint8_t camp) {
    PlayerState& player = context.player();
    Wanderer* wanderer = player.wanderer(camp);
    if (wanderer->roundsLeft <= 1) {
        // The erase makes the pointer stale, while the push still needs the record, so a copy is
        // kept.
        const Wanderer gone = *wanderer;
        std::erase_if(player.wanderers, [camp](const Wanderer& other) { return other.camp == camp; });
        context.save();
        pushVisit(context, gone, Visit::Leaves, Leaving::Plays);
        // Keeps wandererArrives from bringing in a new one while the flag stands.
        context.session().wandererLeft = true;
        endBatch(context, camp);
        return;
    }
    --wanderer->roundsLeft;
    const int face = rollDice(context);
    // The walk only works out the end; the square and facing are written back here. The steps sent
    // below can be fewer than the face rolled, as a roadblock cuts the walk short.
    const Walk walk = walkFrom(player, board, wanderer->square, wanderer->facing, face);
    wanderer->square = walk.tile;
    wanderer->facing = walk.facing;
    const bool thief = wanderer->kind == static_cast<uint8_t>(Wanderer::Kind::Thief);
    context.save();
    context.send(World2ClientPlayerMoveResult{ResultCode::Success, camp, static_cast<uint8_t>(face),
                                              static_cast<uint8_t>(walk.steps), walk.tile, walk.facing, 0});
    // A thief robs the rivals it meets; the player's pawn is the one that strikes.
    if (thief)
        for (const Msg_MapNpcInfo& rival : std::vector(player.rivals))
            if (rival.square == walk.tile)
                changeGold(context, rival.camp, -kThiefRobs);
    endBatch(context, camp);
}

// Brings at most one wanderer onto the map and returns its camp, or nothing when none comes. A
// forced kind skips the odds but not the other conditions, so it is still turned down during a
// chapter, on a special map or when two wanderers are already there.
std::optional<uint8_t> wandererArrives(Context& context, const Board& board) {
    PlayerState& player = context.player();
    engine::Random& chance = context.server.chance();
    const std::optional<uint8_t> forced = context.server.controls().takeForcedArrival();
    // The odds stand last, so a chance is drawn only when nothing else forbids the arrival.
    if (context.session().wandererLeft || chapterRunning(player) || player.mapId == kTutorialMap ||
        isSpecialMap(player.mapId) || player.wanderers.size() >= kMostWanderers ||
        (!forced && chance.below(kArrivalOdds) != 0))
        return std::nullopt;
    // Only the player's own square is ruled out; a wanderer may arrive on one where a rival or
    // another wanderer stands.
    std::vector<int> tiles = board.tilesOf(MapBlockType::Plain);
    std::erase(tiles, player.tile);
    if (tiles.empty())
        return std::nullopt;
    Wanderer wanderer;
    // Has to be chosen against the list as it is before this wanderer joins it.
    wanderer.camp = freeWandererCamp(player);
    wanderer.kind = forced.value_or(
        static_cast<uint8_t>(chance.below(2) == 0 ? Wanderer::Kind::Thief : Wanderer::Kind::General));
    wanderer.square =
        static_cast<int16_t>(tiles[static_cast<std::size_t>(chance.below(static_cast<int>(tiles.size())))]);
    wanderer.facing = static_cast<uint8_t>(board.startFacing());
    wanderer.roundsLeft = static_cast<uint8_t>(kFewestTurns + chance.below(kMoreTurns));
    if (wanderer.kind == static_cast<uint8_t>(Wanderer::Kind::General)) {
        // Tries up to eight random ids from 1 to 68 and takes the first that is a known hero the
        // player does not own. An id of 0 means none is found yet.
        for (int pick = 0; pick < kPicks && wanderer.heroId == 0; ++pick) {
            const int32_t heroId = kFirstRecruitable + chance.below(kRecruitable);
            if (!owns(player, heroId) && HeroInfoManager::Instance()->FindHeroInfo(heroId))
                wanderer.heroId = heroId;
        }
        // With no hero to offer, the visitor comes as a thief, even when a general was forced.
        if (wanderer.heroId == 0)
            wanderer.kind = static_cast<uint8_t>(Wanderer::Kind::Thief);
    }
    player.wanderers.push_back(wanderer);
    context.save();
    // The leaving action means nothing for an arrival, so the plain value 0 is sent.
    pushVisit(context, wanderer, Visit::Arrives, Leaving::Plays);
    return wanderer.camp;
}

} // namespace practice
