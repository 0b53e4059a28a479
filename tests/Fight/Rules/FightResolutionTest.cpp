// Small fights worked out by hand from the rules, each step in single precision. At level 1 with no
// defence the defence share is 250 / 250 = 1, and between equal hit points a normal attack's share is
// 0.5 x 0.7 + 0.3 = 0.65.

#include "Fight/Rules/FightCards.h"
#include "FightFixture.h"

#include <gmock/gmock.h>

using namespace fixture;
using protocol::Msg_FightEventInfo;
using protocol::Msg_FightHeroInfo;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class FightResolution : public testing::Test {
protected:
    void SetUp() override { loadHeroes(); }
};

TEST_F(FightResolution, SidesTakeTurnsAndADeadFighterKeepsItsTurnNumber) {
    // Side A's first fighter is dead, so its turn 0 passes; side B has no turns 1-4.
    auto fight = report({fighter(kFoot, 0, 0, 10), fighter(kFoot, 1, 1000, 10), fighter(kFoot, 4, 1000, 10)},
                        {fighter(kFoot, 0, 1000, 10)});
    const auto events = resolveFight(fight).events;
    EXPECT_THAT(lines(events, 0, 9), ElementsAre(
                                         // B's slot 0: line 0 of A holds only the dead, so line 1.
                                         "5 10 1 1 0 0", "5 1 3 994 0 0", "5 10 5 1000 0 0",
                                         // 10 x (994 / 1994 x 0.7 + 0.3) = 6.49
                                         "1 1 1 1 0 0", "1 10 3 994 0 0", "1 1 5 994 0 0",
                                         // 10 x (1000 / 1994 x 0.7 + 0.3) = 6.51
                                         "2 4 1 1 0 0", "2 10 3 988 0 0", "2 4 5 1000 0 0"));
    std::vector<std::string> actors;
    for (const My_FightEventInfo& event : events)
        if (event.type == My_FightType::NormalAttack && actors.size() < 6)
            actors.push_back(fmt::format("{} {}", event.tick, event.position));
    EXPECT_THAT(actors, ElementsAre("5 10", "1 1", "2 4", "15 10", "11 1", "12 4"));
}

struct NormalHitCase {
    const char* name;
    Msg_FightHeroInfo attacker;
    Msg_FightHeroInfo target;
    std::string hit;
};

Msg_FightHeroInfo with(Msg_FightHeroInfo f, uint8_t level, uint16_t df, uint16_t mf, uint16_t adcBonus,
                       uint16_t dfBonus, uint16_t mfBonus) {
    f.Lv = level;
    f.DF = df;
    f.MF = mf;
    f.ADC_D = adcBonus;
    f.ADF_D = dfBonus;
    f.MF_D = mfBonus;
    return f;
}

const NormalHitCase kNormalHits[] = {
    // 110 x 0.65 = 71.5
    {"even", fighter(kFoot, 0, 1000, 110), fighter(kFoot, 0, 1000, 0), "0 10 3 929 0 0"},
    // 71 x 0.85 = 60.35 where the attacker's troop fares badly
    {"infantry on cavalry", fighter(kFoot, 0, 1000, 110), fighter(kRider, 0, 1000, 0), "0 10 3 940 0 0"},
    {"archers on infantry", fighter(kArcher, 0, 1000, 110), fighter(kFoot, 0, 1000, 0), "0 10 3 940 0 0"},
    {"cavalry on archers", fighter(kRider, 0, 1000, 110), fighter(kArcher, 0, 1000, 0), "0 10 3 940 0 0"},
    {"cavalry on infantry", fighter(kRider, 0, 1000, 110), fighter(kFoot, 0, 1000, 0), "0 10 3 929 0 0"},
    {"infantry on archers", fighter(kFoot, 0, 1000, 110), fighter(kArcher, 0, 1000, 0), "0 10 3 929 0 0"},
    // 110 x (3000 / 4000 x 0.7 + 0.3) = 90.75
    {"stronger attacker", fighter(kFoot, 0, 3000, 110), fighter(kFoot, 0, 1000, 0), "0 10 3 910 0 0"},
    // level 0: share 200 / (200 + 100 + 100); 100 x 1.5 x 0.5 x 0.65 = 48.75
    {"bonus and defence", with(fighter(kFoot, 0, 1000, 100), 0, 0, 0, 50, 0, 0),
     with(fighter(kFoot, 0, 1000, 0), 1, 100, 0, 0, 100, 0), "0 10 3 952 0 0"},
    // physical 150 x 0.5 x 60 % x 0.65 = 29.25; magic 210 x 0.5 x 40 % x 0.65 = 27.3
    {"physical and magic", with(fighter(kMixed, 0, 1000, 100, 210), 0, 0, 0, 50, 0, 0),
     with(fighter(kFoot, 0, 1000, 0), 1, 100, 100, 0, 100, 100), "0 10 3 944 0 0"},
};

