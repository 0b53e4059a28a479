// Refusals on the board that must not leave the player stuck.

#include "Net/InGame/InGame.h"

#include "Config/ErrorDescriptionInfoManager.h"
#include "Net/Protocol/Chat.h"
#include "Net/Protocol/Hero.h"
#include "Net/Protocol/Item.h"
#include "Net/Protocol/Login.h"
#include "Net/Protocol/MapState.h"
#include "Net/Protocol/Mission.h"
#include "Net/Protocol/Player.h"
#include "Net/Protocol/Service.h"
#include "Net/Receivers/Chat.h"
#include "Net/Receivers/Hero.h"
#include "Net/Receivers/Item.h"
#include "Net/Receivers/Login.h"
#include "Net/Receivers/MapState.h"
#include "Net/Receivers/Mission.h"
#include "Net/Receivers/Player.h"
#include "Net/Receivers/Service.h"
#include "engine/scene/Director.h"

using namespace protocol;

namespace {

constexpr auto kRefusal = static_cast<ResultCode>(2102);

template <Message T>
std::vector<uint8_t> refused(ResultCode code = kRefusal) {
    T reply{};
    reply.result = code;
    return encode(reply);
}

struct RefusedLanding {
    const char* what;
    UITYPE page; // the page that the landing would have opened, and whose closing ends the move
    void (*receive)(Bytes);
    std::vector<uint8_t> body;
};

} // namespace

TEST_F(InGame, ARefusedCardPlaysThePushesHeldForIt) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    GameMain& shell = game();
    shell.deferMapUpdate = true;
    shell.pendingMapState = {};
    shell.mapStatePending = true;
    UIManager::Instance()->createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
    ProcessUseItemResult(refused<World2ClientUseItemResult>());
    EXPECT_FALSE(isOpen(UITYPE_CONNECT_BLANK));
    EXPECT_FALSE(shell.deferMapUpdate) << "later pushes go to the board again";
    EXPECT_FALSE(shell.mapStatePending) << "the held push was played";
}

TEST_F(InGame, ARefusedLandingPageEndsTheMove) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    const RefusedLanding landings[] = {
        {"the tavern", UITYPE_TAVERN, ProcessGetRefreshHeroResult,
         refused<World2ClientGetRefreshHeroResult>()},
        {"the blacksmith", UITYPE_BLACKSMITH, ProcessGetRefreshItemResult,
         refused<World2ClientGetRefreshItemResult>()},
    };
    for (const RefusedLanding& landing : landings) {
        UIManager::Instance()->setEMoveEndType(landing.page);
        const int before = movesEnded(logged);
        landing.receive(landing.body);
        EXPECT_EQ(movesEnded(logged), before + 1) << landing.what;
        EXPECT_EQ(UIManager::Instance()->getEMoveEndType(), UITYPE_NONE) << landing.what;
        session->frames(20);
    }
}

TEST_F(InGame, RefusalsThatLeaveTheirPageOpenSayWhy) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    struct Refusal {
        void (*receive)(Bytes);
        std::vector<uint8_t> body;
        int code;
    };
    // Each with a code of its own, so that one text cannot stand for another.
    const auto code = [](int value) { return static_cast<ResultCode>(value); };
    const Refusal refusals[] = {
        {ProcessSendChatResult, refused<World2ClientSendChatResult>(code(2001)), 2001},
        {ProcessCollectResult, refused<World2ClientCollectResult>(code(2003)), 2003},
        {ProcessGetPassedMapInfoResult, refused<World2ClientGetPassedMapInfoResult>(code(2004)), 2004},
        {ProcessDratResult, refused<World2ClientDratResult>(code(2005)), 2005},
        {ProcessGetGiftResult, refused<World2ClientGetGiftResult>(code(2006)), 2006},
    };
    for (const Refusal& refusal : refusals) {
        const ErrorDescriptionInfo* row =
            ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(refusal.code);
        ASSERT_NE(row, nullptr) << refusal.code;
        refusal.receive(refusal.body);
        EXPECT_TRUE(runUntil([&] { return showsText(row->text); })) << refusal.code;
    }
}

TEST_F(InGame, ARefusedMapRequestSaysWhyOffTheBoard) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    constexpr int kCode = 2009;
    const ErrorDescriptionInfo* row =
        ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(kCode);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(serverCommand(fmt::format("refuse 0x420a {}", kCode)), "true");
    game().changeState(GameMain::GAMESTATE_GETMAPINFO);
    EXPECT_TRUE(runUntil([&] { return showsText(row->text); })) << "the map request's scene shows the reason";
    EXPECT_EQ(state(), GameMain::GAMESTATE_GETMAPINFO) << "and the entry stops there";
}

TEST_F(InGame, ARefusedLoginSaysWhyOnTheLoginScene) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    constexpr int kCode = 2010;
    const ErrorDescriptionInfo* row =
        ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(kCode);
    ASSERT_NE(row, nullptr);
    game().changeState(GameMain::GAMESTATE_LOGIN);
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_LOGIN));
    session->frames(10);
    ProcessLoginResult(refused<World2ClientLoginResult>(static_cast<ResultCode>(kCode)));
    EXPECT_TRUE(runUntil([&] { return showsText(row->text); })) << "the account login shows the reason";
}

TEST_F(InGame, ARefusedServerChoiceOrNameFreesTheScreen) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    struct Refusal {
        const char* what;
        void (*receive)(Bytes);
        std::vector<uint8_t> body;
    };
    const Refusal refusals[] = {
        {"a server choice", ProcessSelServerResult, refused<World2ClientSelServerResult>()},
        {"a server change", ProcessChangeServerResult, refused<World2ClientChangeServerResult>()},
        {"a name", ProcessChangeNameResult, refused<World2ClientChangeNameResult>()},
    };
    for (const Refusal& refusal : refusals) {
        UIManager::Instance()->createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
        ASSERT_TRUE(isOpen(UITYPE_CONNECT_BLANK));
        refusal.receive(refusal.body);
        EXPECT_FALSE(isOpen(UITYPE_CONNECT_BLANK)) << refusal.what << ": nothing else would remove it";
        session->frames(1);
    }
}
