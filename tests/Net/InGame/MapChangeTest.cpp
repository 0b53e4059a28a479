// The map-change answer on the board of the whole game.

#include "Net/InGame/InGame.h"

#include "Config/ErrorDescriptionInfoManager.h"
#include "Game/GameData.h"
#include "Net/Protocol/Land.h"
#include "Net/Receivers/Land.h"
#include "Net/Senders/Move.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/PlayerActor.h"
#include "engine/scene/Director.h"

using namespace protocol;

namespace {

constexpr int32_t kOrdinaryMap = 3;
constexpr int32_t kSpecialMap = 1001;
constexpr uint16_t kRefusal = 2102;

void changeMap(ResultCode result, int32_t map) {
    ProcessChangeMapResult(encode(World2ClientChangeMapResult{result, map}));
}

} // namespace

TEST_F(InGame, AMapChangeCountsWhenThePlayerAskedOrTheMapIsSpecial) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    GameData& data = *GameData::Instance();
    const int32_t board = data.mapId;

    const ErrorDescriptionInfo* refusal =
        ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(kRefusal);
    ASSERT_NE(refusal, nullptr);
    UIManager::Instance()->createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
    changeMap(static_cast<ResultCode>(kRefusal), kOrdinaryMap);
    EXPECT_FALSE(isOpen(UITYPE_CONNECT_BLANK)) << "a refusal frees the screen at once";
    EXPECT_TRUE(runUntil([&] { return showsText(refusal->text); }));
    EXPECT_EQ(state(), GameMain::GAMESTATE_GAMEMAP);

    // A roll waits behind its blanket when the server pushes a change that the game did not ask for.
    UIManager::Instance()->createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
    changeMap(ResultCode::Success, kOrdinaryMap);
    EXPECT_EQ(state(), GameMain::GAMESTATE_GAMEMAP) << "unasked, an ordinary map is no move";
    EXPECT_TRUE(isOpen(UITYPE_CONNECT_BLANK)) << "and no answer to what the blanket waits for";

    data.changeMapAsked = true;
    changeMap(ResultCode::Success, kOrdinaryMap);
    EXPECT_EQ(state(), GameMain::GAMESTATE_GETMAPINFO);
    EXPECT_FALSE(data.changeMapAsked);
    EXPECT_EQ(data.previousMapId, board);
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP)) << "the map entry runs again";

    changeMap(ResultCode::Success, kSpecialMap);
    EXPECT_EQ(state(), GameMain::GAMESTATE_GETMAPINFO) << "a special map moves the player unasked";
    EXPECT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP));
}

TEST_F(InGame, ASpentSpecialMapIsLeftWhenTheLastMoveEnds) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    PlayerActor* player = GameMapScene::board()->playerActor();
    ASSERT_NE(player, nullptr);
    player->specialMapOver = true;
    NetSendPlayerMoveEnd();
    EXPECT_TRUE(runUntil([&] { return state() != GameMain::GAMESTATE_GAMEMAP; }))
        << "the box, then the map request";
    EXPECT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP)) << "and the map entry";
}
