#pragma once

#include "Config/HeroInfoManager.h"
#include "Game/Rules/HeroFigures.h"

#include <cstdint>

/// What the training and formation pages compute of growth: a hero's figures at a level from its table
/// row alone, the hero souls a training costs, and a formation's bonus at a technology level.

/// The four figures of the hero row grown to `level` (no equipment): base + (level - 1) x growth each.
HeroFigures heroFiguresAt(const BaseHeroInfo& hero, int level);

/// The hero souls a hero of the row needs to train at a level whose base cost is `levelSouls`: its
/// percentage of that base, cut to a whole number.
int32_t soulsNeeded(const BaseHeroInfo& hero, int32_t levelSouls);

/// A formation's bonus to one figure at a technology level: the level times the bonus per level, cut.
int32_t formationBonus(float perLevel, int level);

/// What one level of city construction costs: the given percentage of the data row's value, cut.
int32_t constructionCost(int32_t dataValue, float percent);
