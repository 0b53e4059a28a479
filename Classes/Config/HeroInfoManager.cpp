/*
 * Loads the heroes and raises the running maxima in the load callback, row by row.
 */
#include "Config/HeroInfoManager.h"

#include <algorithm>

bool HeroInfoManager::Load(std::string_view path) {
    return heroes.load(path, [this](BaseHeroInfo& hero) {
        if (hero.id == 0)
            hero.id = kAbsentRowId;
        // Loading does not reset the maxima, so another load can only raise them.
        forceMax = std::max(forceMax, hero.force);
        witMax = std::max(witMax, hero.wit);
        armorMax = std::max(armorMax, hero.armor);
        seeMax = std::max(seeMax, hero.see);
        soldierMax = std::max(soldierMax, hero.soldier);
    });
}