TEST_F(FightResolution, NormalHitFollowsAttackDefenceShareAndTroops) {
    for (const NormalHitCase& c : kNormalHits) {
        auto fight = report({c.attacker}, {c.target});
        EXPECT_THAT(lines(resolveFight(fight).events, 1, 1), ElementsAre(c.hit)) << c.name;
    }
}

TEST_F(FightResolution, RageGrowsByHitsUntilTheSkillSpendsIt) {
    // No damage: each hit dealt gives 30 rage, each taken 20; at 100 the action is the skill, which gives
    // no rage by itself.
    auto fight = report({fighter(kRager, 0, 1000, 0)}, {fighter(kRager, 0, 1000, 0)});
    EXPECT_THAT(lines(resolveFight(fight).events, 0, 18),
                ElementsAre("0 0 1 1 0 0", "0 10 3 1000 20 0", "0 0 5 1000 30 0",       //
                            "5 10 1 1 0 0", "5 0 3 1000 50 0", "5 10 5 1000 50 0",      //
                            "10 0 1 1 0 0", "10 10 3 1000 70 0", "10 0 5 1000 80 0",    //
                            "15 10 1 1 0 0", "15 0 3 1000 100 0", "15 10 5 1000 100 0", //
                            "20 0 2 1 0 0", "20 10 4 1000 100 0", "20 0 5 1000 0 0",    //
                            "25 10 2 1 0 0", "25 0 4 1000 0 0", "25 10 5 1000 0 0"));
}

TEST_F(FightResolution, AKillingHitStillGivesRageAndCountsOnlyTheHitPointsLeft) {
    // 110 x (1000 / 1050 x 0.7 + 0.3) = 106.3 on 50 hit points; side B then has nobody to act.
    auto fight = report({fighter(kRager, 0, 1000, 110)}, {fighter(kRager, 0, 50, 0)});
    const auto resolved = resolveFight(fight);
    EXPECT_THAT(lines(resolved.events), ElementsAre("0 0 1 1 0 0", "0 10 3 0 20 0", "0 0 5 1000 30 0"));
    EXPECT_EQ(resolved.lost, (FightDeadNum{0, 50}));
}

TEST_F(FightResolution, AHitAbove32767IsTakenInFull) {
    // 65535 x (60000 / 61000 x 0.7 + 0.3) = 64782.96: in 16 bits it would heal.
    auto fight = report({fighter(kFoot, 0, 60000, 65535)}, {fighter(kFoot, 0, 1000, 0)});
    const auto resolved = resolveFight(fight);
    EXPECT_THAT(lines(resolved.events), ElementsAre("0 0 1 1 0 0", "0 10 3 0 0 0", "0 0 5 60000 0 0"));
    EXPECT_EQ(resolved.lost, (FightDeadNum{0, 1000}));
}

struct SkillCase {
    const char* name;
    int striker;
    uint16_t apc;
    std::vector<Msg_FightEventInfo> randomEvents;
    std::vector<std::string> action; // the striker's skill at tick 5
    std::string next;                // how the next event begins
};

// A's hoarder hits first (10 x 0.65 = 6.5) and so fills the striker's rage; its own rage is 50. The skill:
// 100 x (50 % + 1) = 150 physical; a critical doubles that. The hybrid's magic adds 100 x 1 x 100 % = 100.
// The first special hit moves rage: 30 from the target, 40 to the striker, which then spends 100.
const SkillCase kSkills[] = {
    {"plain", kStriker, 0, {}, {"5 10 2 1 0 0", "5 0 4 850 50 0", "5 10 5 994 0 0"}, "10 0 1"},
    {"critical", kStriker, 0, {{5, 0, 2}}, {"5 10 2 1 0 0", "5 0 4 700 20 2", "5 10 5 994 40 0"}, "10 0 1"},
    {"stun without magic attack",
     kStriker,
     0,
     {{5, 0, 1}}, //
     {"5 10 2 1 0 0", "5 0 4 850 20 1", "5 10 5 994 40 0"},
     "10 0 1"},
    {"two events count as both",
     kStriker,
     0,
     {{5, 0, 1}, {5, 0, 2}}, //
     {"5 10 2 1 0 0", "5 0 4 700 20 3", "5 10 5 994 40 0"},
     "10 0 1"},
    {"events of other hits",
     kStriker,
     0,
     {{5, 1, 2}, {15, 0, 2}, {0, 10, 2}}, //
     {"5 10 2 1 0 0", "5 0 4 850 50 0", "5 10 5 994 0 0"},
     "10 0 1"},
    {"critical leaves magic alone",
     kHybrid,
     100,
     {{5, 0, 2}}, //
     {"5 10 2 1 0 0", "5 0 4 600 20 2", "5 10 5 994 40 0"},
     "10 0 1"},
    {"stun costs the next turn",
     kHybrid,
     100,
     {{5, 0, 1}}, //
     {"5 10 2 1 0 0", "5 0 4 750 20 1", "5 10 5 994 40 0"},
     "15 10 1"},
};

