#include "Net/Receivers/Land.h"

#include "Game/GameData.h"
#include "Net/Protocol/Land.h"
#include "Scene/Board/GameMapScene.h"
#include "Widget/UIManager.h"

#include <array>

using namespace protocol;

void ProcessGetMapInfoResult(Bytes body) {
    const auto reply = decode<World2ClientGetMapInfoResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    GameData::Instance()->OnGetMapInfoResult(reply);
}

void ProcessBuildUpResult(Bytes body) {
    const auto reply = decode<World2ClientBuildUpResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    // The upgrade dialog ends the move as it closes.
    UIManager::Instance()->removeUI(UITYPE_BUILD_UP);
}

void ProcessBuildCreateResult(Bytes body) {
    const auto reply = decode<World2ClientBuildCreateResult>(body);
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->initBuildCreateResult();
}

void ProcessUpdateBuildInfo(Bytes body) {
    const auto push = decode<World2ClientUpdateBuildInfo>(body);
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->OnUpdateBuildInfoResult(push);
}

void ProcessBuyLandResult(Bytes body) {
    const auto reply = decode<World2ClientBuyLandResult>(body);
    removeWaitingBlanket();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    if (GameMapScene* board = GameMapScene::liveBoard())
        board->initBuyLandResult();
}

std::span<const ReceiverRow> landReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetMapInfoResult, ProcessGetMapInfoResult},
        ReceiverRow{MsgId::BuildUpResult, ProcessBuildUpResult},
        ReceiverRow{MsgId::BuildCreateResult, ProcessBuildCreateResult},
        ReceiverRow{MsgId::UpdateBuildInfo, ProcessUpdateBuildInfo},
        ReceiverRow{MsgId::BuyLandResult, ProcessBuyLandResult},
    };
    return rows;
}
