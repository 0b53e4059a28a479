#pragma once

// Hero requests.

#include <cstdint>

int NetGetHeroList();
int NetGetLadioffHeroList();
int NetEnlistHero(int32_t heroId);
/// The drinking game, behind the waiting blanket: `first` is 0, `mode` 0 free, 1 money, 2 gold (its low
/// 16 bits are sent).
int NetGuessToHero(int32_t first, int32_t mode);