TEST_F(FightResolution, SkillHitTakesTheServersStunsAndCriticals) {
    for (const SkillCase& c : kSkills) {
        auto fight = report({fighter(kHoarder, 0, 1000, 10)}, {fighter(c.striker, 0, 1000, 100, c.apc)},
                            c.randomEvents);
        const auto events = resolveFight(fight).events;
        EXPECT_THAT(lines(events, 1, 2), ElementsAre("0 10 3 994 100 0", "0 0 5 1000 50 0")) << c.name;
        EXPECT_THAT(lines(events, 3, 3), ElementsAreArray(c.action)) << c.name;
        EXPECT_THAT(lines(events, 6, 1), ElementsAre(StartsWith(c.next))) << c.name;
    }
}

TEST_F(FightResolution, OnlyTheFirstSpecialHitOfAnActionMovesRage) {
    // The sweeper's skill hits A's slot 0 and the fighter behind it; both hits are criticals.
    auto fight = report({fighter(kHoarder, 0, 1000, 10), fighter(kHoarder, 3, 1000, 10)},
                        {fighter(kSweeper, 0, 1000, 100)}, {{5, 0, 2}, {5, 3, 2}});
    EXPECT_THAT(lines(resolveFight(fight).events, 3, 4),
                ElementsAre("5 10 2 2 0 0", "5 0 4 700 20 2", "5 3 4 700 0 2", "5 10 5 994 40 0"));
}

TEST_F(FightResolution, AStunnedFighterLosesItsTurnAndItsBonusesForGood) {
    // A strikes with 11 x (100 % + 1) = 22; the stun wipes that bonus.
    Msg_FightHeroInfo a = fighter(kFoot, 0, 1000, 11);
    a.ADC_D = 100;
    auto fight = report({a}, {fighter(kStunner, 0, 1000, 0, 100)}, {{5, 0, 1}});
    EXPECT_THAT(lines(resolveFight(fight).events, 0, 12),
                ElementsAre("0 0 1 1 0 0", "0 10 3 986 100 0", "0 0 5 1000 0 0", // 22 x 0.65 = 14.3
                            "5 10 2 1 0 0", "5 0 4 900 0 1", "5 10 5 986 0 0",   // magic 100
                            // tick 10 passes; 100 x (986 / 1886 x 0.7 + 0.3) = 66.6
                            "15 10 1 1 0 0", "15 0 3 834 0 0", "15 10 5 986 0 0",
                            // 11 x (834 / 1820 x 0.7 + 0.3) = 6.8, where 22 would give 13.7
                            "20 0 1 1 0 0", "20 10 3 980 100 0", "20 0 5 834 0 0"));
}

TEST_F(FightResolution, ARecountSumsTheCountedEffectsOverZeroAndARemovalRecountsAgain) {
    FightingHeroInfo f;
    f.SetFightInfo(fighter(kFoot, 0, 1000, 10));
    f.ADC_D = 40; // from the report: gone at the first recount
    f.AddBuff(FightBuffType::RaiseADC, FightStateType::Counted, 2, 30, 0, 0, 0);
    f.AddBuff(FightBuffType::LowerADC, FightStateType::Counted, 2, 10, 0, 0, 0);
    f.AddBuff(FightBuffType::LowerMF, FightStateType::Counted, 2, 5, 0, 0, 0); // wraps below 0
    f.AddBuff(FightBuffType::RaiseADF, FightStateType::None, 2, 70, 0, 0, 0);  // not counted
    f.AddBuff(FightBuffType::RaiseAPC, FightStateType::Counted, 2, 15, 0, 0, 0);
    f.AddBuff(FightBuffType::RaiseExtra2, FightStateType::Counted, 2, 3, 0, 0, 0);
    EXPECT_EQ(f.ADC_D, 20);
    EXPECT_EQ(f.MF_D, 65531);
    EXPECT_EQ(f.ADF_D, 0);
    EXPECT_EQ(f.APC_D, 15);
    EXPECT_EQ(f.extraCounter1, 0);
    EXPECT_EQ(f.extraCounter2, 3);
    f.RemoveBuff(FightBuffType::LowerADC);
    EXPECT_EQ(f.ADC_D, 30);
    EXPECT_EQ(f.buffs.size(), 5u);
}

