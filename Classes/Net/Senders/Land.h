#pragma once

// Land, building and map-change requests.

#include <cstdint>

/// The map of the board being entered.
int NetGetMapInfo();
/// Moves the player to another map, behind the waiting blanket.
int NetChangeMap(int map);
/// The same request for a map id already in its 16 bits.
int NetChangeMap(int16_t map);
/// Opens the waiting blanket, then buys the lot under the player's pawn.
int NetBuyLand();
/// Raises a building of that kind on the lot under the player's pawn.
int NetBuildCreate(uint8_t kind);
/// Upgrades the building under the player's pawn.
int NetBuildUp();
