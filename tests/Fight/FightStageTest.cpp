// The battle scene's arithmetic: where cards stand, name colours, bars, and reading one action.

#include "Fight/FightStage.h"
#include "Config/GameTables.h"
#include "Config/HeroInfoManager.h"

#include <gmock/gmock.h>

namespace {

using protocol::Msg_FightHeroInfo;

// The slot divided by 3 sets x in steps of 108, and the remainder lowers y in steps of 118 from
// 234. The left side counts x down from 204, the right side up from 48. Slot 7 on the right: 48 +
// 2 * 108 = 264 and 234 - 118 = 116.
TEST(FightStage, CardsStandOnTheirGridPoints) {
    struct Case {
        bool left;
        int slot;
        engine::Point at;
    };
    const Case cases[] = {
        {true, 0, {204, 234}}, {true, 4, {96, 116}},   {true, 8, {-12, -2}},
        {false, 2, {48, -2}},  {false, 7, {264, 116}}, {false, 3, {156, 234}},
    };
    for (const Case& c : cases) {
        const engine::Point at = FightStage::gridPoint(c.left, c.slot);
        EXPECT_FLOAT_EQ(at.x, c.at.x) << c.left << " slot " << c.slot;
        EXPECT_FLOAT_EQ(at.y, c.at.y) << c.left << " slot " << c.slot;
    }
}

// The flag is true for the left side. Grade -1 gives white on the right but blue on the left, and
// a grade past the known ones, such as 7, falls back to blue.
TEST(FightStage, NamesAreColouredByGradeAndUngradedOnlyOnTheRight) {
    using FightStage::nameColor;
    EXPECT_EQ(nameColor(0, true), (engine::Color{0, 0, 255}));
    EXPECT_EQ(nameColor(1, false), (engine::Color{217, 74, 192}));
    EXPECT_EQ(nameColor(2, true), (engine::Color{255, 255, 0}));
    EXPECT_EQ(nameColor(3, false), (engine::Color{247, 80, 45}));
    EXPECT_EQ(nameColor(-1, false), engine::kWhite);
    EXPECT_EQ(nameColor(-1, true), (engine::Color{0, 0, 255}));
    EXPECT_EQ(nameColor(7, false), (engine::Color{0, 0, 255}));
}

TEST(FightStage, ANameIsRingedDarkWhenItsColourIsLightAndLightWhenItIsDark) {
    using FightStage::nameColor;
    using FightStage::nameRingColor;
    // Black and white are the two extremes, so their rings serve as the references for the four
    // name colours below.
    const engine::Color lightRing = nameRingColor({0, 0, 0});
    const engine::Color darkRing = nameRingColor(engine::kWhite);
    EXPECT_NE(lightRing, darkRing);
    EXPECT_EQ(nameRingColor(nameColor(0, true)), lightRing) << "blue";
    EXPECT_EQ(nameRingColor(nameColor(3, false)), lightRing) << "red";
    EXPECT_EQ(nameRingColor(nameColor(2, true)), darkRing) << "gold";
    EXPECT_EQ(nameRingColor(nameColor(-1, false)), darkRing) << "white";
}

TEST(FightStage, BarsAndSoldierGroups) {
    // The bar is full at 100 and stays full above it, so 150 gives 1 and not 1.5.
    EXPECT_FLOAT_EQ(FightStage::mpBarRatio(150), 1.0f);
    EXPECT_FLOAT_EQ(FightStage::mpBarRatio(100), 1.0f);
    EXPECT_FLOAT_EQ(FightStage::mpBarRatio(60), 0.6f);
    // The integer half of 99 is 49.
    EXPECT_FALSE(FightStage::losesFirstSoldiers(49, 99));
    // The first group falls when health drops below half, not at half: 48 is under 49, while 49 is
    // not. With a maximum of 0 the half is 0, and 0 is not below it.
    EXPECT_TRUE(FightStage::losesFirstSoldiers(48, 99));
    EXPECT_FALSE(FightStage::losesFirstSoldiers(0, 0));
    // The second group stays until health is exactly used up; a single point keeps it.
    EXPECT_TRUE(FightStage::losesSecondSoldiers(0));
    EXPECT_FALSE(FightStage::losesSecondSoldiers(1));
    // A maximum of 0 gives an empty bar instead of a division by zero.
    EXPECT_FLOAT_EQ(hpBarRatio(5, 0), 0.0f);
}

// The tables are loaded once for the whole suite, as an actor's skill group comes from its hero's
// row. Each test still gets a fresh report, sides, order and cursor.
class ReadOrder : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(loadGameTables()); }

    static Msg_FightHeroInfo fighter(int id, int slot) {
        Msg_FightHeroInfo made;
        made.Id = id;
        made.Pos = uint8_t(slot);
        made.Hp = made.MaxHp = 100;
        return made;
    }
    // Positions cover both sides in one number: a slot as it is for side A, and the slot plus 10
    // for side B. For a hit, `value` is the target's health afterwards and `value2` its rage.
    static My_FightEventInfo event(int tick, int position, My_FightType type, int value = 0, int value2 = 0,
                                   My_FightEventType special = My_FightEventType::None) {
        return {uint8_t(tick), uint8_t(position), type, value, value2, special};
    }

    protocol::Msg_FightReportInfo report;
    ShownSide sideA{}, sideB{};
    FightOrder order;
    // The index of the next unread event. readOrder moves it forward, so calling again with the
    // same list continues at the following action.
    size_t next = 0;
};

