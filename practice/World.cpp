/*
 * Fills the player's state when a map is entered, then answers where its pawns stand, how far they
 * walk and what they are called. Pawns are told apart by camp: 1 is the player, 2 and 3 the
 * rivals, and wanderers start at 4. Entering a map clears the old pawns and markers before setting
 * new ones, and the other functions work on those same lists. The walk is only computed here, so
 * its caller moves the pawn. Nothing here saves or sends either, which is also left to the
 * callers.
 */
#include "practice/World.h"

#include "practice/Rules.h"
#include "practice/Server.h"

#include "Config/CardInfoManager.h"
#include "Config/NpcInfoManager.h"
#include "Config/UITextManager.h"

#include <algorithm>
#include <cstring>

namespace practice {

namespace {

using namespace protocol;

constexpr int kTutorialMap = 2;
constexpr int kRivalKinds = 4;
constexpr int32_t kRivalStartGold = 3000;
constexpr int32_t kRivalGoldPerMap = 500;
constexpr int kRivalStartCards = 2;
constexpr int32_t kFirstTemporaryCard = 21000;
constexpr int kMonsterMarkers = 2;
/// Each rival starts this many squares further back along the road than the one before it, so that no
/// two pawns share a square (and their names one place) when a map begins.
constexpr int kRivalStartSpacing = 3;
// The search for a free camp stops short of this one and falls back on it.
constexpr uint8_t kLastCamp = 250;
constexpr int32_t kSpecialMapRounds = 10;

/// What a monster marker may hold.
constexpr int32_t kMarkerItems[] = {60001, 60002, 50001, 22001};

// Keys that pawnName hands to uiText, not names to be shown as they are.
constexpr std::string_view kThiefText = "xiaotou";
constexpr std::string_view kGeneralText = "shenmiwujiang";

/// The square `steps` back along the road from a place, facing on round the road the way the place does.
/// No won city turns this count round.
Place behind(const Board& board, Place from, int steps) {
    const rules::WalkBoard road{board.width(),
                                board.height(),
                                [&board](rules::TilePoint at) { return board.road(board.tileOf(at)); },
                                {}};
    // Turns the pawn about, walks it forward by the usual rule and turns it about again at the
    // end, so it looks along the road towards the place it started from. The remainder keeps the
    // facing within the four directions.
    const rules::WalkStep back = rules::walkEnd(
        road, board.pointOf(from.tile), rules::reversed(static_cast<rules::Facing>(from.facing % 4)), steps);
    return {static_cast<int16_t>(board.tileOf(back.tile)),
            static_cast<uint8_t>(rules::reversed(back.facing))};
}

} // namespace

// Everything tied to the old map is dropped first, then rivals and markers are set where the map
// has them. The player's square must be set before the rivals, whose starts are counted back from
// it.
void placeOnMap(PlayerState& player, const Board& board, engine::Random& chance) {
    // Runs before the map id is overwritten. Going from one special map to another keeps the first
    // return map, so the way back still leads to an ordinary one.
    if (isSpecialMap(board.mapId()) && !isSpecialMap(player.mapId))
        player.returnMapId = player.mapId;
    player.mapId = static_cast<int16_t>(board.mapId());
    player.tile = static_cast<int16_t>(board.startTile());
    player.facing = static_cast<uint8_t>(board.startFacing());
    player.roundsLeft = isSpecialMap(board.mapId()) ? kSpecialMapRounds : 0;
    player.lots.clear();
    player.rivals.clear();
    player.wanderers.clear();
    player.pawnStates.clear();
    player.markers.clear();
    player.nextWandererCamp = kFirstWandererCamp;
    // The first map is the tutorial's, with the player alone; a special map is a trial without rivals.
    if (board.mapId() == kTutorialMap || isSpecialMap(board.mapId()))
        return;
    for (int i = 0; i < kRivalsPerMap; ++i) {
        Msg_MapNpcInfo rival;
        rival.camp = static_cast<uint8_t>(kFirstRivalCamp + i);
        // Neighbouring rivals get different kinds, running round from 1 to 4: on map 3 the first
        // is kind 4 and the second kind 1.
        rival.npcKind = (board.mapId() + i) % kRivalKinds + 1;
        // Rivals start richer on later maps: 3000 + 3 * 500 = 4500 gold on map 3.
        rival.gold = kRivalStartGold + kRivalGoldPerMap * board.mapId();
        rival.mapId = board.mapId();
        // The first rival starts 3 squares back and the second 6.
        const Place start = behind(board, {player.tile, player.facing}, kRivalStartSpacing * (i + 1));
        rival.square = start.tile;
        rival.facing = start.facing;
        // Cards run from 21001 to 21026, and a rival may draw the same one twice.
        for (int card = 0; card < kRivalStartCards; ++card)
            rival.cards[static_cast<std::size_t>(card)] = kFirstTemporaryCard + chance.below(kCardRows) + 1;
        player.rivals.push_back(rival);
    }
    // Markers go on plain squares where no pawn stands, so none is met before anyone has moved.
    std::vector<int> plain = board.tilesOf(MapBlockType::Plain);
    std::erase_if(plain, [&](int tile) {
        return tile == player.tile || std::ranges::any_of(player.rivals, [tile](const Msg_MapNpcInfo& rival) {
                   return rival.square == tile;
               });
    });
    // A map with too few free squares gets fewer markers, or none.
    for (int i = 0; i < kMonsterMarkers && !plain.empty(); ++i) {
        const auto at = plain.begin() + chance.below(static_cast<int>(plain.size()));
        Msg_MapStateInfo marker;
        marker.kind = static_cast<int16_t>(Marker::Monster);
        marker.square = static_cast<int16_t>(*at);
        const int32_t item = kMarkerItems[chance.below(static_cast<int>(std::size(kMarkerItems)))];
        // The record has no field for the item, so its bytes go into the reserved ones, and
        // markerItem reads them back the same way.
        std::memcpy(marker.reserved.data(), &item, sizeof(item));
        player.markers.push_back(marker);
        // Taking the square out of the list keeps the next marker off it.
        plain.erase(at);
    }
}

int32_t markerItem(const Msg_MapStateInfo& marker) {
    int32_t item = 0;
    std::memcpy(&item, marker.reserved.data(), sizeof(item));
    return item;
}

// Works out a walk without moving the pawn or touching the markers. With no step to take, the
// result is the starting tile and facing with 0 steps.
Walk walkFrom(const PlayerState& player, const Board& board, int16_t tile, uint8_t facing, int steps) {
    rules::WalkBoard walk;
    walk.width = board.width();
    walk.height = board.height();
    walk.road = [&board](rules::TilePoint at) { return board.road(board.tileOf(at)); };
    // A city whose battle the player has won turns the walk back, for whichever pawn is walking.
    walk.turnsBack = [&board, &player](rules::TilePoint at) {
        const BoardSquare& square = board.square(board.tileOf(at));
        return square.kind == MapBlockType::City && player.hasWon(square.battlePoint);
    };
    const auto path =
        rules::walkSteps(walk, board.pointOf(tile), static_cast<rules::Facing>(facing % 4), steps);
    Walk result{0, tile, facing, std::nullopt};
    // Follows the path square by square and ends at the first roadblock. With a roll of 5 and a
    // roadblock on the third square, the walk has 3 steps and that square as blockedAt.
    for (const rules::WalkStep& step : path) {
        ++result.steps;
        result.tile = static_cast<int16_t>(board.tileOf(step.tile));
        result.facing = static_cast<uint8_t>(step.facing);
        const auto blocked = std::ranges::find_if(player.markers, [&](const Msg_MapStateInfo& marker) {
            return marker.square == result.tile && marker.kind == static_cast<int16_t>(Marker::Roadblock);
        });
        if (blocked != player.markers.end()) {
            result.blockedAt = result.tile;
            break;
        }
    }
    return result;
}

int rollDice(Context& context) {
    const auto fixed = context.server.controls().takeFixedRoll();
    // A fixed roll outside 1 to 6 is passed over and the dice are rolled as usual.
    if (fixed && *fixed >= 1 && *fixed <= kDiceFaces)
        return *fixed;
    return context.server.chance().below(kDiceFaces) + 1;
}

// Gives the first marker on the square, of whatever kind, or null. The pointer goes into the
// player's list, so it must not be kept across a change to the markers.
Msg_MapStateInfo* markerOn(PlayerState& player, int16_t tile) {
    const auto found = std::ranges::find(player.markers, tile, &Msg_MapStateInfo::square);
    return found == player.markers.end() ? nullptr : &*found;
}

// Clears every marker on the square, whatever its kind; an empty square is no error.
void removeMarker(PlayerState& player, int16_t tile) {
    std::erase_if(player.markers, [tile](const Msg_MapStateInfo& marker) { return marker.square == tile; });
}

// Reorders the player's own list. The stable partition keeps the order of arrival within each
// kind, but pointers into the list may show another wanderer afterwards.
void listWanderersAsBoardDoes(PlayerState& player) {
    std::stable_partition(player.wanderers.begin(), player.wanderers.end(), [](const Wanderer& wanderer) {
        return wanderer.kind == static_cast<uint8_t>(Wanderer::Kind::General);
    });
}

// Looks through rivals and wanderers from camp 4 upwards, so the camp of a wanderer that has left
// is given out again.
uint8_t freeWandererCamp(const PlayerState& player) {
    for (uint8_t camp = kFirstWandererCamp; camp < kLastCamp; ++camp) {
        const bool taken =
            std::ranges::any_of(player.rivals, [camp](const auto& rival) { return rival.camp == camp; }) ||
            std::ranges::any_of(player.wanderers, [camp](const auto& other) { return other.camp == camp; });
        if (!taken)
            return camp;
    }
    return kLastCamp;
}

// Gives a copy of the place, so changing it moves nobody; moveTo does that. A camp without a pawn,
// such as a wanderer that has left, gives nothing.
std::optional<Place> placeOf(PlayerState& player, uint8_t camp) {
    if (camp == kPlayerCamp)
        return Place{player.tile, player.facing};
    if (const Msg_MapNpcInfo* rival = player.rival(camp))
        return Place{rival->square, rival->facing};
    if (const Wanderer* wanderer = player.wanderer(camp))
        return Place{wanderer->square, wanderer->facing};
    return std::nullopt;
}

// A camp that no pawn has changes nothing.
void moveTo(PlayerState& player, uint8_t camp, Place place) {
    if (camp == kPlayerCamp) {
        player.tile = place.tile;
        player.facing = place.facing;
    } else if (Msg_MapNpcInfo* rival = player.rival(camp)) {
        rival->square = place.tile;
        rival->facing = place.facing;
    } else if (Wanderer* wanderer = player.wanderer(camp)) {
        wanderer->square = place.tile;
        wanderer->facing = place.facing;
    }
}

bool standsOn(Context& context, MapBlockType kind) {
    const PlayerState& player = context.player();
    const Board* board = context.server.board(player.mapId);
    // The tile is checked against the board before its square is read; a missing board or a tile
    // outside it counts as no.
    return board && board->contains(player.tile) && board->square(player.tile).kind == kind;
}

// A rival's name comes from its kind's row and a wanderer's from the text table. An unknown camp,
// or a rival kind without a row, gives an empty name.
std::string pawnName(PlayerState& player, uint8_t camp) {
    if (camp == kPlayerCamp)
        return player.base.name;
    if (const Msg_MapNpcInfo* rival = player.rival(camp))
        if (const NpcInfo* row = NpcInfoManager::Instance()->FindNpcInfo(rival->npcKind))
            return row->name;
    if (const Wanderer* wanderer = player.wanderer(camp)) {
        const bool thief = wanderer->kind == static_cast<uint8_t>(Wanderer::Kind::Thief);
        return uiText(thief ? kThiefText : kGeneralText);
    }
    return {};
}

} // namespace practice
