#pragma once

// The map-entry lists: opponents, map states and passed maps.

#include <cstdint>

int NetGetNpcList();
int NetGetMapStateInfo(int16_t mapId);
int NetGetPassedMapInfo();
