#include "Game/Player/PlayerMissionInfo.h"
#include "Game/GameData.h"
#include "Game/GameTablesFixture.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Game/Player/UpdateType.h"

#include <gmock/gmock.h>

using namespace protocol;
using State = PlayerMissionInfo::State;

namespace {

World2ClientPublishMission mission(int32_t id, State state, uint8_t type, std::vector<int32_t> values = {}) {
    return {id, static_cast<int16_t>(state), type, std::move(values), {}};
}

class PlayerMissionInfoTest : public testing::Test {
protected:
    void SetUp() override {
        fixture::loadTables();
        data.missionShow = {};
    }

    PlayerMissionInfo missions;
    GameData& data = *GameData::Instance();
};

} // namespace

TEST_F(PlayerMissionInfoTest, DailyMissionsWriteTheSlotOfTheirFirstCountedValueWithinTheSlots) {
    missions.UpdateMissionInfo(mission(11, State::Published, 2, {0, 0, 5}), false);
    missions.UpdateMissionInfo(mission(12, State::Published, 2, {0, 0, 0}), false);
    missions.UpdateMissionInfo(mission(13, State::Completed, 2, {3}), false);
    missions.UpdateMissionInfo(mission(14, State::Completed, 2, {0, 0, 0, 0, 0, 0, 0, 1}), false);
    std::vector<int32_t> far(40);
    far.back() = 1;
    missions.UpdateMissionInfo(mission(15, State::Published, 2, far), false);
    missions.UpdateMissionInfo(mission(16, State::Completed, 1), false);
    EXPECT_THAT(data.missionShow, testing::ElementsAre(0, 16, 11, 0, 0, 13, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(missions.GetMissionCountForType(2), 5);
    EXPECT_EQ(missions.FindMissionInforVec(2, 13)->done, 1);
}

TEST_F(PlayerMissionInfoTest, MainMissionsAreAnnouncedOnlyOnTheBoard) {
    EXPECT_THAT(
        missions.UpdateMissionInfo(mission(fixture::kMainMission, State::Published, 3), true).boardTexts,
        testing::ElementsAre("New:Conquest"));
    EXPECT_TRUE(missions.UpdateMissionInfo(mission(fixture::kMainMission, State::Completed, 3), false)
                    .boardTexts.empty());
    EXPECT_THAT(
        missions.UpdateMissionInfo(mission(fixture::kMainMission, State::Completed, 3), true).boardTexts,
        testing::ElementsAre("Done:Conquest"));
    EXPECT_TRUE(missions.UpdateMissionInfo(mission(404, State::Published, 3), true).boardTexts.empty());

    const MissionNotice removed =
        missions.UpdateMissionInfo(mission(fixture::kMainMission, State::Removed, 3), true);
    EXPECT_TRUE(removed.removeBlanket);
    EXPECT_TRUE(removed.boardTexts.empty());
    EXPECT_EQ(missions.FindMissionInforVec(3, fixture::kMainMission), nullptr);
    EXPECT_TRUE(missions.UpdateMissionInfo(mission(1, State::Removed, 9), true).removeBlanket);
}

TEST_F(PlayerMissionInfoTest, ProgressUpdatesOrInsertsAndANewLoginEmptiesTheBooks) {
    missions.UpdateMissionInfo(mission(21, State::Published, 1, {1, 2, 3}), false);
    missions.UpdateMissionInfo(mission(21, State::Progress, 1, {7, 8}), false);
    missions.UpdateMissionInfo(mission(22, State::Progress, 1, {4}), false);
    EXPECT_THAT(missions.FindMissionInforVec(1, 21)->values, testing::ElementsAre(7, 8, 3));
    EXPECT_THAT(missions.FindMissionInfoForIndex(1, 1)->values, testing::ElementsAre(4));
    EXPECT_EQ(missions.FindMissionInfoForIndex(1, -4)->missionId, 21);
    EXPECT_EQ(missions.FindMissionInfoForIndex(4, 0), nullptr);

    missions.releaseContent();
    EXPECT_EQ(missions.GetMissionCountForType(1), 0);
}

TEST(PlayerBattleInfo, RecordsByLowSixteenBitsAndWholePages) {
    PlayerBattleInfo battles;
    std::vector<Msg_PlayerBattle> points;
    for (uint16_t id = 1; id <= 14; ++id)
        points.push_back({id, 2});
    battles.OnGetBattleInfo({ResultCode::Success, points});
    EXPECT_EQ(battles.getBattleNum(), 2);
    EXPECT_EQ(battles.FindBattlePointInfo(65537)->battlePointId, 1);

    battles.UpdateBattlePointInfo({static_cast<uint16_t>(UpdateType::Update), {1, 3}});
    battles.UpdateBattlePointInfo({static_cast<uint16_t>(UpdateType::Add), {1, 0}});
    EXPECT_EQ(battles.FindBattlePointInfo(1)->stars, 3);
    for (uint16_t id = 1; id <= 10; ++id)
        battles.UpdateBattlePointInfo({static_cast<uint16_t>(UpdateType::Delete), {id, 0}});
    EXPECT_EQ(battles.getBattleNum(), 0);
}
