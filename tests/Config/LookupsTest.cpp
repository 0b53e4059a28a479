/*
 * Checks lookup rules of the config managers against small tables written by the tests themselves.
 * Each test first builds a TablePack, which empties the shared managers and points the pack root
 * at a temporary folder, then writes rows and loads them into a manager. The expected values
 * record how ids are narrowed, which duplicate wins and what a miss returns. Apart from the
 * interface texts, which go through their singleton, the managers are locals, so no rows pass from
 * one test to another.
 */
#include "Config/AirTalkManager.h"
#include "Config/DataInfoManager.h"
#include "Config/EffectInfoManager.h"
#include "Config/ErrorDescriptionInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/NameManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/RanEvDescriptionInfoManager.h"
#include "Config/UITextManager.h"
#include "Config/VipShopManager.h"
#include "Config/ZhaocaiInfoManager.h"
#include "TablePack.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <gmock/gmock.h>

#include <set>

using testing::ElementsAre;

namespace {
// One path serves nearly all the tables because the loaders take it as an argument. A table must
// therefore be loaded before the next call to table() replaces its rows.
constexpr std::string_view kPath = "client/csv/Table.csv";
} // namespace

// A pick goes from trigger to group to sentence: trigger 1000 lists groups 13 and 12, and group 12
// lists sentences 5, 0 and 7.
TEST(Lookups, TalkPicksFollowTriggerGroupAndSentence) {
    TablePack pack;
    AirTalkManager talk;
    pack.table(kPath, "5,0,five\n7,0,seven\n9,1,%s:%d\n");
    talk.LoadGameTextInfo(kPath);
    pack.table(kPath, "12,5,0,7\n13\n14,9\n");
    talk.LoadTalkRandomText(kPath);
    pack.table(kPath, "1000,13,12\n1006,14\n");
    talk.LoadTalkTrigger(kPath);

    // The count takes in the two nonzero places, 5 and 7, yet a pick draws among that many leading
    // places, which hold 5 and 0.
    EXPECT_EQ(talk.FindTalkRandomText(12)->count, 2);
    // A fixed seed makes the draws below repeatable, so both outcomes turn up on every run or on
    // none.
    engine::pinChanceSeed(3);
    std::set<std::string_view> picked;
    for (int draw = 0; draw < 50; ++draw)
        picked.insert(talk.pickText(1000, 2)); // index 2 is the trigger's second group, 12
    EXPECT_EQ(picked,
              (std::set<std::string_view>{"five", ""})); // the 0 place says nothing; 7 is never reached
    EXPECT_EQ(talk.pickText(1000), "");                  // group 13 has no sentence
    EXPECT_EQ(talk.pickText(1000, 8), "");               // no such talk index
    EXPECT_EQ(talk.pickText(1000, 0), "");
    EXPECT_EQ(talk.pickText(999), "");
    // Trigger 1006 leads through group 14 to sentence 9, whose second cell is the 1 expected here.
    EXPECT_EQ(talk.pickSentence(1006)->formatKind, 1);
    std::set<const GameTextInfo*> anywhere;
    for (int draw = 0; draw < 200; ++draw)
        anywhere.insert(talk.pickFromAnyPlace(1006));
    // This pick draws over the empty places too, so null is a regular outcome that callers must
    // handle. Comparing pointers shows that it hands out the stored record itself.
    EXPECT_EQ(anywhere, (std::set<const GameTextInfo*>{nullptr, talk.FindGameTextInfo(9)}));
}

// Codes are compared as 16 bits: -1 becomes 65535, so the second row repeats the first and is
// dropped, and asking for -1 finds "first".
TEST(Lookups, ErrorCodesAreSixteenBitsAndTheFirstRowWins) {
    TablePack pack;
    pack.table(kPath, "65535,first\n-1,second\n2303,dirty\n2303,later\n");
    ErrorDescriptionInfoManager errors;
    errors.Load(kPath);
    EXPECT_EQ(errors.FindErrorDescriptionInfo(-1)->text, "first");
    EXPECT_EQ(errors.FindErrorDescriptionInfo(2303)->text, "dirty");
    EXPECT_EQ(errors.FindErrorDescriptionInfo(1002), nullptr);
}

