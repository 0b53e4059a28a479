// The rivals' turns: simple, honest players of the same rules. A rival rolls and walks like anyone, buys
// the free lot it stops on, builds on a lot it held before this turn, upgrades now and then, pays its
// tolls and plays a card of its hand when it has a use for it.

#include "practice/Cards.h"
#include "practice/Changes.h"
#include "practice/Land.h"
#include "practice/Round.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/States.h"
#include "practice/World.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

/// A rival keeps this much gold back when it buys.
constexpr int32_t kReserve = 500;
/// Chances in a hundred.
constexpr int kUpgradePercent = 50;
constexpr int kCardPercent = 35;
constexpr int kPercent = 100;
constexpr int32_t kFirstTemporaryCard = 21000;
constexpr int32_t kGoldSquare = 150;
constexpr uint8_t kLeaves = 2;

int32_t goldOf(PlayerState& player, uint8_t camp) {
    const Msg_MapNpcInfo* rival = player.rival(camp);
    return rival ? rival->gold : 0;
}

void landOnLot(Context& context, const Board& board, uint8_t camp, int tile) {
    PlayerState& player = context.player();
    engine::Random& chance = context.server.chance();
    const int key = board.landKey(tile);
    const PlayerBuildInfo* lot = player.lot(key);
    if (!lot) {
        const int32_t price = landPrice(player.mapId);
        if (price > 0 && goldOf(player, camp) >= price + kReserve) {
            changeGold(context, camp, -price);
            setOwner(context, key, camp);
        }
        return;
    }
    if (lot->owner != camp) {
        PawnStates& states = player.statesOf(camp);
        if (states.has(Guard::TollFree)) {
            states.set(Guard::TollFree, false);
            context.save();
            return;
        }
        const int32_t toll = std::min(tollOf(*lot, player.mapId), goldOf(player, camp));
        const uint8_t owner = lot->owner;
        changeGold(context, camp, -toll);
        changeGold(context, owner, toll, ChangeSource::GoldShown);
        return;
    }
    // Its own lot, held since an earlier turn: a building, or the next level of the one it has.
    if (lot->buildingId == 0) {
        std::vector<int32_t> kinds = buildableKinds();
        std::erase_if(kinds,
                      [&](int32_t kind) { return buildingPrice(kind) + kReserve > goldOf(player, camp); });
        if (kinds.empty())
            return;
        const int32_t kind = kinds[static_cast<std::size_t>(chance.below(static_cast<int>(kinds.size())))];
        changeGold(context, camp, -buildingPrice(kind));
        setBuilding(context, key, kind);
        return;
    }
    const int32_t next = upgradeOf(lot->buildingId);
    if (next != 0 && buildingPrice(next) + kReserve <= goldOf(player, camp) &&
        chance.below(kPercent) < kUpgradePercent) {
        changeGold(context, camp, -buildingPrice(next));
        setBuilding(context, key, next);
    }
}

void land(Context& context, const Board& board, uint8_t camp, int16_t tile) {
    PlayerState& player = context.player();
    if (markerOn(player, tile)) {
        removeMarker(player, tile); // the walk's end takes it; only the player finds something
        context.save();
    }
    switch (board.square(tile).kind) {
    case MapBlockType::Land: landOnLot(context, board, camp, tile); break;
    case MapBlockType::RandomEvent: randomEvent(context, board, camp); break;
    case MapBlockType::Gold: changeGold(context, camp, kGoldSquare); break;
    case MapBlockType::CardBag: {
        Msg_MapNpcInfo* rival = player.rival(camp);
        const auto slot = std::ranges::find_if(rival->cards, [](int32_t card) { return card <= 0; });
        if (slot != rival->cards.end())
            setRivalCard(context, camp, static_cast<int>(slot - rival->cards.begin()),
                         kFirstTemporaryCard + context.server.chance().below(kCardRows) + 1);
        break;
    }
    default: break;
    }
}

void maybePlayCard(Context& context, const Board& board, uint8_t camp) {
    PlayerState& player = context.player();
    if (hasState(player, camp, CardState::Sealed))
        return;
    if (!context.server.controls().cardsEagerly() && context.server.chance().below(kPercent) >= kCardPercent)
        return;
    Msg_MapNpcInfo* rival = player.rival(camp);
    for (std::size_t slot = 0; slot < rival->cards.size(); ++slot) {
        const int32_t card = rival->cards[slot];
        if (card <= 0)
            continue;
        const auto argument = rivalArgument(context, board, camp, card);
        if (!argument)
            continue;
        setRivalCard(context, camp, static_cast<int>(slot), 0);
        if (const auto play = playCard(context, board, camp, card, *argument))
            pushCardUse(context, card, camp, *play);
        return;
    }
}

} // namespace

void playRival(Context& context, const Board& board, uint8_t camp) {
    PlayerState& player = context.player();
    countDown(context, camp);
    endUsedStates(context, camp);
    const bool stays = held(player, camp) || hasState(player, camp, CardState::Dazed);
    if (!stays && player.rival(camp)) {
        const int face = rollDice(context);
        const int steps = hasState(player, camp, CardState::Slowed) ? (face + 1) / 2 : face;
        const Place from = *placeOf(player, camp);
        const Walk walk = walkFrom(player, board, from.tile, from.facing, steps);
        moveTo(player, camp, {walk.tile, walk.facing});
        context.save();
        context.send(World2ClientPlayerMoveResult{ResultCode::Success, camp, static_cast<uint8_t>(face),
                                                  static_cast<uint8_t>(walk.steps), walk.tile, walk.facing,
                                                  0});
        land(context, board, camp, walk.tile);
        maybePlayCard(context, board, camp);
    }
    // A rival who has spent its last gold leaves the map, and its lots are free again.
    if (const Msg_MapNpcInfo* rival = player.rival(camp); rival && rival->gold <= 0) {
        context.send(World2ClientUpdateMapNpcInfo{static_cast<uint8_t>(kLeaves), 0, *rival});
        std::erase_if(player.lots, [camp](const PlayerBuildInfo& lot) { return lot.owner == camp; });
        std::erase_if(player.rivals, [camp](const Msg_MapNpcInfo& other) { return other.camp == camp; });
        context.save();
    }
    endBatch(context, camp);
}

} // namespace practice
