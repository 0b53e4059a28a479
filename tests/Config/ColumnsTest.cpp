// Each table is read by column position, so these load a row whose every cell holds its own column
// number and check where the numbers land.
#include "Config/BuildInfoManager.h"
#include "Config/CardInfoManager.h"
#include "Config/EffectInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/RefreshInfoManager.h"
#include "Config/SkillInfoManager.h"
#include "Config/TechnologyInfoManager.h"
#include "TablePack.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr std::string_view kPath = "client/csv/Numbered.csv";

// A pack holding one row "1,2,...,columns".
struct NumberedRow {
    TablePack pack;

    // For three columns the row is "1,2,3" and a line feed. The line feed is needed because a last
    // line without one is dropped by the reader. The first cell is the id, which is why the tests
    // look up id 1.
    explicit NumberedRow(int columns) {
        std::string row;
        for (int column = 1; column <= columns; ++column)
            row += std::to_string(column) + (column < columns ? "," : "\n");
        pack.table(kPath, row);
    }
};

} // namespace

// Numbers are compared as numbers and texts as strings, since the same cell "3" can land in either
// kind of field. Numbers left out here, such as 4 or 8, are columns that this test does not check.
TEST(Columns, HeroInfo) {
    NumberedRow file(39);
    HeroInfoManager heroes;
    heroes.Load(kPath);
    const BaseHeroInfo* hero = heroes.FindHeroInfo(1);
    // An ASSERT and not an EXPECT, because the lines below read through the pointer and a failed
    // lookup must end the test first.
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->grade, 2);
    EXPECT_EQ(hero->name, "3");
    EXPECT_EQ(hero->image, "5");
    EXPECT_EQ(hero->renownCost, 6);
    EXPECT_FLOAT_EQ(hero->soulRate, 7);
    EXPECT_EQ(hero->force, 9);
    EXPECT_EQ(hero->see, 12);
    EXPECT_FLOAT_EQ(hero->forceGrowth, 13);
    EXPECT_FLOAT_EQ(hero->seeGrowth, 16);
    EXPECT_EQ(hero->troop, 17);
    EXPECT_EQ(hero->soldier, 18);
    EXPECT_FLOAT_EQ(hero->soldierGrowth, 19);
    EXPECT_EQ(hero->physicalRatio, 20);
    EXPECT_EQ(hero->magicRatio, 21);
    EXPECT_EQ(hero->hitRage, 23);
    EXPECT_EQ(hero->skillName, "24");
    EXPECT_EQ(hero->skillText, "25");
    EXPECT_EQ(hero->skillEffect, 27);
    EXPECT_EQ(hero->skillMagic, 30);
    EXPECT_EQ(hero->skillRageDrain, 33);
    // The array takes the last six of the 39 cells, so a shift by one column anywhere before it
    // would show here too.
    EXPECT_THAT(hero->skills, ElementsAre(34, 35, 36, 37, 38, 39));
}

// Three arrays of two share columns 19 to 24, stored as A, B, C, A, B, C. Element i of the first
// is therefore in column 19 + 3 * i, which gives 19 and 22. Reading one array after the other
// would give 19 and 20.
TEST(Columns, MapInfoWithItsInterleavedArrays) {
    NumberedRow file(36);
    MapInfoManager maps;
    maps.Load(kPath);
    const MapInfo* map = maps.FindMapInfo(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->text, "3");
    EXPECT_EQ(map->name, "8");
    EXPECT_EQ(map->battleId, 9);
    EXPECT_EQ(map->landPrice, 11);
    EXPECT_EQ(map->drillGold, 14);
    EXPECT_EQ(map->levelCap, 18);
    EXPECT_THAT(map->arrayA, ElementsAre(19, 22));
    EXPECT_THAT(map->arrayB, ElementsAre(20, 23));
    EXPECT_THAT(map->arrayC, ElementsAre(21, 24));
    EXPECT_EQ(map->buildingPos5, 25);
    EXPECT_EQ(map->buildingPos6, 26);
    EXPECT_EQ(map->nextMap, 28);
    EXPECT_EQ(map->requiredMap, 29);
    EXPECT_EQ(map->refreshId, 30);
    EXPECT_EQ(map->music, "36");
}

