/*
 * Handles the replies and pushes about the player's own record, from loading and creation to
 * renaming. A handler decodes the body, passes it to the Player singleton where stored data
 * changes, and only then lets GameMain or the open pages react, so that they find the new values.
 * The table at the end ties these handlers to their message ids.
 */
#include "Net/Receivers/Player.h"

#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Net/Protocol/Player.h"
#include "Scene/Entry/CreateScene.h"
#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Widget/UIManager.h"
#include "engine/base/Log.h"

#include <array>

using namespace protocol;

void ProcessLoginGetPlayerInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetPlayerInfoResult>(body);
    switch (reply.result) {
    case ResultCode::Success:
        engine::logInfo("Load Role OK");
        Player::Instance()->OnGetPlayerBaseInfoResult(reply);
        GameMain::Instance()->getPlayerInfoCallFunc();
        return;
    // A missing account is an expected answer here, not an error: it is only logged, no text is
    // shown, and getPlayerInfoCallFunc is not called because there is no player record to go on
    // with.
    case ResultCode::NoSuchAccount: engine::logInfo("---Start Create A New Role ..."); return;
    default: showResultError(reply.result);
    }
}

void ProcessCreatePlayerResult(Bytes body) {
    const auto reply = decode<World2ClientCreatePlayerResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    GameMain::Instance()->getCreateScene()->gotoGame();
}

// Answers no request of this client.
void ProcessUpdateAccountInfoResult(Bytes) {}

void ProcessGetBaseInfoExResult(Bytes body) {
    const auto reply = decode<World2ClientGetBaseInfoExInfoResult>(body);
    // The record is stored before the callback runs. A refusal leaves the record as it was and
    // does not call getPlayerInfoExCallFunc.
    if (succeeded(reply.result)) {
        Player::Instance()->OnGetPlayerBaseInfoExResult(reply);
        GameMain::Instance()->getPlayerInfoExCallFunc();
    } else {
        showResultError(reply.result);
    }
    // The levy's figures count towards the menu's marks, answer or refusal.
    refreshWarningMarks();
}

void ProcessPlayerBaseProChange(Bytes body) {
    const auto push = decode<World2ClientPlayerBaseProChange>(body);
    GameMain& game = *GameMain::Instance();
    // Applies the change first and gets back a notice of what the screen has to follow; the steps
    // below act on that notice rather than on the raw push.
    const BaseChangeNotice notice = Player::Instance()->OnUpdatePlayerInfoResult(push, game.isBoardShown());
    UIManager& ui = *UIManager::Instance();
    if (notice.message && game.isBoardShown())
        ui.addMsgLayer(static_cast<MessageBoxType>(notice.message->kind), game.getGameMapScene()->getScene(),
                       notice.message->text);
    // The board's animations are reached through callables that may be unset, so each is tested
    // before it is called.
    if (notice.reward && boardLink().showGetItemAnimation)
        boardLink().showGetItemAnimation(notice.reward->kind, notice.reward->baseId);
    if (notice.levelUpAnimation && boardLink().showLevelUp)
        boardLink().showLevelUp();
    if (notice.refreshBasePages)
        if (auto* panel = ui.layer<SysInfoLayer>(UITYPE_SYS_INFO))
            panel->updateInfo(SysInfoLayer::kAllCounters);
    if (auto* menu = ui.layer<SysMenuLayer>(UITYPE_SYS_MENU))
        menu->updateShowWarning();
    // Pages showing the changed value come first, then the warning marks; redrawAfterBaseChange
    // runs last, when the panel, the menu and the marks are already up to date.
    redrawPagesOfBase(notice);
    refreshWarningMarks();
    redrawAfterBaseChange(notice);
}

void ProcessChangeNameResult(Bytes body) {
    const auto reply = decode<World2ClientChangeNameResult>(body);
    if (succeeded(reply.result)) {
        Player::Instance()->OnChangePlayerName(reply);
        GameMain::Instance()->changePlayerNameResult();
        return;
    }
    // Every refusal frees the name field: a taken or too long name may be typed again at once.
    removeWaitingBlanket();
    // Shown on the create scene itself, not on the scene that the one-argument showResultError
    // would pick.
    showResultError(reply.result, GameMain::Instance()->getCreateScene()->getScene());
}

std::span<const ReceiverRow> playerReceivers() {
    // Static storage is required: the returned span only points at the rows and must outlive this
    // call.
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetPlayerInfoResult, ProcessLoginGetPlayerInfoResult},
        ReceiverRow{MsgId::CreatePlayerResult, ProcessCreatePlayerResult},
        ReceiverRow{MsgId::UpdateAccountInfoResult, ProcessUpdateAccountInfoResult},
        ReceiverRow{MsgId::GetBaseInfoExInfoResult, ProcessGetBaseInfoExResult},
        ReceiverRow{MsgId::PlayerBaseProChange, ProcessPlayerBaseProChange},
        ReceiverRow{MsgId::ChangeNameResult, ProcessChangeNameResult},
    };
    return rows;
}
