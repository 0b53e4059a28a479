// Cards: the use request plays a card of the card bag on its target. A card's effect is pushed before
// its use, which the board plays back with what the effect changed.

#include "practice/Cards.h"

#include "practice/Changes.h"
#include "practice/Land.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/States.h"
#include "practice/World.h"

#include "Config/BuildInfoManager.h"
#include "Config/CardInfoManager.h"
#include "Config/MapInfoManager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace practice {

namespace {

using namespace protocol;

/// The cards by their row of the card table.
enum class Card : int32_t {
    GoldRain = 1,
    TollFree = 2,
    Mason = 3,
    Scout = 4,
    FireField = 5,
    StoneRoad = 6,
    LandSwap = 7,
    Raze = 8,
    SlowHorse = 9,
    Flood = 10,
    Rest = 11,
    IronShield = 12,
    Outrider = 13,
    Jail = 14,
    Thunderbolt = 15,
    Labour = 16,
    Blessing = 17,
    TaxBreak = 18,
    Spy = 19,
    Banner = 20,
    Mirror = 21,
    Curse = 22,
    Leap = 23,
    LoadedDice = 24,
    SecondWind = 25,
    FastHorse = 26,
};

/// The cards that stop another, as the board names them when it shows the failure.
constexpr uint16_t kShieldCard = 21012;
constexpr uint16_t kMirrorCard = 21021;
/// The use push of a loaded die names the player; a second wind names nobody, and the board rolls again.
/// An outrider names no lot: the board finds the road ahead of its user.
constexpr int16_t kNobody = 0;

constexpr int32_t kGoldRain = 300;
constexpr uint8_t kHeldTurns = 4;
constexpr uint8_t kStateTurns = 3;
constexpr uint8_t kRestTurns = 2;
constexpr int32_t kBannerGoldPerLot = 50;
constexpr int32_t kTaxBreakGold = 100;
constexpr int kStonesAhead = 3;

constexpr int32_t kGoldPouch = 60002; // what a scout finds

// Takes an item id or a bare row number alike, since the remainder of a small row number is
// itself. A remainder that matches no enumerator is still cast, and then falls through the
// switches in playCard and rivalArgument to nothing.
Card cardOf(int32_t card) {
    return static_cast<Card>(card % CardInfo::kItemIdsPerCard);
}

// The camp comes straight from the request's argument, so its range is checked before it is
// narrowed to a byte. Without that, 257 would wrap round to camp 1 and pass for a real pawn.
bool pawnExists(PlayerState& player, int32_t camp) {
    return camp == kPlayerCamp || (camp > 0 && camp < UINT8_MAX && player.rival(static_cast<uint8_t>(camp)));
}

/// A guard or invincibility on the target stops the card; the guard is used up.
std::optional<CardPlay> stopped(Context& context, uint8_t user, uint8_t target) {
    // A play on oneself is never stopped. For another target, invincibility is looked at before
    // the guards, so a guard is not spent while it holds. Then the shield goes before the mirror,
    // and one card uses up one guard at most. The result is a CardPlay with a failure code, not
    // nothing, so callers count the stopped card as played.
    if (target == user)
        return std::nullopt;
    PlayerState& player = context.player();
    if (hasState(player, target, CardState::Invincible))
        return CardPlay{target, 0, resultOf(Refusal::BadTarget)};
    PawnStates& states = player.statesOf(target);
    for (const auto& [guard, card] :
         {std::pair{Guard::Shield, kShieldCard}, std::pair{Guard::Mirror, kMirrorCard}})
        if (states.has(guard)) {
            states.set(guard, false);
            context.save();
            return CardPlay{target, card, resultOf(Refusal::BadTarget)};
        }
    return std::nullopt;
}

// The reverse of Board::landKey, by searching the tiles; -1 when the lot lies on another map. The
// key must not be 0, because landKey gives 0 for every square that is neither lot nor city and the
// first of those would match.
int tileOfLot(const Board& board, int landKey) {
    for (int tile = 0; tile < board.tileCount(); ++tile)
        if (board.landKey(tile) == landKey)
            return tile;
    return -1;
}

/// A lot of another camp than the user's on that tile.
PlayerBuildInfo* othersLot(PlayerState& player, const Board& board, int32_t tile, uint8_t user) {
    PlayerBuildInfo* lot = board.contains(tile) ? player.lot(board.landKey(tile)) : nullptr;
    return lot && lot->owner != user && lot->owner != 0 ? lot : nullptr;
}

// Bare land (0) and the special buildings both fail this, which keeps them out of reach of fire,
// raze, flood and the user's side of a swap.
bool ordinaryBuilding(const PlayerBuildInfo& lot) {
    return lot.buildingId > 0 && lot.buildingId < BuildInfo::kFirstSpecialId;
}

std::optional<int> heldTile(Context& context, const Board& board, CardState state) {
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(context.player().mapId);
    // A missing map row and a position of 0 both end as no tile, and so does a position that is
    // not a road on this board. Callers must then refuse the card, as there is nowhere to hold the
    // pawn.
    const int tile = !map ? 0 : state == CardState::Prison ? map->buildingPos6 : map->buildingPos5;
    if (tile <= 0 || !board.road(tile))
        return std::nullopt;
    return tile;
}

void placeMarker(Context& context, Msg_MapStateInfo marker) {
    PlayerState& player = context.player();
    // Clearing the square first keeps it to one marker, which markerOn relies on to give a single
    // answer for a tile.
    removeMarker(player, marker.square);
    player.markers.push_back(marker);
    context.save();
    context.send(World2ClientUpdateMapStateInfo{static_cast<uint8_t>(UpdateType::Add), 0, marker});
}

void healAll(Context& context) {
    for (Msg_PlayerHeroInfo& hero : context.player().heroes)
        if (hero.health < Msg_PlayerHeroInfo::kFullHealth) {
            hero.health = Msg_PlayerHeroInfo::kFullHealth;
            pushHero(context, hero, UpdateType::Update);
        }
}

/// What a fire leaves of a building: the level below it, or nothing of a first level.
int32_t burntBuilding(int32_t buildingId) {
    // There is no table of downgrades, so this looks for the building whose upgrade is the given
    // one: if 4 upgrades to 5, a burnt 5 becomes 4. The id must be above 0, since upgradeOf may
    // answer 0 for a building with no further level; onLand makes sure of that with
    // ordinaryBuilding.
    for (int32_t lower = 1; lower < BuildInfo::kFirstSpecialId; ++lower)
        if (upgradeOf(lower) == buildingId)
            return lower;
    return 0;
}

/// What the mason makes of a lot: the next level of its building, or a first building on bare land.
int32_t raisedBuilding(const PlayerBuildInfo& lot) {
    // A result of 0 means the lot cannot be raised, which is how raisableLot reads it. Special
    // buildings have no next level here.
    if (lot.buildingId != 0)
        return lot.buildingId < BuildInfo::kFirstSpecialId ? upgradeOf(lot.buildingId) : 0;
    const std::vector<int32_t> kinds = buildableKinds();
    return kinds.empty() ? 0 : kinds.front();
}

/// The user's own lot under its pawn, when the mason can raise it.
PlayerBuildInfo* raisableLot(PlayerState& player, const Board& board, uint8_t user) {
    const auto place = placeOf(player, user);
    if (!place || board.square(place->tile).kind != MapBlockType::Land)
        return nullptr;
    PlayerBuildInfo* lot = player.lot(board.landKey(place->tile));
    return lot && lot->owner == user && raisedBuilding(*lot) != 0 ? lot : nullptr;
}

/// The road straight ahead of a pawn, as far as it runs without a turn.
std::vector<int16_t> roadAhead(const Board& board, Place from) {
    const rules::TilePoint start = board.pointOf(from.tile);
    const rules::TilePoint first =
        rules::candidates(start, static_cast<rules::Facing>(from.facing % 4)).front();
    // The step to the first candidate is repeated: from (3,2) with a first candidate of (4,2) the
    // stride is (1,0), and the run goes on to (5,2), (6,2) and so forth. The pawn's own tile is
    // not part of it.
    const rules::TilePoint stride{first.x - start.x, first.y - start.y};
    std::vector<int16_t> tiles;
    // The column has to be checked before tileOf. On a board 10 wide, point (10,2) would otherwise
    // become tile 30, which is (0,3), and the run would carry on in the next row.
    for (rules::TilePoint at = first; at.x >= 0 && at.x < board.width() && at.y >= 0 &&
                                      at.y < board.height() && board.road(board.tileOf(at));
         at = {at.x + stride.x, at.y + stride.y})
        tiles.push_back(static_cast<int16_t>(board.tileOf(at)));
    return tiles;
}

/// Whether a roadblock or a bomb waits on the road ahead of a rival, for its outrider to clear.
bool trapAhead(PlayerState& player, const Board& board, uint8_t rival) {
    const auto place = placeOf(player, rival);
    if (!place)
        return false;
    // Uses the same run of tiles that playCard clears for an outrider, so a trap found here is one
    // the card will take away. Other kinds of marker are no reason to play it, though the card
    // clears them too.
    return std::ranges::any_of(roadAhead(board, *place), [&](int16_t tile) {
        const Msg_MapStateInfo* marker = markerOn(player, tile);
        return marker && (marker->kind == static_cast<int16_t>(Marker::Roadblock) ||
                          marker->kind == static_cast<int16_t>(Marker::Bomb));
    });
}

std::optional<CardPlay> onPawn(Context& context, const Board& board, uint8_t user, Card card,
                               int32_t argument) {
    PlayerState& player = context.player();
    // The argument is the target's camp. Nothing is returned for a missing pawn or the user
    // itself, and the card then stays with its owner; a guard's stop further down does use it up.
    if (!pawnExists(player, argument) || argument == user)
        return std::nullopt;
    const auto target = static_cast<uint8_t>(argument);
    if (const auto stop = stopped(context, user, target))
        return stop;
    switch (card) {
    case Card::Jail:
    case Card::Labour: {
        const CardState state = card == Card::Jail ? CardState::Prison : CardState::Labour;
        // The tile is settled before the state is added, so a refused card never leaves a pawn
        // jailed or at work without a place to be held.
        const auto tile = heldTile(context, board, state);
        if (!tile)
            return std::nullopt;
        addState(context, target, state, kHeldTurns);
        holdOnBuilding(context, target, static_cast<int16_t>(*tile));
        break;
    }
    case Card::Thunderbolt: addState(context, target, CardState::Sealed, kStateTurns); break;
    case Card::SlowHorse: addState(context, target, CardState::Slowed, kStateTurns); break;
    // Takes the first card the target holds: the front of the player's bag, or a rival's first
    // slot above 0, which is emptied to 0 so that the other slots keep their places. A target
    // without cards loses nothing, yet the curse still counts as played.
    case Card::Curse:
        if (target == kPlayerCamp) {
            if (!player.cards.empty())
                removeItem(context, ItemPacketType::Cards, player.cards.front().guid);
        } else if (Msg_MapNpcInfo* rival = player.rival(target)) {
            const auto slot = std::ranges::find_if(rival->cards, [](int32_t held) { return held > 0; });
            if (slot != rival->cards.end())
                setRivalCard(context, target, static_cast<int>(slot - rival->cards.begin()), 0);
        }
        break;
    default: break; // the spy only looks
    }
    return CardPlay{static_cast<int16_t>(target)};
}

std::optional<CardPlay> onLand(Context& context, const Board& board, uint8_t user, Card card) {
    PlayerState& player = context.player();
    PlayerBuildInfo* lot = nullptr;
    switch (card) {
    case Card::FireField:
    case Card::Raze:
        if (const auto place = placeOf(player, user))
            lot = othersLot(player, board, place->tile, user);
        break;
    case Card::Flood:
        // The loop runs to the end, so among several matching lots the last one in player.lots is
        // flooded. The user's pawn does not need to stand near it.
        for (PlayerBuildInfo& held : player.lots)
            if (held.owner != user && ordinaryBuilding(held))
                lot = &held;
        break;
    default: break;
    }
    if (!lot || !ordinaryBuilding(*lot))
        return std::nullopt;
    const int key = lot->landNumber;
    if (const auto stop = stopped(context, user, lot->owner))
        return CardPlay{static_cast<int16_t>(key), stop->blockingCard, stop->result}; // shown on the lot
    // Fire takes one level off, so a first-level building goes altogether; raze and flood clear
    // the lot whatever its level. The owner is left as it was in each case.
    setBuilding(context, key, card == Card::FireField ? burntBuilding(lot->buildingId) : 0, LotReason::Card);
    return CardPlay{static_cast<int16_t>(key)};
}

/// Whether a tile lies within a card's reach of a pawn's tile, as the board's highlight offers it.
bool withinReach(const Board& board, int from, int tile, Card card) {
    const CardInfo* row = CardInfoManager::Instance()->FindCardInfo(static_cast<int32_t>(card));
    const rules::TilePoint a = board.pointOf(from);
    const rules::TilePoint b = board.pointOf(tile);
    // The comparison is strict and each axis is measured alone, so the reach is a square. With a
    // range of 3, a pawn on (5,5) reaches (7,3) but not (8,5). A range of 0 reaches nothing, not
    // even the pawn's own tile.
    return row && std::abs(a.x - b.x) < row->range && std::abs(a.y - b.y) < row->range;
}

/// The user's own built lot on that tile, when the swap may give it away.
PlayerBuildInfo* swappableLot(PlayerState& player, const Board& board, int from, int32_t tile, uint8_t user) {
    PlayerBuildInfo* lot = board.contains(tile) ? player.lot(board.landKey(tile)) : nullptr;
    return lot && lot->owner == user && ordinaryBuilding(*lot) &&
                   withinReach(board, from, tile, Card::LandSwap)
               ? lot
               : nullptr;
}

/// The swap trades the lot under its user's pawn, another camp's, for a built lot of the user's within
/// the card's reach; each lot keeps its building.
std::optional<CardPlay> swapLots(Context& context, const Board& board, uint8_t user, int32_t tile) {
    PlayerState& player = context.player();
    const auto place = placeOf(player, user);
    if (!place)
        return std::nullopt;
    const PlayerBuildInfo* theirs = othersLot(player, board, place->tile, user);
    const PlayerBuildInfo* mine = swappableLot(player, board, place->tile, tile, user);
    // The two sides differ: the user must give a built lot, while the lot it takes may be bare
    // land, as long as no special building stands on it.
    if (!theirs || !mine || theirs->buildingId >= BuildInfo::kFirstSpecialId)
        return std::nullopt;
    // Copies are taken because the calls below change the live lots. Say camp 1 stands on camp 2's
    // lot 2007 and gives 2012: 2007 goes to camp 1 and 2012 to camp 2, both worked out from the
    // state before the swap.
    const PlayerBuildInfo taken = *theirs;
    const PlayerBuildInfo given = *mine;
    if (const auto stop = stopped(context, user, taken.owner))
        return CardPlay{static_cast<int16_t>(taken.landNumber), stop->blockingCard, stop->result};
    for (const auto& [lot, owner] : {std::pair{taken, user}, std::pair{given, taken.owner}}) {
        setOwner(context, lot.landNumber, owner, LotReason::Card);
        // The building is set again after the change of owner, from the copy, so each lot ends
        // with the one it had. Bare land has none to set.
        if (lot.buildingId != 0)
            setBuilding(context, lot.landNumber, lot.buildingId, LotReason::Card);
    }
    return CardPlay{static_cast<int16_t>(taken.landNumber)};
}

std::vector<int> freePlainTiles(PlayerState& player, const Board& board) {
    std::vector<int> tiles = board.tilesOf(MapBlockType::Plain);
    std::erase_if(tiles, [&](int tile) { return markerOn(player, static_cast<int16_t>(tile)) != nullptr; });
    return tiles;
}

void useCard(Context& context, const Client2WorldUseItem& request) {
    PlayerState& player = context.player();
    const Msg_PlayerItemInfo* held = player.item(ItemPacketType::Cards, request.guid);
    const Board* board = context.server.board(player.mapId);
    if (!held)
        return context.refuse(Refusal::NoItem);
    if (!board || context.session().roundOpen)
        return context.refuse(Refusal::NotYourTurn);
    const int32_t card = held->baseId;
    // A copy, since the erase below leaves held pointing at a removed or shifted entry, while the
    // card is still needed for the removal push and for putting it back.
    const Msg_PlayerItemInfo used = *held;
    if (!CardInfoManager::Instance()->FindCardInfo(card % CardInfo::kItemIdsPerCard) ||
        hasState(player, kPlayerCamp, CardState::Sealed))
        return context.refuse(Refusal::BadTarget);
    // The card leaves the bag first, so that its effect sees the bag without it.
    std::erase_if(player.cards, [&](const auto& piece) { return piece.guid == used.guid; });
    // Marks the end of the queue before the effect adds its pushes, so that the replies can be
    // slipped in ahead of them once the play is known to have worked.
    const std::size_t before = context.link.queuedSize();
    const auto play = playCard(context, *board, kPlayerCamp, card, request.argument);
    // playCard gives nothing only on paths that have changed nothing, so returning the card to the
    // bag undoes the whole attempt. It comes back at the end of the bag with the same guid. A new
    // card effect must keep to this and make its checks before its first change.
    if (!play) {
        player.cards.push_back(used); // nothing to play it on
        return context.refuse(Refusal::BadTarget);
    }
    context.save();
    // The reply and the card's removal go ahead of the effect's pushes; the use push closes them.
    context.link.sendAt(before,
                        World2ClientUpdateItemInfoResult{static_cast<uint16_t>(UpdateType::Delete),
                                                         static_cast<uint8_t>(ItemPacketType::Cards),
                                                         static_cast<int16_t>(ItemReason::Silent), used});
    // Placed at the same position as the removal, and after it in the code, so it ends up in
    // front: the client gets the reply, the removal, the effect's pushes and last the use push.
    context.link.sendAt(before, World2ClientUseItemResult{ResultCode::Success});
    // A card stopped by a guard or by invincibility gets here as well, so it counts towards the
    // mission like one that worked.
    missionEvent(context, Goal::Cards);
    pushCardUse(context, card, kPlayerCamp, *play);
}

} // namespace

