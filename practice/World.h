#pragma once

// The pawns and markers of the player's map: who stands where when a map is entered, the order in which
// they move, and the walk that every pawn takes by the client's own rule.

#include "practice/Board.h"
#include "practice/PlayerState.h"

#include "engine/base/Random.h"

#include <cstdint>
#include <optional>
#include <string>

namespace practice {

struct Context;

inline constexpr uint8_t kPlayerCamp = 1;
/// Rows of the card table: a card drawn at random is one of these.
inline constexpr int kCardRows = 26;
inline constexpr uint8_t kFirstRivalCamp = 2;
inline constexpr int kRivalsPerMap = 2;
inline constexpr uint8_t kFirstWandererCamp = kFirstRivalCamp + kRivalsPerMap;
inline constexpr int kDiceFaces = 6;

/// Maps above this id count the rounds left.
inline constexpr int kLastOrdinaryMap = 1000;
inline bool isSpecialMap(int mapId) {
    return mapId > kLastOrdinaryMap;
}

/// The kinds of marker on a square.
enum class Marker : int16_t { Roadblock = 11, Bomb = 12, Monster = 13, Beast = 15 };

/// Puts the player on a map's start square, each of the map's rivals on a square of its own further back
/// along the road, and the map's markers; none of its lots.
void placeOnMap(PlayerState& player, const Board& board, engine::Random& chance);

/// Where a walk ends. A roadblock on the way stops it there and is used up.
struct Walk {
    int steps = 0;
    int16_t tile = 0;
    uint8_t facing = 0;
    std::optional<int16_t> blockedAt;
};
Walk walkFrom(const PlayerState& player, const Board& board, int16_t tile, uint8_t facing, int steps);
/// A roll of the dice; the test controls may have fixed it.
int rollDice(Context& context);

/// The marker on a square, if there is one.
protocol::Msg_MapStateInfo* markerOn(PlayerState& player, int16_t tile);
void removeMarker(PlayerState& player, int16_t tile);
/// The item a monster marker gives, kept in its reserved bytes.
int32_t markerItem(const protocol::Msg_MapStateInfo& marker);

/// The board lists its wanderers at entry generals first, then thieves; later arrivals follow.
void listWanderersAsBoardDoes(PlayerState& player);
/// The smallest camp no pawn of the map has.
uint8_t freeWandererCamp(const PlayerState& player);

/// Where a pawn stands, and facing which way.
struct Place {
    int16_t tile = 0;
    uint8_t facing = 0;
};
std::optional<Place> placeOf(PlayerState& player, uint8_t camp);
void moveTo(PlayerState& player, uint8_t camp, Place place);

/// Whether the player's pawn stands on a square of that kind.
bool standsOn(Context& context, MapBlockType kind);

/// A pawn's name as boxes show it.
std::string pawnName(PlayerState& player, uint8_t camp);

} // namespace practice
