#pragma once

// The range test of the cards aimed at another pawn; and a landing dialog whose set-up fails hands the
// move back here.

#include "Widget/UIType.h"

#include <cstdint>

/// Whether the pawn of an opponent's camp stands within `range` of the player's pawn.
bool GetActorHasRange(int32_t camp, int32_t range);

/// A landing dialog that could not be built ends the move it was to end.
void endMoveOfUnbuiltDialog(UITYPE kind);
