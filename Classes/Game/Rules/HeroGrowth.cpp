/*
 * Turns one hero row or one table value into whole-number results, keeping no state; products are
 * formed in single precision and cast, which drops the fraction.
 */
#include "Game/Rules/HeroGrowth.h"

namespace {

constexpr float kWholePercent = 100;

} // namespace

HeroFigures heroFiguresAt(const BaseHeroInfo& hero, int level) {
    return {
        .force = grownFigure(hero.force, hero.forceGrowth, level),
        .armor = grownFigure(hero.armor, hero.armorGrowth, level),
        .wit = grownFigure(hero.wit, hero.witGrowth, level),
        .insight = grownFigure(hero.see, hero.seeGrowth, level),
    };
}

int32_t soulsNeeded(const BaseHeroInfo& hero, int32_t levelSouls) {
    // Multiplied before the division: 250 base souls at rate 50 are 12500 / 100 = 125.
    return static_cast<int32_t>(static_cast<float>(levelSouls) * hero.soulRate / kWholePercent);
}

int32_t formationBonus(float perLevel, int level) {
    return static_cast<int32_t>(static_cast<float>(level) * perLevel);
}

int32_t constructionCost(int32_t dataValue, float percent) {
    return static_cast<int32_t>(static_cast<float>(dataValue) * (percent / kWholePercent));
}
