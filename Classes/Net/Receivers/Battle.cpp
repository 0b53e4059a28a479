/*
 * Handles the server's answers about battle points and fights. Each receiver decodes the body,
 * stores what it carries in PlayerBattleInfo or GameData, and only then lets the screen react,
 * since the pages and the board are told to redraw or open without being handed the data.
 * battleReceivers pairs the functions with their message ids.
 */
#include "Net/Receivers/Battle.h"

#include "Fight/FightBattle.h"
#include "Fight/FightLinks.h"
#include "Game/GameData.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Net/Protocol/Battle.h"
#include "Widget/UIManager.h"

#include <array>

using namespace protocol;

void ProcessGetBattleInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetBattleInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    PlayerBattleInfo::Instance()->OnGetBattleInfo(reply);
}

void ProcessUpdateBattlePointInfoResult(Bytes body) {
    PlayerBattleInfo::Instance()->UpdateBattlePointInfo(
        decode<World2ClientUpdateBattlePointInfoResult>(body));
    if (auto* list = UIManager::Instance()->layer<FightBattle>(UITYPE_FIGHT_BATTLE))
        list->updateBattleInfo();
}

void ProcessAttackBattleResult(Bytes body) {
    const auto reply = decode<World2ClientAttackBattlePointResult>(body);
    // Taken down before the result is looked at, so a refusal does not leave the blanket over the
    // screen.
    removeWaitingBlanket();
    GameData& data = *GameData::Instance();
    if (succeeded(reply.result)) {
        data.InitFightResult();
        data.OnGetFightResult(reply);
        data.OnGetFightInfo(reply.report);
        // The landing's fight has started: a later refusal has no landing of its own to end.
        data.moveBattlePending = false;
        // The false marks a fresh attack; ProcessGetFightReportResult passes true for a stored
        // fight. The result and report must be in GameData by now.
        return openFightOnBoard(false);
    }
    UIManager::Instance()->setMsgHoverResume();
    showResultError(reply.result);
    // Whether the attack came straight from a landing or from the page that a landing opened, the move
    // waits for a fight that will not come.
    if (data.moveBattlePending || data.fightFlags.endMoveOnClose) {
        // Both flags are cleared before the move is ended, so a second refusal finds neither set
        // and does not end it again.
        data.moveBattlePending = false;
        data.fightFlags.endMoveOnClose = false;
        endPawnMove();
    }
}

void ProcessGetFightReportResult(Bytes body) {
    const auto reply = decode<World2ClientGetFightReportResult>(body);
    removeWaitingBlanket();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    GameData& data = *GameData::Instance();
    data.InitFightResult();
    data.OnGetFightInfo(reply.report);
    openFightOnBoard(true);
}

// The rows are static, so the returned span stays valid after the call.
std::span<const ReceiverRow> battleReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetBattleInfoResult, ProcessGetBattleInfoResult},
        ReceiverRow{MsgId::UpdateBattlePointInfoResult, ProcessUpdateBattlePointInfoResult},
        ReceiverRow{MsgId::AttackBattlePointResult, ProcessAttackBattleResult},
        ReceiverRow{MsgId::GetFightReportResult, ProcessGetFightReportResult},
    };
    return rows;
}
