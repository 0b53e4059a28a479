#pragma once

#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/SkillInfoManager.h"

#include <cstdint>
#include <span>

/// A hero's four fighting figures.
struct HeroFigures {
    int32_t force = 0;
    int32_t armor = 0;
    int32_t wit = 0;
    int32_t insight = 0;

    bool operator==(const HeroFigures&) const = default;
};

/// A figure at a hero's level: the level-1 value plus the growth of every level above it, added in single
/// precision and truncated toward zero (base 10 with growth 0.7 is 10 at level 2).
int32_t grownFigure(int32_t base, float growth, int level);

/// The force an item adds at a strengthen level: its bonus plus the growth of every level, truncated after
/// the multiplication. An item without a force bonus adds nothing, whatever its growth.
int32_t itemForce(int32_t bonus, float growth, int strengthen);
/// The armour, wit or insight an item adds: the growth is truncated before it is multiplied by the level,
/// so a growth below 1 never adds anything. No bonus, nothing added.
int32_t itemFigure(int32_t bonus, float growth, int strengthen);

/// Everything that one worn piece adds at its strengthen level.
HeroFigures itemFigures(const BaseItemInfo& item, int strengthen);

/// A figure changed by a set skill's percentage; 0 leaves it alone. Truncated toward zero.
int32_t applyRate(int32_t figure, int32_t percent);

/// A set is on when every item id it names (its non-zero ones, at least one) is the base id of a worn piece.
bool setIsWorn(std::span<const int32_t> required, std::span<const int32_t> wornBaseIds);

/// One piece a hero wears.
struct WornPiece {
    int32_t baseId = 0; // what a set names
    const BaseItemInfo* item = nullptr;
    int strengthen = 0;
};

/// A hero's figures: grown to its level, with what each worn piece adds and, in the order the hero lists
/// them, the percentages of every equipment set it has on. `skills` holds the hero's skill rows as far as
/// they were found; a missing row ends the list.
HeroFigures heroFigures(const BaseHeroInfo& hero, int level, std::span<const WornPiece> worn,
                        std::span<const SkillInfo* const> skills);
