#include "Net/Receivers/Land.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Net/Protocol/Land.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/UILayer/MapUILayer/MapBuildLayer.h"
#include "Scene/UILayer/MapUILayer/MapBuildUpLayer.h"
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
    if (auto* dialog = UIManager::Instance()->layer<MapBuildUpLayer>(UITYPE_BUILD_UP))
        dialog->requestAnswered();
    if (!succeeded(reply.result))
        return showResultError(reply.result);
    // The upgrade dialog ends the move as it closes.
    UIManager::Instance()->removeUI(UITYPE_BUILD_UP);
}

void ProcessBuildCreateResult(Bytes body) {
    const auto reply = decode<World2ClientBuildCreateResult>(body);
    if (auto* dialog = UIManager::Instance()->layer<MapBuildLayer>(UITYPE_BUILD))
        dialog->requestAnswered();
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

// A change to a map below the special maps goes ahead only when the game asked for it (the world page, the
// tutorial); the special maps are entered whenever the server says so. The board's pages go with its scene,
// and the map request leads through the loading scene to the new board.
void ProcessChangeMapResult(Bytes body) {
    constexpr int32_t kFirstSpecialMap = 1001;
    const auto reply = decode<World2ClientChangeMapResult>(body);
    GameData& data = *GameData::Instance();
    if (!succeeded(reply.result)) {
        removeWaitingBlanket();
        // The player stays on this map. The tutorial's first chapter ends with this change instead of
        // lifting its touch blocker; refused, nothing else would lift it.
        data.changeMapAsked = false;
        if (!data.helpRunning)
            UIManager::Instance()->removeUI(UITYPE_GAME_NO_TOUCH);
        return showResultError(reply.result);
    }
    // A change nobody asked for is no answer to what the blanket waits for (a roll, a purchase).
    if (reply.mapId < kFirstSpecialMap && !data.changeMapAsked)
        return;
    removeWaitingBlanket();
    UIManager::Instance()->clearAll();
    data.ChangeMapResult();
    data.changeMapAsked = false;
    GameMain::Instance()->changeState(GameMain::GAMESTATE_GETMAPINFO);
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
