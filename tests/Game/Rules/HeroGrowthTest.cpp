#include "Game/Rules/HeroGrowth.h"

#include <gmock/gmock.h>

TEST(HeroGrowth, FiguresGrowFromTheRowAndTheNextLevelByTheSameRule) {
    BaseHeroInfo hero;
    hero.force = 30, hero.forceGrowth = 2.5f;
    hero.wit = 10, hero.witGrowth = 0.7f;
    EXPECT_EQ(heroFiguresAt(hero, 4).force, 37);
    EXPECT_EQ(heroFiguresAt(hero, 5).force, 40);
    EXPECT_EQ(heroFiguresAt(hero, 2).wit, 10);
    EXPECT_EQ(heroFiguresAt(hero, 1).force, 30);
}

TEST(HeroGrowth, SoulsAreTheHerosShareOfTheLevelsBase) {
    BaseHeroInfo hero;
    hero.soulRate = 150;
    EXPECT_EQ(soulsNeeded(hero, 1000), 1500);
    hero.soulRate = 33.3f;
    EXPECT_EQ(soulsNeeded(hero, 10), 3);
}

TEST(HeroGrowth, FormationBonusesAndConstructionCostsAreCut) {
    EXPECT_EQ(formationBonus(2.5f, 3), 7);
    EXPECT_EQ(formationBonus(2.5f, 4), 10);
    EXPECT_EQ(constructionCost(1000, 12.5f), 125);
    EXPECT_EQ(constructionCost(999, 10), 99);
}
