#include "Game/Player/Player.h"
#include "Game/GameData.h"
#include "Game/Player/UpdateType.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace protocol;

namespace {

World2ClientUpdateQueueInfoResult queuePush(UpdateType kind, uint8_t id, uint8_t level,
                                            uint8_t selected = 1) {
    return {static_cast<uint16_t>(kind), selected, {id, level, {}}};
}

} // namespace

TEST(Player, UserInfoSkipsIdThirtyAndTakesPushesOnlyForIdsItHas) {
    Player player;
    player.UpdateUserInfo({19, 150});
    EXPECT_EQ(player.GetUserInfo(UserInfoType::MovePoints), 0u);
    EXPECT_FALSE(player.switchOffAtIdx(eSwitchIdx::Recharge));

    std::vector<uint32_t> values(37);
    std::iota(values.begin(), values.end(), 100u);
    player.OnGetUserInfo({ResultCode::Success, values});
    EXPECT_EQ(player.GetUserInfo(UserInfoType::ExchangesLeft), 129u);
    EXPECT_EQ(player.GetUserInfo(UserInfoType::NeverFilled), 0u);
    EXPECT_EQ(player.GetUserInfo(UserInfoType::MovePointPrice), 130u);
    EXPECT_EQ(player.GetUserInfo(UserInfoType::Switches), 136u); // bit 0 clear: recharge is off
    EXPECT_TRUE(player.switchOffAtIdx(eSwitchIdx::Recharge));

    player.UpdateUserInfo({30, 5});
    EXPECT_EQ(player.GetUserInfo(UserInfoType::NeverFilled), 0u);
    player.UpdateUserInfo({19, 110});
    EXPECT_EQ(player.GetUserInfo(UserInfoType::MovePoints), 110u);
    EXPECT_EQ(panelChange(*GameData::Instance(), PanelSlot::MovePoints), -9);
}

TEST(Player, TheFormationTipComesOnceForTheFirstFormationAtLevelTen) {
    Player player;
    GameData::Instance()->queueTipFlag = true;
    player.OnGetQueueInfo({ResultCode::Success, 2, {{1, 5, {0, 0, 7, 0, 0}}, {2, 9, {}}, {1, 10, {}}}});
    EXPECT_EQ(player.getQueueInfoNum(), 2);
    EXPECT_EQ(player.getQueueInfo(1)->level, 5); // the first of a repeated id stays
    EXPECT_FALSE(player.IsQueueHaveHero());

    EXPECT_FALSE(player.UpdateQueueInfo(queuePush(UpdateType::Add, 1, 10)));
    EXPECT_EQ(player.getQueueSelectID(), 1);
    EXPECT_TRUE(player.IsQueueHaveHero());
    EXPECT_FALSE(player.UpdateQueueInfo(queuePush(UpdateType::Delete, 7, 0, 2)));
    EXPECT_EQ(player.getQueueSelectID(), 2);
    EXPECT_TRUE(player.UpdateQueueInfo(queuePush(UpdateType::Update, 2, 10)));
    EXPECT_FALSE(player.UpdateQueueInfo(queuePush(UpdateType::Update, 1, 10)));
    EXPECT_EQ(player.getQueueWithIdForIndex(2), 1);
    EXPECT_EQ(player.getQueueInfoWithIndex(-1)->queueId, 1);
    EXPECT_EQ(player.getQueueInfoWithIndex(2), nullptr);
}

TEST(Player, ANewLoginDropsTheLastOnesGiftsAndOwnedHeroes) {
    Player player;
    player.OnGetHeroListResult({ResultCode::Success, {{7, 1, 0, 100, 0, {}}, {8, 1, 0, 100, 0, {}}}});
    for (const int32_t gift : {4, 5, 4})
        player.addPendingGift(gift);
    EXPECT_THAT(player.getPendingGifts(), testing::ElementsAre(4, 5));
    player.GetGiftResult(4);
    EXPECT_THAT(player.getPendingGifts(), testing::ElementsAre(5));

    player.OnNewLogin();
    EXPECT_TRUE(player.getPendingGifts().empty());
    EXPECT_EQ(player.getPlayerHeroList()->FindPlayerHeroInfoBaseID(7), -1);
    player.OnGetHeroListResult({ResultCode::Success, {{9, 1, 0, 100, 0, {}}}});
    EXPECT_EQ(player.getPlayerHeroList()->getPlayerHeroListNum(), 1);
}

TEST(Player, OpponentPushesChangeOnlyOpponentsOnTheBoard) {
    Player player;
    GameData& data = *GameData::Instance();
    data.npcGoldList.clear();
    player.SetNpcInfoVec({{2, 500, 1, 1, 0, 0, {3, 0, -1, 0, 0}}});
    EXPECT_FALSE(player.UpdateNpcInfo({3, 1, -50, 450, 2019}));

    EXPECT_TRUE(player.UpdateNpcInfo({2, 1, -50, 450, 2019}));
    EXPECT_EQ(player.GetNpcInfo(2)->gold, 450);
    EXPECT_EQ(data.GetPlayerNpcGold(2), -50);
    EXPECT_TRUE(player.UpdateNpcInfo({2, 6, 1, 12, 8004}));
    EXPECT_EQ(player.getNpcCardNum(2), 2);
    EXPECT_EQ(data.GetPlayerNpcCard(2), 12);
    EXPECT_TRUE(player.UpdateNpcInfo({2, 1, 9, 459, 1}));
    EXPECT_EQ(data.GetPlayerNpcGold(2), -50);
}

TEST(Player, PassedMapsRankingRowsAndRenown) {
    Player player;
    GameData& data = *GameData::Instance();
    EXPECT_TRUE(player.checkMapIsPass(0));
    EXPECT_EQ(player.getPlayerBaseInfo().ranking, 301);
    data.newMapPassed = false;
    player.UpdatePassedMap({static_cast<uint8_t>(UpdateType::Add), {-3}});
    EXPECT_TRUE(player.checkMapIsPass(-3));
    EXPECT_TRUE(data.newMapPassed);

    player.OnGetRankingInfo({ResultCode::Success, {{1, 0, "Zhao", 20, 50}}});
    EXPECT_EQ(player.getPlayerRankingInfo(-1), nullptr);
    EXPECT_EQ(player.getPlayerRankingInfo(0)->name, "Zhao");
    EXPECT_EQ(player.getPlayerRankingInfo(1), nullptr);

    player.SetRenown(40);
    player.SetRenown(25);
    EXPECT_EQ(data.rewardShow.renownChange, -15);
    player.SetRanking(65537 + 11);
    EXPECT_EQ(player.getPlayerBaseInfo().ranking, 12);
    EXPECT_EQ(data.rewardShow.ranking, 12);
}
