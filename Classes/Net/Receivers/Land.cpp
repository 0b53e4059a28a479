#include "Net/Receivers/Land.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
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

void ProcessUpdateBuildInfoResult(Bytes body) {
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

namespace {

/// Maps above this id are special maps, which a player leaves whether or not he asked to.
constexpr int32_t kLastOrdinaryMap = 1000;

} // namespace

void ProcessChangeMapResult(Bytes body) {
    const auto reply = decode<World2ClientChangeMapResult>(body);
    if (!succeeded(reply.result)) {
        removeWaitingBlanket();
        return showResultError(reply.result);
    }
    GameData& data = *GameData::Instance();
    // A move between ordinary maps counts only when the player asked for it.
    if (reply.mapId <= kLastOrdinaryMap && !data.changeMapAsked)
        return;
    UIManager::Instance()->clearAll();
    data.ChangeMapResult();
    // Entering the state removes the blanket and asks for the new map.
    GameMain::Instance()->changeState(GameMain::GAMESTATE_GETMAPINFO);
    data.changeMapAsked = false;
}

std::span<const ReceiverRow> landReceivers() {
    static constexpr std::array rows{
        ReceiverRow{MsgId::GetMapInfoResult, ProcessGetMapInfoResult},
        ReceiverRow{MsgId::BuildUpResult, ProcessBuildUpResult},
        ReceiverRow{MsgId::BuildCreateResult, ProcessBuildCreateResult},
        ReceiverRow{MsgId::UpdateBuildInfo, ProcessUpdateBuildInfoResult},
        ReceiverRow{MsgId::BuyLandResult, ProcessBuyLandResult},
        ReceiverRow{MsgId::ChangeMapResult, ProcessChangeMapResult},
    };
    return rows;
}
