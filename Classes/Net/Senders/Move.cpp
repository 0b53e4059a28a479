#include "Net/Senders/Move.h"

#include "Net/NetManager.h"
#include "Net/Protocol/Hero.h"
#include "Net/Protocol/Item.h"
#include "Net/Protocol/MapState.h"
#include "Net/Protocol/Move.h"
#include "Scene/Board/GameMapScene.h"
#include "Widget/UIManager.h"
#include "engine/scene/Director.h"

namespace {

template <protocol::Message T>
int send(const T& record) {
    return NetManager::instance().SendMsg(record);
}

/// The player can do nothing until the answer comes.
template <protocol::Message T>
int sendBehindBlanket(const T& record) {
    UIManager::Instance()->createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
    return send(record);
}

} // namespace

int NetPlayerMove() {
    return sendBehindBlanket(protocol::Client2WorldPlayerMove{});
}

int NetSendPlayerMoveEnd() {
    // The board does its share first and sends the request itself.
    if (GameMapScene* board = GameMapScene::board(); board && board->scene()) {
        board->sendMoveEnd();
        return 1;
    }
    UIManager::Instance()->setSysUILayerEnable(true);
    return sendEndCurrentAct();
}

int sendEndCurrentAct() {
    return send(protocol::Client2WorldEndCurrentAct{});
}

int NetGetObjectStateInfo(uint8_t camp) {
    return send(protocol::Client2WorldGetObjectStateInfo{camp});
}

int NetGetRefreshHeroInfo(protocol::ClientEventType event) {
    return send(protocol::Client2WorldGetRefreshHeroInfo{static_cast<uint8_t>(event)});
}

int NetGetFreshItemInfo() {
    return send(protocol::Client2WorldGetRefreshItemInfo{});
}