std::optional<CardPlay> playCard(Context& context, const Board& board, uint8_t user, int32_t card,
                                 int32_t argument) {
    // The user may be the player or a rival's camp, and the argument means a camp, a tile or a die
    // face depending on the card. Nothing returned means the card could not be played; a CardPlay
    // means it is used up, even when its result tells of a stop.
    PlayerState& player = context.player();
    const Card kind = cardOf(card);
    switch (kind) {
    case Card::GoldRain: changeGold(context, user, kGoldRain, ChangeSource::GoldShown); return CardPlay{user};
    case Card::TollFree:
    case Card::IronShield:
    case Card::Mirror:
    case Card::Blessing: {
        const Guard guard = kind == Card::TollFree     ? Guard::TollFree
                            : kind == Card::IronShield ? Guard::Shield
                            : kind == Card::Mirror     ? Guard::Mirror
                                                       : Guard::Blessing;
        // A guard is a flag and not a count, so a second shield played while the first still
        // stands adds nothing.
        player.statesOf(user).set(guard, true);
        context.save();
        return CardPlay{user};
    }
    case Card::FastHorse: addState(context, user, CardState::Hasty, kStateTurns); return CardPlay{user};
    case Card::Rest:
        addState(context, user, CardState::Dazed, kRestTurns);
        // Only the player's heroes are healed; a rival that rests just takes the state.
        if (user == kPlayerCamp)
            healAll(context);
        return CardPlay{user};
    case Card::Mason: {
        PlayerBuildInfo* lot = raisableLot(player, board, user);
        if (!lot)
            return std::nullopt;
        const int key = lot->landNumber;
        setBuilding(context, key, raisedBuilding(*lot), LotReason::Card);
        return CardPlay{static_cast<int16_t>(key)};
    }
    case Card::Outrider: {
        // The board's runner takes the markers off as it passes; the server forgets them at once.
        const auto place = placeOf(player, user);
        if (!place)
            return std::nullopt;
        for (const int16_t tile : roadAhead(board, *place))
            removeMarker(player, tile);
        context.save();
        return CardPlay{kNobody};
    }
    case Card::TaxBreak:
        // The extra levy is a value kept for the player alone, so a rival gets a fixed sum of gold
        // in its place.
        if (user == kPlayerCamp)
            setInfo(context, UserInfoType::LeviesLeft, player.value(UserInfoType::LeviesLeft) + 1);
        else
            changeGold(context, user, kTaxBreakGold);
        return CardPlay{user};
    case Card::Banner: {
        // Counts every lot the user owns, bare ones too: four lots bring 200 gold. With no lots
        // the card is still played, for 0 gold.
        const auto lots = std::ranges::count(player.lots, user, &PlayerBuildInfo::owner);
        changeGold(context, user, kBannerGoldPerLot * static_cast<int32_t>(lots), ChangeSource::GoldShown);
        return CardPlay{user};
    }
    case Card::Jail:
    case Card::Thunderbolt:
    case Card::Labour:
    case Card::Curse:
    case Card::SlowHorse:
    case Card::Spy: return onPawn(context, board, user, kind, argument);
    case Card::FireField:
    case Card::Raze:
    case Card::Flood: return onLand(context, board, user, kind);
    case Card::LandSwap: return swapLots(context, board, user, argument);
    case Card::Scout: {
        const std::vector<int> tiles = freePlainTiles(player, board);
        // This check must come before the draw below, which needs at least one tile to pick an
        // index from.
        if (tiles.empty())
            return std::nullopt;
        Msg_MapStateInfo marker;
        marker.kind = static_cast<int16_t>(Marker::Monster);
        marker.square = static_cast<int16_t>(
            tiles[static_cast<std::size_t>(context.server.chance().below(static_cast<int>(tiles.size())))]);
        const int32_t item = kGoldPouch;
        // The reserved field is raw bytes, so the item id is copied into its first four as it lies
        // in memory, rather than assigned.
        std::memcpy(marker.reserved.data(), &item, sizeof(item));
        placeMarker(context, marker);
        return CardPlay{user};
    }
    case Card::StoneRoad: {
        // road is false for a tile off the board and is tested first, so the argument is known to
        // be a real tile before it is narrowed to 16 bits. An occupied square refuses the card,
        // and placeMarker therefore never replaces a marker here.
        if (!board.road(argument) || markerOn(player, static_cast<int16_t>(argument)))
            return std::nullopt;
        Msg_MapStateInfo marker;
        marker.kind = static_cast<int16_t>(Marker::Roadblock);
        marker.square = static_cast<int16_t>(argument);
        placeMarker(context, marker);
        return CardPlay{user};
    }
    case Card::Leap: {
        const auto place = placeOf(player, user);
        if (!place || !board.road(argument) || argument == place->tile)
            return std::nullopt;
        // The pawn keeps its facing, and the push carries an empty last field because it jumps
        // without walking a path. Leaping to its own tile has been refused above.
        moveTo(player, user, {static_cast<int16_t>(argument), place->facing});
        context.save();
        context.send(
            World2ClientUpdateMapMoveInfoResult{user, 0, place->facing, static_cast<int16_t>(argument), {}});
        return CardPlay{user};
    }
    case Card::LoadedDice:
        // The range is checked on the full number before it becomes a byte; otherwise 257 would be
        // stored as a roll of 1. The roll is kept on the player, so a rival cannot play this card.
        if (user != kPlayerCamp || argument < 1 || argument > kDiceFaces)
            return std::nullopt;
        player.loadedRoll = static_cast<uint8_t>(argument);
        context.save();
        return CardPlay{kPlayerCamp};
    case Card::SecondWind:
        if (user != kPlayerCamp)
            return std::nullopt;
        // The server keeps nothing for this card; the use push that names nobody is its whole
        // effect.
        return CardPlay{kNobody};
    }
    return std::nullopt;
}