// Each block has a NumberedRow and a manager of its own. Every row has id 1 and uses the same
// path, so the blocks must not share them; the scope ends one pair before the next is made.
TEST(Columns, ItemsCardsAndBuildings) {
    {
        NumberedRow file(18);
        ItemInfoManager items;
        items.Load(kPath);
        const BaseItemInfo* item = items.FindItemInfo(1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->icon, "4");
        EXPECT_EQ(item->price, 6);
        EXPECT_FLOAT_EQ(item->addWitStep, 11);
        EXPECT_FLOAT_EQ(item->addSoldierStep, 17);
        // The cell holds "18", but a field of this type takes the code of the first character, so
        // the result is '1', which is 49, and not 18.
        EXPECT_EQ(item->column18, '1'); // a character code
    }
    {
        NumberedRow file(16);
        CardInfoManager cards;
        cards.Load(kPath);
        const CardInfo* card = cards.FindCardInfo(1);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->description, "4");
        EXPECT_EQ(card->category, 7);
        // The two arrays alternate in pairs from column 8 on: 8 and 9, 10 and 11, 12 and 13. The
        // first of each pair goes to valuesA.
        EXPECT_THAT(card->valuesA, ElementsAre(8, 10, 12));
        EXPECT_THAT(card->valuesB, ElementsAre(9, 11, 13));
        EXPECT_EQ(card->column14, "14");
        EXPECT_EQ(card->effectId, 15);
    }
    {
        NumberedRow file(17);
        BuildInfoManager buildings;
        buildings.Load(kPath);
        const BuildInfo* building = buildings.FindBuildInfo(1);
        ASSERT_NE(building, nullptr);
        EXPECT_EQ(building->description, "5");
        EXPECT_FLOAT_EQ(building->bonus, 6);
        EXPECT_EQ(building->price, 9);
        EXPECT_EQ(building->garrison, 10);
        EXPECT_EQ(building->troops, 11);
        EXPECT_EQ(building->upgradeId, 12);
        // Unlike column18 of an item, this last column is read as a number, so the whole cell
        // counts.
        EXPECT_EQ(building->column17, 17);
    }
}

TEST(Columns, EffectsAndTheirTeams) {
    {
        NumberedRow file(8);
        EffectInfoManager effects;
        effects.LoadSkillEffectInfo(kPath);
        const EffectInfo* effect = effects.FindSkillEffectInfo(1);
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->animation, "3");
        EXPECT_EQ(effect->frameCount, 4);
        EXPECT_FLOAT_EQ(effect->secondsPerFrame, 5);
        EXPECT_EQ(effect->sound, "7");
        // Another character code: the cell "8" gives 56, not 8.
        EXPECT_EQ(effect->column8, '8');
    }
    // The same manager class loads a second table with another method and finds its rows with
    // another lookup, so a new row of 11 columns and a new manager are used.
    NumberedRow file(11);
    EffectInfoManager effects;
    effects.LoadSkillEffectTeam(kPath);
    const EffectTeam* team = effects.FindSkillEffectTeam(1);
    ASSERT_NE(team, nullptr);
    // Ids and times alternate from column 3: effect 3 with time 4, effect 5 with time 6, and so on
    // for four pairs.
    EXPECT_THAT(team->effectIds, ElementsAre(3, 5, 7, 9));
    EXPECT_THAT(team->times, ElementsAre(4, 6, 8, 10));
    // A bool can show only that its cell was not zero, so the column number itself does not appear
    // here.
    EXPECT_TRUE(team->column11);
}

