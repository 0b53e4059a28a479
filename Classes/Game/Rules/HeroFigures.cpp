/*
 * Computes a hero's four figures in a fixed order: base values grown by level, then the bonuses of
 * worn pieces, then the percentages of equipment sets that are fully worn. Fractions are cut at
 * each step, so changing the order can change the result.
 */
#include "Game/Rules/HeroFigures.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int64_t kWholePercent = 100;

} // namespace

// Level 1 gives the plain base. Base 50 with growth 1.5 at level 4 is 54.5, cut to 54.
int32_t grownFigure(int32_t base, float growth, int level) {
    const float grown = static_cast<float>(base) + static_cast<float>(level - 1) * growth;
    return static_cast<int32_t>(grown);
}

int32_t itemForce(int32_t bonus, float growth, int strengthen) {
    if (bonus == 0)
        return 0;
    return bonus + static_cast<int32_t>(static_cast<float>(strengthen) * growth);
}

int32_t itemFigure(int32_t bonus, float growth, int strengthen) {
    if (bonus == 0)
        return 0;
    return bonus + static_cast<int32_t>(growth) * strengthen;
}

HeroFigures itemFigures(const BaseItemInfo& item, int strengthen) {
    return {
        .force = itemForce(item.addForce, item.addForceStep, strengthen),
        .armor = itemFigure(item.addArmor, item.addArmorStep, strengthen),
        .wit = itemFigure(item.addWit, item.addWitStep, strengthen),
        .insight = itemFigure(item.addSee, item.addSeeStep, strengthen),
    };
}

// A rate of 0 means no change, not a zero figure; 120 turns 50 into 60. The product is taken in 64
// bits so it cannot overflow.
int32_t applyRate(int32_t figure, int32_t percent) {
    if (percent == 0)
        return figure;
    return static_cast<int32_t>(int64_t{figure} * percent / kWholePercent);
}

bool setIsWorn(std::span<const int32_t> required, std::span<const int32_t> wornBaseIds) {
    // Ids of 0 are empty places. A set naming no piece at all counts as not worn, or its rates
    // would apply to everyone.
    bool namesAny = false;
    for (const int32_t id : required) {
        if (id == 0)
            continue;
        namesAny = true;
        if (std::ranges::find(wornBaseIds, id) == wornBaseIds.end())
            return false;
    }
    return namesAny;
}

HeroFigures heroFigures(const BaseHeroInfo& hero, int level, std::span<const WornPiece> worn,
                        std::span<const SkillInfo* const> skills) {
    HeroFigures figures{
        .force = grownFigure(hero.force, hero.forceGrowth, level),
        .armor = grownFigure(hero.armor, hero.armorGrowth, level),
        .wit = grownFigure(hero.wit, hero.witGrowth, level),
        .insight = grownFigure(hero.see, hero.seeGrowth, level),
    };
    std::vector<int32_t> wornIds;
    for (const WornPiece& piece : worn) {
        if (!piece.item)
            continue;
        const HeroFigures added = itemFigures(*piece.item, piece.strengthen);
        figures.force += added.force;
        figures.armor += added.armor;
        figures.wit += added.wit;
        figures.insight += added.insight;
        wornIds.push_back(piece.baseId);
    }
    // The first null ends the skill list, whereas a null piece above is merely skipped. Several
    // worn sets compound, each rate working on the figure the last one left.
    for (const SkillInfo* skill : skills) {
        if (!skill)
            break;
        if (skill->kind != SkillInfo::kEquipmentSet || !setIsWorn(skill->setItems, wornIds))
            continue;
        figures.force = applyRate(figures.force, skill->forceRate);
        figures.wit = applyRate(figures.wit, skill->witRate);
        figures.armor = applyRate(figures.armor, skill->armorRate);
        figures.insight = applyRate(figures.insight, skill->seeRate);
    }
    return figures;
}
