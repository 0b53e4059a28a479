#include "Scene/UILayer/MapUILayer/CardUse.h"

#include "Game/GameData.h"
#include "Net/Senders/Send.h"
#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Widget/UIManager.h"

int sendUseCard(int32_t target, int32_t extra) {
    openWaitingBlanket();
    UIManager::Instance()->setSysUILayerEnable(false);
    return GameData::Instance()->sendUseCardMsg(target, extra);
}

bool GetActorHasRange(int32_t camp, int32_t range) {
    if (camp == kPlayerCamp)
        return false;
    const BoardLink& board = boardLink();
    const auto player = board.playerTile();
    const auto other = board.pawnOf(camp);
    return player && other && pawnWithinRange(*player, other->tile, range);
}

void endMoveOfUnbuiltDialog(UITYPE kind) {
    UIManager& ui = *UIManager::Instance();
    if (ui.getEMoveEndType() == kind)
        ui.removeUI(kind);
}