TEST(Lookups, InterfaceTextsAndTheirGaps) {
    TablePack pack;
    pack.table(UITextManager::kPath,
               "connecting,lower\nConnecting,two words\nConnecting,later\nlevel,Lv%d\n");
    UITextManager::Instance()->Load(UITextManager::kPath);
    std::vector<std::string> boxes;
    // The presenter collects the alert boxes as title:text, so a test can count the misses that
    // were reported.
    engine::setAlertPresenter([&](std::string_view text, std::string_view title) {
        boxes.push_back(std::string(title) + ":" + std::string(text));
    });
    // The stored text ends at the first space, so "two words" is kept as "two". Keys are
    // case-sensitive: the lower-case row is a separate entry.
    EXPECT_EQ(UITextManager::Instance()->FindTextInfo("Connecting")->text, "two");
    EXPECT_EQ(UITextManager::Instance()->FindTextInfo("CONNECTING"), nullptr);
    EXPECT_THAT(boxes, ElementsAre("error:find text null"));
    EXPECT_EQ(uiText("level"), "Lv%d");
    // A missing key comes back as its own text. The miss also raises a box, the second after
    // CONNECTING, and is noted in missingNames.
    EXPECT_EQ(uiText("gongxishengji"), "gongxishengji");
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(engine::missingNames().contains("gongxishengji"));
    // The presenter holds a reference to the local boxes, so it has to be removed before the test
    // returns.
    engine::setAlertPresenter({});
}

// Each type has its own set of ids, so 10 can be both an item (type 2) and a pack (type 1). Within
// a type the first row wins: "repeat" is dropped and three items remain.
TEST(Lookups, VipMallEntriesByType) {
    TablePack pack;
    pack.table(kPath, "30,2,c\n10,2,a\n20,2,b\n10,1,pack\n40,4,other\n10,2,repeat\n5,3,text\n");
    VipShopManager mall;
    mall.Load(kPath);
    EXPECT_EQ(mall.FindItemInfo(10)->title, "a");
    EXPECT_EQ(mall.FindYuanBaoInfo(10)->title, "pack");
    EXPECT_EQ(mall.FindTextInfo(5)->title, "text");
    EXPECT_EQ(mall.FindItemInfo(40), nullptr);
    EXPECT_EQ(mall.GetShopItemVec().size(), 3u);
    EXPECT_EQ(mall.GetShopYuanBaoVec().size(), 1u);
    // Positions follow ascending ids, not file order: 10, 20, 30. A negative position counts as
    // the first, while one past the end finds nothing.
    EXPECT_EQ(mall.FindInfoForIndexForType(2, -5)->id, 10);
    EXPECT_EQ(mall.FindInfoForIndexForType(2, 2)->id, 30);
    EXPECT_EQ(mall.FindInfoForIndexForType(2, 3), nullptr);
    EXPECT_EQ(mall.FindInfoForIndexForType(7, 0), nullptr);
    EXPECT_EQ(mall.FindInfoForIndexForType(4, 0), nullptr);
}

TEST(Lookups, SpecialIdsOfMissionsMonsterTeamsAndMaps) {
    TablePack pack;
    pack.table(kPath, "0,zero\n-3,negative\n4,four\n");
    MissionInfoManager missions;
    missions.Load(kPath);
    EXPECT_EQ(missions.FindMissionInfo(0), nullptr);
    // The row with id 0 is reached through kAbsentRowId, which leaves 0 free to mean no mission.
    EXPECT_EQ(missions.FindMissionInfo(kAbsentRowId)->name, "zero");
    EXPECT_EQ(missions.FindMissionInfo(-3), nullptr);
    EXPECT_EQ(missions.FindMissionInfoForIndex(1)->id, 4);

    pack.table(kPath, "0,zero,1,2,0,0,talk,11,12,0\n70000,big\n");
    MonTeamManager teams;
    teams.Load(kPath);
    EXPECT_EQ(teams.FindMonTeamInfo(0), nullptr);
    // Cut to 16 bits, 70000 becomes 4464, which matches no stored key.
    EXPECT_EQ(teams.FindMonTeamInfo(static_cast<uint16_t>(70000)), nullptr); // kept under all 32 bits

    MonTeamInfo team;
    team.heroes = {11, 12, 0, 0, 0};
    // Index 1 picks the second hero, 12. Index 2 meets an empty place and -1 and 9 lie outside the
    // array, so all three fall back to the first hero, 11.
    for (const auto& [index, figure] :
         std::vector<std::pair<int, int>>{{2, 11}, {1, 12}, {-1, 11}, {9, 11}}) {
        team.figureIndex = index;
        EXPECT_EQ(team.figureHeroId(), figure) << index;
    }

    pack.table(kPath, "-1,a\n3,b\n");
    MapInfoManager maps;
    maps.Load(kPath);
    EXPECT_EQ(maps.getMapNum(), 2);
    EXPECT_EQ(maps.FindMapInfo(65535)->column2, "a");
    // Keys are unsigned 16-bit, so -1 is filed as 65535 and sorts after 3, while the record keeps
    // its id of -1.
    EXPECT_EQ(maps.FindMapInfoForIndex(1)->id, -1);
}