void pushCardUse(Context& context, int32_t card, uint8_t user, const CardPlay& play) {
    context.send(World2ClientUpdateUseCardInfo{card, user, play.target, play.blockingCard, play.result});
}

// Answers two questions at once for a rival's card: whether it is worth playing now, and with
// which argument for playCard. Nothing means hold the card, while 0 stands for the cards that
// ignore the argument. The tests follow playCard's own conditions, so a change to a card there
// usually needs one here.
std::optional<int32_t> rivalArgument(Context& context, const Board& board, uint8_t rival, int32_t card) {
    PlayerState& player = context.player();
    switch (cardOf(card)) {
    case Card::GoldRain:
    case Card::TollFree:
    case Card::IronShield:
    case Card::Mirror:
    case Card::Blessing:
    case Card::FastHorse:
    case Card::TaxBreak:
    case Card::Banner: return 0;
    case Card::Mason: {
        // Only a building raised before: a bare lot may be the one it bought this turn, and a lot waits a
        // turn for its first building.
        const PlayerBuildInfo* lot = raisableLot(player, board, rival);
        if (!lot || lot->buildingId == 0)
            return std::nullopt;
        return 0;
    }
    case Card::Outrider:
        if (!trapAhead(player, board, rival))
            return std::nullopt;
        return 0;
    case Card::Thunderbolt:
    case Card::SlowHorse:
    case Card::Curse:
    // Rivals aim these at the player and not at one another. The player's guards are not looked
    // at, so the card may still be stopped when played.
    case Card::Spy: return kPlayerCamp;
    case Card::Jail:
    case Card::Labour:
        if (!heldTile(context, board, cardOf(card) == Card::Jail ? CardState::Prison : CardState::Labour))
            return std::nullopt;
        return kPlayerCamp;
    case Card::FireField:
    case Card::Raze:
        if (const auto place = placeOf(player, rival))
            if (const PlayerBuildInfo* lot = othersLot(player, board, place->tile, rival);
                lot && ordinaryBuilding(*lot))
                return 0;
        return std::nullopt;
    case Card::LandSwap: {
        // Only for a building: its own lot goes in exchange.
        const auto place = placeOf(player, rival);
        const PlayerBuildInfo* theirs = place ? othersLot(player, board, place->tile, rival) : nullptr;
        if (!theirs || !ordinaryBuilding(*theirs))
            return std::nullopt;
        // The first lot in the player's list that qualifies is given away, with no weighing of its
        // value. tileOfLot gives -1 for lots on other maps, which drops them. Reading place->tile
        // is sound here, because theirs is only set when place is.
        for (const PlayerBuildInfo& lot : player.lots)
            if (const int tile = tileOfLot(board, lot.landNumber);
                tile >= 0 && swappableLot(player, board, place->tile, tile, rival))
                return tile;
        return std::nullopt;
    }
    case Card::Flood:
        if (std::ranges::any_of(player.lots,
                                [&](const auto& lot) { return lot.owner != rival && ordinaryBuilding(lot); }))
            return 0;
        return std::nullopt;
    case Card::StoneRoad: {
        // The roadblock goes where a walk of kStonesAhead steps from the player's tile and facing
        // ends. A walk that gets nowhere, or ends on a square with a marker, means the card is
        // held back; playCard would refuse the occupied square anyway.
        const Walk ahead = walkFrom(player, board, player.tile, player.facing, kStonesAhead);
        if (ahead.tile == player.tile || markerOn(player, ahead.tile))
            return std::nullopt;
        return ahead.tile;
    }
    default: return std::nullopt;
    }
}

void addCardRules(Handlers& handlers) {
    // One request serves both bags, and its bag number decides which rules apply. A number that is
    // neither bag is refused before anything is looked up.
    handlers.on<Client2WorldUseItem>(Where::Player, [](Context& context, const auto& request) {
        switch (static_cast<ItemPacketType>(request.bag)) {
        case ItemPacketType::Items: return useItem(context, request);
        case ItemPacketType::Cards: return useCard(context, request);
        default: return context.refuse(Refusal::BadRequest);
        }
    });
}

} // namespace practice