TEST_F(ReadOrder, TakesOneActionWithItsSkillGroupAndEndValues) {
    constexpr int kHero = 1;
    const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(kHero);
    ASSERT_NE(hero, nullptr);
    report.ATeam = {fighter(kHero, 4)};
    report.BTeam = {fighter(kHero, 0), fighter(kHero, 1)};
    const My_FightReportInfo events{
        event(5, 4, My_FightType::Skill),
        event(5, 10, My_FightType::SkillHit, 60, 30, My_FightEventType::Stun),
        event(5, 11, My_FightType::SkillHit, 0, 40, My_FightEventType::Critical),
        event(5, 4, My_FightType::ActionEnd, 90, 5),
        event(15, 10, My_FightType::NormalAttack),
    };
    order.begin(events.front().tick);
    readOrder(events, next, order, report, sideA, sideB);

    // The four events of tick 5 are taken and the cursor stops on index 4, the attack at tick 15.
    EXPECT_EQ(next, 4u);
    EXPECT_EQ(order.actor, 4);
    EXPECT_TRUE(order.actorOnLeft());
    EXPECT_EQ(order.actorKind, My_FightType::Skill);
    EXPECT_EQ(order.hitKind, My_FightType::SkillHit);
    EXPECT_EQ(order.effectGroup, hero->skillEffect);
    EXPECT_EQ(order.targets[0].position, 10);
    EXPECT_EQ(order.targets[0].hpAfter, 60);
    EXPECT_EQ(order.targets[1].special, My_FightEventType::Critical);
    EXPECT_EQ(order.targets[2].position, -1);
    // The sides are indexed by place in the team, not by slot: this fighter stands at slot 4 but
    // is the first of ATeam. The 90 and 5 come from the ActionEnd event.
    EXPECT_EQ(sideA[0].hp, 90);
    EXPECT_EQ(sideA[0].rage, 5);

    // The next action: a plain attack by side B; the targets are freed but keep rage and random event.
    order.begin(events[next].tick);
    readOrder(events, next, order, report, sideA, sideB);
    EXPECT_EQ(next, events.size());
    EXPECT_EQ(order.actor, 10);
    EXPECT_FALSE(order.actorOnLeft());
    EXPECT_EQ(order.effectGroup, FightStage::kNormalAttackGroup);
    EXPECT_EQ(order.targets[0].position, -1);
    EXPECT_EQ(order.targets[0].hpAfter, 0);
    EXPECT_EQ(order.targets[0].rageAfter, 30);
    EXPECT_EQ(order.targets[0].special, My_FightEventType::Stun);
}

// Six hits at positions 10 to 15 meet five target places. The last place holds position 14 with 50
// + 4 = 54 health; the hit on 15 is read past but not kept, so the cursor still reaches the end.
TEST_F(ReadOrder, DropsHitsBeyondTheFifthAndKeepsTheGroupOfAnActorWithoutHero) {
    report.ATeam = {fighter(1, 0)};
    report.BTeam = {fighter(1, 0), fighter(1, 1), fighter(1, 2), fighter(1, 3), fighter(1, 4), fighter(1, 5)};
    My_FightReportInfo events{event(0, 0, My_FightType::NormalAttack)};
    for (int target = 0; target < 6; ++target)
        events.push_back(event(0, 10 + target, My_FightType::NormalHit, 50 + target));
    order.begin(0);
    readOrder(events, next, order, report, sideA, sideB);
    EXPECT_EQ(next, events.size());
    EXPECT_EQ(order.targets[4].position, 14);
    EXPECT_EQ(order.targets[4].hpAfter, 54);

    // An actor at a slot where nobody stands keeps the group of the action before.
    const My_FightReportInfo stray{event(1, 7, My_FightType::Skill)};
    // The cursor goes back because `stray` is a new list, but the order is kept on purpose: its
    // effect group from the plain attack is what has to survive.
    next = 0;
    order.begin(1);
    readOrder(stray, next, order, report, sideA, sideB);
    EXPECT_EQ(order.actor, 7);
    EXPECT_EQ(order.effectGroup, FightStage::kNormalAttackGroup);
}

} // namespace
