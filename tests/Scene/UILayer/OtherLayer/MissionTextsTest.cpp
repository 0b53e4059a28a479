/*
 * Checks the goal text, the progress text and the list order that the mission functions produce.
 * Before a test runs, the fixture writes three small tables into a pack and loads them into the
 * managers, so the expected strings depend on these few rows alone. The row and mission helpers
 * then build the two inputs, a mission's table row and its state as the server reports it, and the
 * tests compare what comes back.
 */
#include "Scene/UILayer/OtherLayer/MissionTexts.h"

#include "Config/BattleInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/TablePack.h"
#include "Config/UITextManager.h"
#include "support/FreshSingletons.h"

#include <gtest/gtest.h>

namespace {

class MissionTexts : public ::testing::Test {
protected:
    void SetUp() override {
        renewTables(); // a load keeps what an earlier one read
        std::string texts;
        // The fmt call fills in the number and leaves %d for the later formatting: 9 gives
        // "mission9,m9[%d]", which a goal of 12 turns into "m9[12]". Numbers 1, 6 and 18 get their
        // own lines because they take a name or two numbers.
        for (int number = 2; number <= 17; ++number)
            if (number != 6)
                texts += fmt::format("mission{0},m{0}[%d]\n", number);
        texts += "mission1,beat_%s\nmission6,reach_%d_of_%d\nmission18,win_%s\n";
        pack.table(UITextManager::kPath, texts);
        pack.table(MonTeamManager::kPath, "5,Bandits\n");
        pack.table(BattleInfoManager::kBattlePath, "3,RedCliff,1\n");
        UITextManager::Instance()->Load(UITextManager::kPath);
        MonTeamManager::Instance()->Load(MonTeamManager::kPath);
        BattleInfoManager::Instance()->LoadBattleInfo(BattleInfoManager::kBattlePath);
    }

    static MissionInfo row(int32_t countsFirst, int32_t goalValue, std::array<int32_t, 7> goals, int32_t kind,
                           int32_t battle = 0) {
        MissionInfo info;
        info.countsFirst = countsFirst;
        info.goalValue = goalValue;
        info.goals = goals;
        info.goalKind = kind;
        info.goalBattle = battle;
        return info;
    }
    static strMissionInfo mission(std::vector<int32_t> values, bool done = false, int32_t id = 1) {
        strMissionInfo info;
        info.missionId = id;
        info.values = std::move(values);
        info.done = done ? 1 : 0;
        return info;
    }

    TablePack pack;
};

struct TextCase {
    MissionInfo row;
    const char* description;
    const char* open;
    const char* done;
    // The value for goals[i] sits at index i + 1. With goals {0, 20} the goal is goals[1], so {0,
    // 0, 7} gives 7 at index 2 and the text "7/20".
    std::vector<int32_t> progress;
};

TEST_F(MissionTexts, DescribeAndCountTheGoalTheRowNames) {
    // In these cases goals[i] takes text mission(i + 1) and goal kind k takes mission(k + 6), so
    // kind 3 reads mission9.
    const TextCase cases[] = {
        // A goal kind of its own; column 4 does not count, so the progress is all or nothing.
        {row(0, 12, {}, 3), "m9[12]", "0/1", "1/1", {}},
        {row(0, 12, {}, 11), "m17[12]", "0/1", "1/1", {}},
        {row(0, 0, {}, 12, 3), "win_RedCliff", "0/1", "1/1", {}},
        {row(0, 0, {}, 12, 4), "", "0/1", "1/1", {}}, // the battle is missing
        // Without a kind the first goal column set decides.
        {row(0, 0, {5}, 0), "beat_Bandits", "0/1", "1/1", {}},
        {row(0, 0, {0, 20}, 0), "m2[20]", "7/20", "20/20", {0, 0, 7}},
        {row(0, 0, {0, 0, 0, 0, 4}, 0), "m5[4]", "3/4", "4/4", {0, 0, 0, 0, 0, 3}},
        {row(0, 0, {0, 0, 0, 0, 0, 30, 5}, 0), "reach_30_of_5", "2/5", "5/5", {0, 0, 0, 0, 0, 0, 0, 2}},
        {row(0, 0, {0, 0, 0, 0, 0, 0, 6}, 0), "", "1/6", "6/6", {0, 0, 0, 0, 0, 0, 0, 1}},
        // Column 4 counts when column 3 says so; it is not counted as a fraction.
        {row(1, 9, {0, 20}, 0), "m2[20]", "0/1", "1/1", {}},
        {row(0, 0, {}, 13), "", "0/1", "1/1", {}},
        {row(0, 0, {}, 0), "", "0/1", "1/1", {}},
    };
    // The done flag outweighs the values: the same 7 of 20 reads "7/20" while open and "20/20"
    // once done.
    for (const TextCase& sample : cases) {
        EXPECT_EQ(mission::description(sample.row), sample.description) << sample.description;
        EXPECT_EQ(mission::progress(sample.row, mission(sample.progress)), sample.open) << sample.description;
        EXPECT_EQ(mission::progress(sample.row, mission(sample.progress, true)), sample.done)
            << sample.description;
    }
}

TEST_F(MissionTexts, AMonsterTeamMissingFromItsTableLeavesItsNameOut) {
    EXPECT_EQ(mission::description(row(0, 0, {6}, 0)), "beat_");
}

TEST_F(MissionTexts, ProgressValuesTheServerDidNotSendCountAsNone) {
    // Both lists end before the index that is read, 2 here and 7 in the next line, and the missing
    // value has to count as 0.
    EXPECT_EQ(mission::progress(row(0, 0, {0, 20}, 0), mission({})), "0/20");
    EXPECT_EQ(mission::progress(row(0, 0, {0, 0, 0, 0, 0, 30, 5}, 0), mission({1})), "0/5");
}

TEST_F(MissionTexts, CompletedMissionsMoveUpOnePlaceAtATime) {
    const auto order = [](std::vector<std::pair<int32_t, bool>> listed) {
        std::vector<strMissionInfo> missions;
        for (auto [id, done] : listed)
            missions.push_back(mission({}, done, id));
        // Pointers are taken in a second loop because a push_back can move the elements and leave
        // earlier pointers dangling.
        std::vector<const strMissionInfo*> pointers;
        for (const strMissionInfo& entry : missions)
            pointers.push_back(&entry);
        return mission::completedFirst(pointers);
    };
    // 11 changes places with 10, but 12 stays last although an open mission now stands before it.
    // The result is therefore not a full sort with the finished ones in front.
    EXPECT_EQ(order({{10, false}, {11, true}, {12, true}}), (std::vector<int32_t>{11, 10, 12}));
    EXPECT_EQ(order({{10, false}, {11, true}, {12, false}, {13, true}}),
              (std::vector<int32_t>{11, 10, 13, 12}));
    EXPECT_EQ(order({{10, false}, {11, false}}), (std::vector<int32_t>{10, 11}));
    EXPECT_EQ(order({}), (std::vector<int32_t>{}));
}

} // namespace