TEST_F(FightResolution, TheFightEndsWithASideThatHasNobodyAliveOrAfter15Rounds) {
    auto noA = report({fighter(kFoot, 0, 0, 10)}, {fighter(kFoot, 0, 1000, 10)});
    EXPECT_THAT(resolveFight(noA).events, IsEmpty());

    // The first target of a side without the living is slot 0, which is not hit.
    auto noB = report({fighter(kFoot, 0, 1000, 10)}, {fighter(kFoot, 4, 0, 10)});
    EXPECT_THAT(lines(resolveFight(noB).events), ElementsAre("0 0 1 1 0 0", "0 0 5 1000 0 0"));

    // Nobody can hurt anybody; side B's sixth fighter never acts.
    std::vector<Msg_FightHeroInfo> six;
    for (uint8_t slot = 0; slot < 6; ++slot)
        six.push_back(fighter(kFoot, slot, 1000, 0));
    auto endless = report({fighter(kFoot, 0, 1000, 0)}, six);
    const auto events = resolveFight(endless).events;
    EXPECT_THAT(events, SizeIs(15 * 6 * 3));
    EXPECT_EQ(line(events.back()), "149 14 5 1000 0 0");
    std::vector<int> actors;
    for (const My_FightEventInfo& event : events)
        if (event.type == My_FightType::NormalAttack)
            actors.push_back(event.position);
    EXPECT_THAT(actors, Each(Not(15)));
}

TEST_F(FightResolution, AFighterWithoutAHeroRowLeavesTheListBeforeTheSlotsAreFilled) {
    auto fight =
        report({fighter(kUnknown, 0, 1000, 10), fighter(kFoot, 1, 1000, 10)}, {fighter(kFoot, 0, 1000, 10)});
    const auto events = resolveFight(fight).events;
    ASSERT_THAT(fight.ATeam, SizeIs(1));
    EXPECT_EQ(fight.ATeam[0].Id, kFoot);
    EXPECT_THAT(lines(events, 0, 1), ElementsAre("0 1 1 1 0 0"));
}

TEST_F(FightResolution, SlotsAreFilledInListOrderAndSidesMustHoldNine) {
    FightSide placed = getFightHeroInfo(
        {fighter(kFoot, 3, 1, 0), fighter(kFoot, 1, 1, 0), fighter(kFoot, 5, 1, 0)}); // out of order
    ASSERT_THAT(placed, SizeIs(FightGrid::kSlots));
    EXPECT_EQ(std::ranges::count_if(placed, [](const auto& f) { return f != nullptr; }), 1);
    EXPECT_NE(placed[3], nullptr);

    FightSide short8(8);
    FightSide full = getFightHeroInfo({fighter(kFoot, 0, 1000, 10)});
    My_FightReportInfo out;
    FightDeadNum lost;
    EXPECT_FALSE(FightManager::Instance()->Fighting(full, short8, out, {}, lost));
    EXPECT_THAT(out, IsEmpty());
}

TEST(FightCards, OnlyTheFirstFiveOfAListAreShown) {
    std::vector<Msg_FightHeroInfo> list;
    for (const uint8_t slot : {8, 6, 4, 2, 0, 1})
        list.push_back(fighter(kFoot, slot, 1, 0));
    EXPECT_EQ(getIndexWithPos(list, 4), 2);
    EXPECT_EQ(getIndexWithPos(list, 0), 4);
    EXPECT_EQ(getIndexWithPos(list, 1), -1); // the sixth
    EXPECT_EQ(getIndexWithPos(list, 3), -1);
    EXPECT_EQ(hpBarRatio(30, 120), 0.25f);
    EXPECT_EQ(hpBarRatio(0, 0), 0.0f);
}

} // namespace
