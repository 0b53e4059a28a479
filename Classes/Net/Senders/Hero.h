#pragma once

// Hero requests.

#include <cstdint>

int NetGetHeroList();
int NetGetLadioffHeroList();
/// Puts a hero of the reserve into the battle line-up.
int NetWordHero(int32_t hero);
/// Takes a hero out of the battle line-up, into the reserve.
int NetLaidoffHero(int32_t hero);
int NetEnlistHero(int32_t heroId);
/// The drinking game, behind the waiting blanket: `first` is 0, `mode` 0 free, 1 money, 2 gold (its low
/// 16 bits are sent).
int NetGuessToHero(int32_t first, int32_t mode);
/// Asks for the heroes that can be recruited. Nothing sends it, and its answer has no receiver.
int NetGetRecruitHeroInfo();