TEST(Lookups, NamePartsAndRandomEventGroups) {
    TablePack pack;
    pack.table(kPath, "1,1,a\n65537,2,b\n2,4,c\n");
    NameManager names;
    names.Load(kPath);
    EXPECT_EQ(names.FindNameInfo(1)->name, "a");
    EXPECT_EQ(names.FindNameInfo(9), nullptr);
    EXPECT_EQ(names.FindNameInfo(2)->type, 4);
    // Counts for types 1 to 3 go by rows read: 65537 wraps to id 1 and loses to "a", but still
    // counts under type 2. Type 4 has no place here.
    EXPECT_THAT(names.GetNameType(), ElementsAre(1, 1, 0));
    pack.table(kPath, "0,1,zero\n");
    NameManager withZero;
    withZero.Load(kPath);
    // An unknown id falls back to row 0 where the table has one; the manager above had none and
    // returned null.
    EXPECT_EQ(withZero.FindNameInfo(9)->name, "zero");

    // Rows a to d form one group, named by the 70 on its last row, and are reached by positions 0
    // to 3.
    pack.table(kPath, "1,0,a\n2,0,b\n3,0,c\n4,70,d\n5,0,e\n6,0,f\n");
    RanEvDescriptionInfoManager events;
    events.Load(kPath);
    EXPECT_EQ(events.FindRanEvDescriptionInfoForIndex(70, 0)->description, "a");
    // 65606 is 65536 + 70, so it wraps to group 70.
    EXPECT_EQ(events.FindRanEvDescriptionInfoForIndex(65606, 3)->description, "d");
    EXPECT_EQ(events.FindRanEvDescriptionInfoForIndex(70, 4), nullptr);
    EXPECT_EQ(events.FindRanEvDescriptionInfoForIndex(70, -1), nullptr);
    EXPECT_EQ(events.FindRanEvDescriptionInfoForIndex(0, 0), nullptr); // the short group is dropped
    EXPECT_EQ(events.FindRanEvDescriptionInfo(1), nullptr);
}

TEST(Lookups, RulesThatReadTheirRows) {
    TablePack pack;
    pack.table(kPath, "1,10,20,30,40,50,5\n");
    ZhaocaiInfoManager exchange;
    exchange.Load(kPath);
    const ZhaocaiInfo& level = *exchange.FindZhaocaiInfo(1);
    EXPECT_EQ(level.nextExchangeCost(0), 10);
    EXPECT_EQ(level.nextExchangeCost(4), 50);
    EXPECT_EQ(level.nextExchangeCost(5), 50);
    EXPECT_EQ(level.nextExchangeCost(12), 50);
    // With 3 exchanges made, the next ten cost 40, then 50, then eight times the last price: 490
    // in all.
    EXPECT_EQ(level.costOfExchanges(3, 10), 40 + 50 + 8 * 50);

    pack.table(kPath, "7,101,102,103,104\n");
    DataInfoManager data;
    data.Load(kPath);
    // 65543 wraps to id 7. Position 0 is the id itself, 1 to 4 are the values, and anything else
    // gives nullopt instead of reading outside the row.
    const DataInfo& row = *data.FindDataInfo(65543);
    EXPECT_EQ(row.valueAt(0), 7);
    EXPECT_EQ(row.valueAt(2), 102);
    EXPECT_EQ(row.valueAt(4), 104);
    EXPECT_EQ(row.valueAt(5), std::nullopt);
    EXPECT_EQ(row.valueAt(-1), std::nullopt);

    pack.table(kPath, "1,a,x,1,2\n2,b,y,2,2.5,0,0,4,1\n");
    EffectInfoManager effects;
    effects.LoadSkillEffectInfo(kPath);
    // After id and name the cells come in pairs led by an effect id: slot 0 holds effect 1, slot 1
    // holds 0 for none, and slot 2 holds effect 2.
    pack.table(kPath, "1013,stun,1,0.1,0,0,2,0.5\n");
    effects.LoadSkillEffectTeam(kPath);
    EXPECT_EQ(effects.FindSlotEffect(1013, 0)->animation, "x");
    EXPECT_EQ(effects.FindSlotEffect(1013, 1), nullptr);
    EXPECT_EQ(effects.FindSlotEffect(1013, 2)->animation, "y");
    EXPECT_EQ(effects.FindSlotEffect(1013, 3), nullptr);
    EXPECT_EQ(effects.FindSlotEffect(1013, 4), nullptr);
    EXPECT_EQ(effects.FindSlotEffect(1023, 0), nullptr);

    // The cases sit on both sides of each step, at 10, 15 and 20; levels below zero still give one
    // queue.
    for (const auto& [formationLevel, open] : std::vector<std::pair<int, int>>{
             {-5, 1}, {0, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {19, 3}, {20, 4}})
        EXPECT_EQ(QueueInfoManager::getQueueOpenNum(formationLevel), open) << formationLevel;
}
