// The player's landing: what its square does, pushed before the move goes out, since the client builds
// the walk and its end from what it holds when the move arrives. Pages the square opens send their own
// requests afterwards. Random events are here too, for every pawn.

#include "practice/Changes.h"
#include "practice/Fights.h"
#include "practice/Land.h"
#include "practice/Round.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/States.h"
#include "practice/World.h"

#include "Config/MapInfoManager.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

/// Every move teaches something, more on the later maps.
constexpr int32_t kExpPerMove = 15;
// Square and event amounts grow by one fixed step per map: a gold square gives 150 at step 0 and
// 250 at step 2.
constexpr int32_t kGoldSquareBase = 150;
constexpr int32_t kSoulSquareBase = 60;
constexpr int32_t kEventBase = 100;
constexpr int32_t kPerMapStep = 50;
constexpr int kFirstTemporaryCard = 21000;
constexpr uint8_t kStocksTurns = 4; // shown as three turns: the first is spent where it falls
constexpr int32_t kStocksShown = 3;
constexpr int32_t kRenownPerEvent = 10;

/// The kinds of random event, as their texts read.
enum class Event : uint8_t {
    GoldFound = 1,
    GoldLost = 2,
    Volunteers = 3,
    Tip = 6,
    Stocks = 7,
    Duel = 9,
    Debate = 10,
    Study = 11,
    Fame = 16,
    Desertion = 17,
};

// Maps up to number 2 count as step 0 and map 3 as step 1. Maps past the last ordinary one get no
// more than that one does.
int32_t mapStep(int mapId) {
    return std::max(0, std::min(mapId, kLastOrdinaryMap) - 2);
}

// Asking spends the blessing, so call this once for each gain, and only where the gain is really
// paid.
bool doubled(Context& context, uint8_t camp) {
    PawnStates& states = context.player().statesOf(camp);
    if (!states.has(Guard::Blessing))
        return false;
    states.set(Guard::Blessing, false);
    context.save();
    return true;
}

// The toll-free guard is spent only on a lot of another camp; stopping on one's own lot keeps it.
// It is spent before the purse is looked at, so a pawn without gold uses it up too.
void payToll(Context& context, uint8_t camp, const PlayerBuildInfo& lot) {
    PlayerState& player = context.player();
    if (lot.owner == camp || lot.owner == 0)
        return;
    PawnStates& states = player.statesOf(camp);
    if (states.has(Guard::TollFree)) {
        states.set(Guard::TollFree, false);
        context.save();
        return;
    }
    const int32_t held =
        camp == kPlayerCamp ? player.base.gold : (player.rival(camp) ? player.rival(camp)->gold : 0);
    // A pawn pays no more than it holds, and the owner receives just that sum: with a toll of 400
    // and 250 in hand, 250 changes hands.
    const int32_t toll = std::min(tollOf(lot, player.mapId), held);
    if (toll <= 0)
        return;
    changeGold(context, camp, -toll);
    changeGold(context, lot.owner, toll, ChangeSource::GoldShown);
}

} // namespace

void landPlayer(Context& context, const Board& board, const Walk& walk) {
    PlayerState& player = context.player();
    const int16_t tile = walk.tile;
    strikeWanderers(context, tile);
    if (const Msg_MapStateInfo* marker = markerOn(player, tile)) {
        // A roadblock is simply cleared away, while another marker turns into its item. The item
        // is worked out before the marker is removed.
        if (marker->kind != static_cast<int16_t>(Marker::Roadblock))
            addItem(context, markerItem(*marker), 1, ItemReason::MapStateObject);
        removeMarker(player, tile);
        context.save();
    }
    const BoardSquare& square = board.square(tile);
    const int32_t step = mapStep(player.mapId);
    switch (square.kind) {
    case MapBlockType::Land:
        // A lot without a record is free and costs nothing.
        if (const PlayerBuildInfo* lot = player.lot(board.landKey(tile)))
            payToll(context, kPlayerCamp, *lot);
        break;
    case MapBlockType::City:
        if (const PlayerBuildInfo* lot = player.lot(board.landKey(tile)); lot && lot->owner != kPlayerCamp)
            payToll(context, kPlayerCamp, *lot);
        // The battle point is only noted in the session here, and only while the player has yet to
        // win it.
        if (!player.hasWon(square.battlePoint))
            context.session().landingBattlePoint = square.battlePoint;
        break;
    case MapBlockType::RandomEvent: randomEvent(context, board, kPlayerCamp); break;
    case MapBlockType::Gold: {
        // At step 2 this is 250, or 500 with a blessing. Soul squares below are not doubled and
        // leave the blessing unspent.
        const int32_t gold = (kGoldSquareBase + kPerMapStep * step) * (doubled(context, kPlayerCamp) ? 2 : 1);
        changeBase(context, BaseProperty::Gold, gold, ChangeSource::GoldForLanding);
        break;
    }
    case MapBlockType::HeroPoints:
        changeBase(context, BaseProperty::HeroPoints, kSoulSquareBase + kPerMapStep * step,
                   ChangeSource::HeroPointForLanding);
        break;
    case MapBlockType::CardBag:
        // The draw starts at 0, so the first card that can come up is 21001.
        addItem(context, kFirstTemporaryCard + context.server.chance().below(kCardRows) + 1, 1,
                ItemReason::CardBagSquare);
        break;
    case MapBlockType::MonsterTeam: fightOnSquare(context, square.monsterTeam); break;
    default: break;
    }
    // Experience is added whatever the square was: 15 at step 0, 45 at step 2.
    gainExp(context, kExpPerMove * (step + 1), ChangeSource::ExpForLanding);
}

