/*
 * Tests the hero list: the properties worked out for a hero, the notices for pushed changes and
 * the order of the hospital. PlayerHero looks up worn pieces in the PlayerItem it is given, and
 * base values and sets in the loaded tables, so items and tables are filled before any hero is
 * asked about. GameData receives the id of the last hero.
 */
#include "Game/Player/PlayerHero.h"
#include "Game/GameData.h"
#include "Game/GameTablesFixture.h"
#include "Game/Player/PlayerItem.h"
#include "Game/Player/UpdateType.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::ElementsAre;

namespace {

constexpr int64_t kSwordGuid = 5001;
constexpr int64_t kBookGuid = 5002;

Msg_PlayerHeroInfo hero(int32_t id, uint8_t level = 1, std::array<int64_t, 4> equipment = {},
                        int16_t health = 100) {
    return {id, level, 9, health, 300, equipment};
}

class PlayerHeroTest : public testing::Test {
protected:
    void SetUp() override {
        fixture::loadTables();
        // Both pieces are at level 3, the number behind the piece bonuses expected below.
        items.OnGetItemListResult({ResultCode::Success,
                                   static_cast<uint8_t>(ItemPacketType::Equipment),
                                   10,
                                   {{kSwordGuid, fixture::kSword, fixture::kHero, 1, 3},
                                    {kBookGuid, fixture::kBook, fixture::kHero, 1, 3}}});
    }
    void heroesAre(std::vector<Msg_PlayerHeroInfo> list) {
        heroes.OnGetHeroList({ResultCode::Success, std::move(list)});
    }
    HeroChangeNotice pushed(UpdateType kind, Msg_PlayerHeroInfo record, bool boardBuilt = true) {
        return heroes.OnUpdateHeroInfoResult({static_cast<uint16_t>(kind), record}, boardBuilt);
    }

    PlayerItem items;
    // Takes items by name, so items must be declared first: members are constructed in that order.
    PlayerHero heroes{items};
};

} // namespace

TEST_F(PlayerHeroTest, PropertyAddsWornPiecesAndTheSetTheyComplete) {
    heroesAre({hero(fixture::kHero, 1), hero(fixture::kHeroNoSkills, 3, {1000, kSwordGuid, kBookGuid, 0})});
    // At level 1 growth adds nothing, so the base values come back. The pieces worn by the other
    // hero must not count here.
    EXPECT_EQ(heroes.GetHeroProperty(fixture::kHero), (HeroProperty{1, 10, 30, 20, 40, 300, 100, 9}));

    // The slots with 1000 and -5 are passed over as empty, in whatever place they stand. The 1001
    // used in the next test is looked up as a guid.
    heroesAre({hero(fixture::kHero, 3, {kSwordGuid, 1000, kBookGuid, -5})});
    const std::optional<HeroProperty> set = heroes.GetHeroProperty(fixture::kHero);
    ASSERT_TRUE(set);
    // Level 3 adds two steps of growth: 10 + 2 x 2.5 = 15. The sword gives 10 plus 1.5 x 3 = 4.5,
    // cut to 4. The sum of 29 x 110 % is 31.9, cut to 31.
    EXPECT_EQ(set->force, 31); // (15 + 10 + 4) x 110 %
    // For armour the step is cut before it is multiplied: 1.5 becomes 1, and 1 x 3 = 3. Then 45 x
    // 90 % = 40.5 is cut to 40.
    EXPECT_EQ(set->armor, 40); // (32 + 10 + 3) x 90 %
    // The step of 0.5 is cut to 0 in the same way, so the book's level adds nothing to wit.
    EXPECT_EQ(set->wit, 26);   // 21 + 5 + 0 x 3
    EXPECT_EQ(set->insight, 40);

    heroesAre({hero(fixture::kHero, 3, {kSwordGuid, 0, 0, 0})});
    EXPECT_EQ(heroes.GetHeroProperty(fixture::kHero)->force, 29); // half a set gives no rate
}

