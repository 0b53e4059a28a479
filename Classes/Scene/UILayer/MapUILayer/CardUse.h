#pragma once

// Playing a card: the request for the card the bag chose, and the range test of the cards aimed at
// another pawn. A dialog whose set-up fails hands the move back here.

#include "Widget/UIType.h"

#include <cstdint>

/// Opens the waiting blanket, switches the heads-up display off and sends the use of the card in
/// `GameData::useCardGuid` with its target and extra value.
int sendUseCard(int32_t target, int32_t extra);

/// Whether the pawn of an opponent's camp stands within `range` of the player's pawn.
bool GetActorHasRange(int32_t camp, int32_t range);

/// A landing dialog that could not be built ends the move it was to end.
void endMoveOfUnbuiltDialog(UITYPE kind);