void randomEvent(Context& context, const Board& board, uint8_t camp) {
    PlayerState& player = context.player();
    engine::Random& chance = context.server.chance();
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(player.mapId);
    const int prisonTile = map ? map->buildingPos6 : 0;
    // These kinds suit any pawn. The others join the list only when they can be carried out, so
    // each kind listed has an equal chance and needs no further check.
    std::vector<Event> kinds = {Event::GoldFound, Event::GoldLost, Event::Volunteers, Event::Tip,
                                Event::Study,     Event::Fame,     Event::Desertion};
    std::vector<uint8_t> others;
    if (camp != kPlayerCamp)
        others.push_back(kPlayerCamp);
    for (const Msg_MapNpcInfo& rival : player.rivals)
        if (rival.camp != camp)
            others.push_back(rival.camp);
    // Without an opponent the draw among the others would have an empty range.
    if (!others.empty()) {
        kinds.push_back(Event::Duel);
        kinds.push_back(Event::Debate);
    }
    // The stocks need a prison tile on the board's road and a pawn that is not held already.
    if (board.contains(prisonTile) && board.road(prisonTile) && !held(player, camp))
        kinds.push_back(Event::Stocks);
    // The roll is made even when a fixed event replaces it. A fixed event that is not possible now
    // leaves the rolled one standing.
    Event kind = kinds[static_cast<std::size_t>(chance.below(static_cast<int>(kinds.size())))];
    if (const auto fixed = context.server.controls().takeFixedEvent())
        if (const auto wanted = std::ranges::find(kinds, static_cast<Event>(*fixed)); wanted != kinds.end())
            kind = *wanted;

    const int32_t amount = kEventBase + kPerMapStep * mapStep(player.mapId);
    World2ClientUpdateRandEventResult event{camp, static_cast<uint8_t>(kind), amount, 0, {}};
    const bool isPlayer = camp == kPlayerCamp;
    switch (kind) {
    case Event::GoldFound:
        changeGold(context, camp, doubled(context, camp) ? 2 * amount : amount, ChangeSource::GoldQuiet);
        break;
    case Event::GoldLost:
        // The loss is half the amount: 75 when the amount is 150.
        changeGold(context, camp, -amount / 2, ChangeSource::GoldQuiet);
        event.firstValue = amount / 2;
        break;
    case Event::Volunteers:
        // Troops, experience and renown change for the player alone; for a rival the event is
        // still sent, with its figures.
        if (isPlayer)
            changeBase(context, BaseProperty::Troops, amount, ChangeSource::TroopsQuiet);
        break;
    case Event::Desertion:
        // The player cannot lose more troops than it has: of an amount of 200 a quarter is 50, but
        // with 30 troops only 30 desert.
        event.firstValue = std::min(amount / 4, isPlayer ? player.base.troops : amount / 4);
        if (isPlayer)
            changeBase(context, BaseProperty::Troops, -event.firstValue, ChangeSource::TroopsQuiet);
        break;
    case Event::Study:
        event.firstValue = amount / 4;
        if (isPlayer)
            gainExp(context, event.firstValue, ChangeSource::ExpQuiet);
        break;
    case Event::Fame:
        event.firstValue = kRenownPerEvent;
        if (isPlayer)
            changeBase(context, BaseProperty::Renown, kRenownPerEvent);
        break;
    // A tip changes nothing in the state; only the message goes out.
    case Event::Tip: event.firstValue = kStocksShown; break;
    case Event::Stocks:
        event.firstValue = kStocksShown;
        addState(context, camp, CardState::Prison, kStocksTurns, isPlayer);
        holdOnBuilding(context, camp, static_cast<int16_t>(prisonTile));
        break;
    case Event::Duel:
    case Event::Debate: {
        const uint8_t other = others[static_cast<std::size_t>(chance.below(static_cast<int>(others.size())))];
        // The list holds just the player and present rivals other than the acting pawn, so the
        // rival looked up here exists.
        const int32_t held = other == kPlayerCamp ? player.base.gold : player.rival(other)->gold;
        // The acting pawn wins each time, up to what the opponent holds: at an amount of 200, an
        // opponent with 60 gold loses 60 instead of 100.
        const int32_t won = std::min(amount / 2, held);
        changeGold(context, other, -won, ChangeSource::GoldQuiet);
        changeGold(context, camp, won, ChangeSource::GoldQuiet);
        // For these two kinds the first value names the opponent's camp and the second carries the
        // gold.
        event.firstValue = other;
        event.secondValue = won;
        break;
    }
    }
    context.save();
    context.send(event);
}

} // namespace practice