TEST_F(PlayerHeroTest, AMissingSkillRowEndsTheSetsButAMissingPieceEndsTheProperty) {
    heroesAre({hero(fixture::kHeroNoSkills, 3, {kSwordGuid, kBookGuid, 0, 0})});
    // Both pieces of the set are worn, yet the gap at the first skill ends the search, so force
    // stays at 15 + 10 + 4 without the 110 %.
    EXPECT_EQ(heroes.GetHeroProperty(fixture::kHeroNoSkills)->force, 29);

    heroesAre({hero(fixture::kHero, 3, {1001, 0, 0, 0})});
    // Guid 1001 is not in the equipment bag. The whole property is withheld rather than worked out
    // without the piece.
    EXPECT_FALSE(heroes.GetHeroProperty(fixture::kHero));
    // Hero 444 is in the list but has no table row; 445 is not even in the list.
    heroesAre({hero(444, 3)});
    EXPECT_FALSE(heroes.GetHeroProperty(444));
    EXPECT_FALSE(heroes.GetHeroProperty(445));
}

TEST_F(PlayerHeroTest, ANewHeroShowsItsBoxUnlessTheStoryGivesIt) {
    // Puts the second hero in the reserve first, so that adding it below counts as a return and
    // not as a new hero.
    heroes.OnGetLaidoffHeroList({ResultCode::Success, {{fixture::kHeroNoSkills, 1, 0, 100}}});
    EXPECT_EQ(pushed(UpdateType::Add, hero(fixture::kHero)).secretHero, fixture::kHero);
    EXPECT_FALSE(pushed(UpdateType::Add, hero(fixture::kHeroNoSkills)).secretHero); // back from the reserve
    EXPECT_FALSE(pushed(UpdateType::Add, hero(fixture::kHero), false).secretHero);
    EXPECT_EQ(GameData::Instance()->lastHeroId, fixture::kHero);

    const HeroChangeNotice unknown = pushed(UpdateType::Add, hero(2));
    EXPECT_FALSE(unknown.secretHero); // no table row: stored, and nothing else
    EXPECT_FALSE(unknown.refreshPlayerPage);
    EXPECT_NE(heroes.FindHeroInfo(2), nullptr);

    EXPECT_TRUE(pushed(UpdateType::Update, hero(fixture::kHero, 5)).refreshHeroPages);
    EXPECT_EQ(heroes.FindHeroInfo(fixture::kHero)->level, 5);
    pushed(UpdateType::Delete, hero(fixture::kHero));
    EXPECT_EQ(heroes.FindHeroInfo(fixture::kHero), nullptr);
    // A missing hero also gives index 0, so ask FindHeroInfo whether the hero is there before
    // using the index.
    EXPECT_EQ(heroes.FindHeroInfoReturnIndex(fixture::kHero), 0);
    EXPECT_EQ(heroes.FindPlayerHeroInfoBaseID(fixture::kHeroNoSkills), fixture::kHeroNoSkills);
    EXPECT_EQ(heroes.getPlayerHeroListNum(), 3); // 2 and 102 active, 102 laid off
}

TEST_F(PlayerHeroTest, TheHospitalListsTheHurtFirst) {
    heroesAre({hero(1, 1, {}, 100), hero(2, 1, {}, 40), hero(3, 1, {}, 100), hero(4, 1, {}, 70),
               hero(5, 1, {}, 120), hero(6, 1, {}, -3)});
    heroes.updateHospitalList();
    std::vector<int32_t> order;
    for (int i = 0; heroes.FindHospitalForIndex(i) != 0; ++i)
        order.push_back(heroes.FindHospitalForIndex(i));
    // Those below 100 come first in list order, not sorted by health: 40, 70, -3. Those at exactly
    // 100 follow, and hero 5 with 120 is left out.
    EXPECT_THAT(order, ElementsAre(2, 4, 6, 1, 3));
    // 0 means no hero, which is also what ends the loop above.
    EXPECT_EQ(heroes.FindHospitalForIndex(-1), 0);
    // Here a negative index gives the first hero, unlike the hospital list, while an index past
    // the end gives null.
    EXPECT_EQ(heroes.FindHeroInfoForIndex(-1)->heroId, 1);
    EXPECT_EQ(heroes.FindHeroInfoForIndex(6), nullptr);
}
