#pragma once

// Land, building and map-change requests.

/// The map of the board being entered.
int NetGetMapInfo();
/// Moves the player to another map, behind the waiting blanket.
int NetChangeMap(int map);
