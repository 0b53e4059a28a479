// Refusals on the board that must not leave the player stuck.

#include "Net/InGame/InGame.h"

#include "Net/Protocol/Hero.h"
#include "Net/Protocol/Item.h"
#include "Net/Receivers/Hero.h"
#include "Net/Receivers/Item.h"
#include "engine/scene/Director.h"

using namespace protocol;

namespace {

constexpr auto kRefusal = static_cast<ResultCode>(2102);

template <Message T>
std::vector<uint8_t> refused() {
    T reply{};
    reply.result = kRefusal;
    return encode(reply);
}

int movesEnded(std::string_view log) {
    int count = 0;
    constexpr std::string_view kLine = "---Send Move End";
    for (size_t at = log.find(kLine); at != std::string_view::npos; at = log.find(kLine, at + kLine.size()))
        ++count;
    return count;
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
