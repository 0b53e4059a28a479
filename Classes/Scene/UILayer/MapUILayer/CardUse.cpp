/*
 * Tests whether two pawns stand close enough for a card, and closes a dialog that failed to build
 * only if the UI manager has it down as the move's end.
 */
#include "Scene/UILayer/MapUILayer/CardUse.h"

#include "Scene/UILayer/MapUILayer/BoardLink.h"
#include "Widget/UIManager.h"

bool GetActorHasRange(int32_t camp, int32_t range) {
    if (camp == kPlayerCamp)
        return false;
    const BoardLink& board = boardLink();
    const auto player = board.playerTile();
    const auto other = board.pawnOf(camp);
    // A pawn missing on either side gives false.
    return player && other && pawnWithinRange(*player, other->tile, range);
}

void endMoveOfUnbuiltDialog(UITYPE kind) {
    UIManager& ui = *UIManager::Instance();
    if (ui.getEMoveEndType() == kind)
        ui.removeUI(kind);
}