TEST(Columns, MonsterTeamsMissionsFormationsSkillsAndTechnologies) {
    {
        NumberedRow file(19);
        MonTeamManager teams;
        teams.Load(kPath);
        const MonTeamInfo* team = teams.FindMonTeamInfo(1);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->figureIndex, 4);
        EXPECT_EQ(team->queueId, 5);
        EXPECT_EQ(team->talk, "7");
        // Five cells in a row, 8 to 12. The drop hero follows directly, while the drop items start
        // two columns later, at 15.
        EXPECT_THAT(team->heroes, ElementsAre(8, 9, 10, 11, 12));
        EXPECT_EQ(team->dropHero, 13);
        EXPECT_THAT(team->dropItems, ElementsAre(15, 16));
    }
    {
        NumberedRow file(14);
        MissionInfoManager missions;
        missions.Load(kPath);
        const MissionInfo* mission = missions.FindMissionInfo(1);
        ASSERT_NE(mission, nullptr);
        EXPECT_EQ(mission->goalValue, 4);
        // The seven goals lie between goalValue in column 4 and goalKind in column 12, so their
        // neighbours also prove the length of the array.
        EXPECT_THAT(mission->goals, ElementsAre(5, 6, 7, 8, 9, 10, 11));
        EXPECT_EQ(mission->goalKind, 12);
        EXPECT_EQ(mission->goalBattle, 13);
    }
    {
        NumberedRow file(17);
        QueueInfoManager formations;
        formations.Load(kPath);
        const QueueInfo* formation = formations.FindQueueInfo(1);
        ASSERT_NE(formation, nullptr);
        // Nine cells, 4 to 12, fill the slots in order. The bonus in column 13 would be wrong if
        // the array took one cell more or less.
        EXPECT_THAT(formation->slots, ElementsAre(4, 5, 6, 7, 8, 9, 10, 11, 12));
        EXPECT_FLOAT_EQ(formation->forceBonus, 13);
        EXPECT_FLOAT_EQ(formation->seeBonus, 16);
    }
    {
        NumberedRow file(13);
        SkillInfoManager skills;
        skills.Load(kPath);
        const SkillInfo* skill = skills.FindSkillInfo(1);
        ASSERT_NE(skill, nullptr);
        // The five set items end at column 9, directly before the first rate in column 10.
        EXPECT_THAT(skill->setItems, ElementsAre(5, 6, 7, 8, 9));
        EXPECT_EQ(skill->forceRate, 10);
        EXPECT_EQ(skill->seeRate, 13);
    }
    NumberedRow file(11);
    TechnologyInfoManager technologies;
    technologies.Load(kPath);
    const TechnologyInfo* technology = technologies.FindTechnologyInfo(1);
    ASSERT_NE(technology, nullptr);
    EXPECT_EQ(technology->levyGold, 4);
    EXPECT_EQ(technology->levySoldier, 5);
    EXPECT_EQ(technology->priceColumn, 8);
    EXPECT_FLOAT_EQ(technology->priceRate, 9);
    EXPECT_EQ(technology->openLevel, 11);
}

TEST(Columns, ShortRowsAndTheTavernsInterleavedStock) {
    TablePack pack;
    // After the id 5 and a second cell come pairs of hero and extra: 101 with 9, then 102 with 9.
    // The row ends after two of eight pairs, and the fields without a cell stay 0. Distinct hero
    // ids and equal extras make a mixed-up pair visible.
    pack.table(kPath, "5,0,101,9,102,9\n");
    RefreshInfoManager stocks;
    stocks.Load(kPath);
    const RefreshInfo* stock = stocks.FindRefreshInfo(5);
    ASSERT_NE(stock, nullptr);
    EXPECT_THAT(stock->heroes, ElementsAre(101, 102, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(stock->extras, ElementsAre(9, 9, 0, 0, 0, 0, 0, 0));

    // A trailing comma adds no cell, so the last field keeps its initial value.
    pack.table(kPath, "1,a,b,c,1,2,3,4,5,6,7,8,9,10,11,12,13,\n2,a,b,c,1,2,3,4,5,6,7,8,9,10,11,12,13,7\n");
    // The first row has 17 cells and the second 18, so only the second reaches column18. Its "7"
    // is stored as the character code 55, while the first row leaves the 0 in place.
    ItemInfoManager items;
    items.Load(kPath);
    EXPECT_EQ(items.FindItemInfo(1)->column18, 0);
    EXPECT_EQ(items.FindItemInfo(2)->column18, 55);
}
