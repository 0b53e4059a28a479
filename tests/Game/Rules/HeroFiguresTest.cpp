#include "Game/Rules/HeroFigures.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

struct GrowthCase {
    int32_t base;
    float growth;
    int level;
    int32_t expected;
};

struct PieceCase {
    int32_t bonus;
    float growth;
    int strengthen;
    int32_t force;  // the force formula
    int32_t figure; // the armour, wit and insight formula
};

BaseHeroInfo hero() {
    BaseHeroInfo row;
    row.force = 10, row.armor = 30, row.wit = 20, row.see = 40;
    row.forceGrowth = 2.5f, row.armorGrowth = 1.0f, row.witGrowth = 0.5f;
    return row;
}

BaseItemInfo sword() {
    BaseItemInfo row;
    row.id = 3001;
    row.addForce = 10, row.addForceStep = 1.5f, row.addArmor = 10, row.addArmorStep = 1.5f;
    return row;
}

BaseItemInfo book() {
    BaseItemInfo row;
    row.id = 3002;
    row.addWit = 5, row.addWitStep = 0.5f;
    return row;
}

SkillInfo pairSet(int32_t kind = SkillInfo::kEquipmentSet) {
    SkillInfo row;
    row.kind = kind;
    row.setItems = {3001, 3002};
    row.forceRate = 110, row.armorRate = 90, row.seeRate = 100;
    return row;
}

} // namespace

TEST(HeroFigures, GrowthIsAddedInSinglePrecisionThenTruncated) {
    for (const GrowthCase& c :
         {GrowthCase{10, 2.5f, 3, 15}, GrowthCase{10, 0.7f, 2, 10}, GrowthCase{10, 0.7f, 1, 10},
          GrowthCase{10, 0.7f, 4, 12}, GrowthCase{10, -0.5f, 2, 9}})
        EXPECT_EQ(grownFigure(c.base, c.growth, c.level), c.expected)
            << c.base << " + " << c.growth << " at level " << c.level;
}

TEST(HeroFigures, ArmourWitAndInsightTruncateTheGrowthBeforeMultiplying) {
    for (const PieceCase& c : {PieceCase{10, 1.5f, 3, 14, 13}, PieceCase{10, 0.7f, 5, 13, 10},
                               PieceCase{10, 2.5f, 0, 10, 10}, PieceCase{0, 5.0f, 3, 0, 0}}) {
        EXPECT_EQ(itemForce(c.bonus, c.growth, c.strengthen), c.force) << c.bonus << "/" << c.growth;
        EXPECT_EQ(itemFigure(c.bonus, c.growth, c.strengthen), c.figure) << c.bonus << "/" << c.growth;
    }
}

TEST(HeroFigures, ASetNeedsEveryOneOfItsItemsWorn) {
    const std::vector<int32_t> pair = {3001, 3002, 0, 0, 0};
    EXPECT_TRUE(setIsWorn(pair, std::vector<int32_t>{3002, 5000, 3001}));
    EXPECT_FALSE(setIsWorn(pair, std::vector<int32_t>{3001}));
    EXPECT_FALSE(setIsWorn(pair, std::vector<int32_t>{}));
    EXPECT_FALSE(setIsWorn(std::vector<int32_t>{0, 0, 0, 0, 0}, std::vector<int32_t>{3001}));
}

TEST(HeroFigures, HeroSumsGrowthPiecesAndTheRatesOfAWornSet) {
    const BaseItemInfo sharp = sword(), tome = book();
    const SkillInfo set = pairSet();
    const std::vector<const SkillInfo*> skills = {&set};
    const std::vector<WornPiece> both = {{3001, &sharp, 3}, {3002, &tome, 3}};

    // Force 15 + 14 = 29, then 110 %; armour 32 + 13 = 45, then 90 %; wit 21 + 5; insight 40 at 100 %.
    EXPECT_EQ(heroFigures(hero(), 3, both, skills), (HeroFigures{31, 40, 26, 40}));
    const std::vector<WornPiece> one = {{3001, &sharp, 3}};
    EXPECT_EQ(heroFigures(hero(), 3, one, skills), (HeroFigures{29, 45, 21, 40}));
    EXPECT_EQ(heroFigures(hero(), 1, {}, skills), (HeroFigures{10, 30, 20, 40}));

    const SkillInfo otherKind = pairSet(1);
    const std::vector<const SkillInfo*> notASet = {&otherKind};
    EXPECT_EQ(heroFigures(hero(), 3, both, notASet), (HeroFigures{29, 45, 26, 40}));
}

TEST(HeroFigures, RatesAboveAndBelowAHundredScaleAndZeroLeavesAlone) {
    EXPECT_EQ(applyRate(50, 110), 55);
    EXPECT_EQ(applyRate(50, 90), 45);
    EXPECT_EQ(applyRate(50, 0), 50);
    EXPECT_EQ(applyRate(-15, 90), -13);
}
