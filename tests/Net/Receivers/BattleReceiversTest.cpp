// The battle's answers and pushes: a won point, the attack's rewards and report, a stored fight.

#include "Config/ErrorDescriptionInfoManager.h"
#include "Fight/BattleStage.h"
#include "Fight/FightBattle.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Net/Protocol/Battle.h"
#include "Net/Receivers/Battle.h"
#include "Scene/Board/GameMapScene.h"

namespace {

using namespace protocol;

// Feeds encoded replies to the battle receivers and checks what they leave in the GameData
// singleton, in the board's state and in the open UI. The fixture supplies a board and puts the
// shared flags back, since GameData outlives a single test. A success opens the fight; a refusal
// shows the text stored for its code, which is why the configuration has to hold a description for
// 2000.
constexpr auto kRefused = static_cast<ResultCode>(2000);

class BattleReceiversTest : public BattleStage {
protected:
    BattleReceiversTest() {
        GameData& data = *GameData::Instance();
        data.moveBattlePending = false;
        data.fightFlags = {};
        data.InitFightResult();
        ui().setMsgHoverResume();
    }
    /// The board, which the answers hand their fights to.
    GameMapScene board;

    static World2ClientAttackBattlePointResult attack(ResultCode result) {
        World2ClientAttackBattlePointResult reply;
        reply.result = result;
        // A drop is a kind and a value. The success test expects kind 0 as gold, 2 as item ids in
        // their order, 3 as the hero and 4 as souls; kind 5 shows up in none of the fields it
        // checks.
        reply.drops = {{0, 250}, {2, 1001}, {5, 9}, {2, 1002}, {3, 7}, {4, 40}};
        reply.report = fight_test::fiveAgainstFive();
        reply.report.GUID = 42;
        return reply;
    }
    static std::string refusalText() {
        return ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(int(kRefused))->text;
    }
};

TEST_F(BattleReceiversTest, AnAttacksAnswerKeepsTheRewardsAndTheReportAndOpensTheFight) {
    GameData& data = *GameData::Instance();
    data.moveBattlePending = true;
    // The blanket and the pending flag are set up before the answer comes, so that the receiver's
    // clearing of both can be seen.
    ui().createUI(UITYPE_CONNECT_BLANK, scene.get());
    ProcessAttackBattleResult(encode(attack(ResultCode::Success)));
    EXPECT_EQ(board.getGameState(), GameMapScene::GAMEMAPSTATE_FIGHT);
    EXPECT_EQ(data.fightReport.GUID, 42);
    EXPECT_EQ(data.fightRewards.gold, 250);
    EXPECT_EQ(data.fightRewards.heroSouls, 40);
    EXPECT_EQ(data.fightRewards.heroId, 7);
    EXPECT_THAT(data.fightRewards.itemIds, testing::ElementsAre(1001, 1002));
    EXPECT_FALSE(data.moveBattlePending);
    EXPECT_THAT(ui().openKinds(), testing::Not(testing::Contains(UITYPE_CONNECT_BLANK)));
}

TEST_F(BattleReceiversTest, ARefusedAttackSaysWhyReleasesTheMessagesAndEndsALandingsMoveOnce) {
    // Either flag alone has to end the move, and both together still end it once, not twice.
    for (const auto& [pending, fromPage] : {std::pair{true, false}, {false, true}, {true, true}}) {
        GameData& data = *GameData::Instance();
        data.moveBattlePending = pending;
        data.fightFlags.endMoveOnClose = fromPage;
        ui().setMsgHoverPause();
        const int before = moveEnds();
        ProcessAttackBattleResult(encode(attack(kRefused)));
        EXPECT_EQ(moveEnds(), before + 1);
        EXPECT_FALSE(data.moveBattlePending || data.fightFlags.endMoveOnClose);
        EXPECT_FALSE(ui().isMsgHoverPaused());
        EXPECT_EQ(floating().back(), refusalText());
    }
    // Both flags are cleared by now, so this refusal adds nothing to the three ends counted in the
    // loop.
    ProcessAttackBattleResult(encode(attack(kRefused)));
    EXPECT_EQ(moveEnds(), 3) << "an attack from the list ends no move";
    EXPECT_EQ(board.getGameState(), GameMapScene::GAMEMAPSTATE_MAP);
}

TEST_F(BattleReceiversTest, AStoredFightIsReplayedWithoutRewards) {
    GameData& data = *GameData::Instance();
    // Gold left from an earlier fight: a replay has to wipe it, or the 99 would stand beside a
    // fight that pays nothing.
    data.fightRewards.gold = 99;
    World2ClientGetFightReportResult reply;
    reply.result = ResultCode::Success;
    reply.report = fight_test::fiveAgainstFive();
    reply.report.Type = 7;
    ProcessGetFightReportResult(encode(reply));
    EXPECT_EQ(board.getGameState(), GameMapScene::GAMEMAPSTATE_FIGHT);
    EXPECT_EQ(data.fightRewards.gold, 0);
    EXPECT_EQ(data.fightReport.Type, 7);
    reply.result = kRefused;
    ProcessGetFightReportResult(encode(reply));
    EXPECT_EQ(floating().back(), refusalText());
}

TEST_F(BattleReceiversTest, APointsPushRedrawsTheOpenListEvenWithoutItsRecord) {
    ui().createUI(UITYPE_FIGHT_BATTLE, scene.get());
    ASSERT_NE(ui().getLayer(UITYPE_FIGHT_BATTLE), nullptr);
    World2ClientUpdateBattlePointInfoResult push;
    push.change = 1;
    push.point = {1001, 3};
    ProcessUpdateBattlePointInfoResult(encode(push));
    ASSERT_NE(PlayerBattleInfo::Instance()->FindBattlePointInfo(1001), nullptr);
    EXPECT_EQ(PlayerBattleInfo::Instance()->FindBattlePointInfo(1001)->stars, 3);
    // Five bytes: the change kind and no record.
    const std::vector<uint8_t> shortPush{0x37, 0x58, 0x01, 0x00, 0x00};
    ProcessUpdateBattlePointInfoResult(shortPush);
    // Too short for its record, the push decodes to a point with id 0, and the receiver still
    // applies the change, so a point 0 now exists.
    EXPECT_NE(PlayerBattleInfo::Instance()->FindBattlePointInfo(0), nullptr);
}

} // namespace
