#pragma once

// Hero requests.

#include <cstdint>

int NetGetHeroList();
int NetGetLadioffHeroList();
/// Puts a hero of the reserve into the battle line-up.
int NetWordHero(int32_t hero);
/// Takes a hero out of the battle line-up, into the reserve.
int NetLaidoffHero(int32_t hero);
