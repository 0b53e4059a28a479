/*
 * Builds the turn requests and passes them to the connection, with the roll and the purchase of
 * move points opening the waiting blanket first. Ending a move branches on whether a board is
 * live.
 */
#include "Net/Senders/Move.h"

#include "Net/Protocol/Hero.h"
#include "Net/Protocol/Item.h"
#include "Net/Protocol/MapState.h"
#include "Net/Protocol/Move.h"
#include "Net/Senders/Send.h"
#include "Scene/Board/GameMapScene.h"
#include "Widget/UISlots.h"
#include "engine/base/Log.h"

using namespace protocol;

int NetPlayerMove() {
    return sendBehindBlanket(Client2WorldPlayerMove{});
}

int NetChangeDir() {
    return sendRequest(Client2WorldChangeDir{});
}

int NetBuyMobilePoint() {
    return sendBehindBlanket(Client2WorldBuyMobilePoint{});
}

int NetSendPlayerMoveEnd() {
    // The board does its share first and sends the request itself.
    if (GameMapScene* board = GameMapScene::board(); board && board->scene())
        return board->sendMoveEnd();
    // Reached when there is no board object or it has no engine scene; the system UI layer is then
    // enabled here, before the request.
    ui::setSysUILayerEnable(true);
    return sendEndCurrentAct();
}

int sendEndCurrentAct() {
    engine::logInfo("---Send Move End ...");
    return sendRequest(Client2WorldEndCurrentAct{});
}

int NetGetObjectStateInfo(uint8_t camp) {
    return sendRequest(Client2WorldGetObjectStateInfo{camp});
}

int NetGetRefreshHeroInfo(ClientEventType event) {
    // The event travels as a single byte, hence the explicit cast.
    return sendRequest(Client2WorldGetRefreshHeroInfo{static_cast<uint8_t>(event)});
}

int NetGetFreshItemInfo() {
    return sendRequest(Client2WorldGetRefreshItemInfo{});
}
