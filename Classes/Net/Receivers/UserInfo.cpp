#include "Net/Receivers/UserInfo.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Game/TestJni.h"
#include "Net/Protocol/UserInfo.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Scene/UILayer/SysUILayer/TempItemLayer.h"
#include "Widget/UISlots.h"
#include "engine/base/Log.h"

#include <array>

using namespace protocol;

void ProcessGetServerTimeResult(Bytes body) {
    const auto reply = decode<World2ClientGetServerTimeResult>(body);
    engine::logInfo("---Load Server Time Ok ...");
    GameMain& game = *GameMain::Instance();
    game.OnGetServerTime(reply);
    // The loading chain runs while the server list is shown; later the clock alone is set.
    if (game.getGameState() == GameMain::GAMESTATE_MAINMENU)
        game.getServerTimeResult();
    // On the board the levy's clock and the temporary items count down from the new time.
    if (game.getGameState() == GameMain::GAMESTATE_GAMEMAP) {
        redrawLevyClock();
        if (auto* pack = ui::layer<TempItemLayer>(UITYPE_TEMP_ITEM))
            pack->updateCDTime();
    }
}

void ProcessGetUserInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetUserInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    Player::Instance()->OnGetUserInfo(reply);
    GameMain::Instance()->getUserInfoResult();
}

void ProcessUpdateUserInfo(Bytes body) {
    const auto push = decode<World2ClientUpdateUserInfo>(body);
    Player::Instance()->UpdateUserInfo(push);
    redrawPagesOfUserInfo(static_cast<UserInfoType>(push.key));
    // The status panel shows the move points and the clock of their restoring.
    if (auto* panel = ui::layer<SysInfoLayer>(UITYPE_SYS_INFO)) {
        if (push.key == static_cast<uint32_t>(UserInfoType::MovePoints))
            panel->updateInfo(SysInfoLayer::COUNTER_MOVE);
        else if (push.key == static_cast<uint32_t>(UserInfoType::RestoreSeconds))
            panel->updateCDTimeResult();
    }
    redrawAfterUserInfo(static_cast<UserInfoType>(push.key));
}

// Whatever its result, the order is no longer pending.
void ProcessDrawPelmConsumeResult(Bytes body) {
    if (TestJni* bridge = GameMain::Instance()->getTestJni())
        bridge->payServerCallBackPelm(decode<World2ClientDrawPelmConsumeResult>(body));
}

std::span<const ReceiverRow> userInfoReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::DrawPelmConsumeResult, ProcessDrawPelmConsumeResult},
        ReceiverRow{MsgId::GetServerTimeResult, ProcessGetServerTimeResult},
        ReceiverRow{MsgId::GetUserInfoResult, ProcessGetUserInfoResult},
        ReceiverRow{MsgId::UpdateUserInfo, ProcessUpdateUserInfo},
    };
    return rows;
}
