#pragma once

// The card states on the pawns: each lasts a number of the pawn's turns. The client counts a state
// down at the start of each turn and acts on it while rounds are left; the server counts the same way,
// at the start of the pawn's action, and only its removal push ends a state.

#include "practice/PlayerState.h"

#include <cstdint>

namespace practice {

struct Context;

/// The states a card or an event can put on a pawn.
enum class CardState : int16_t {
    Invincible = 1, // no card takes effect on the pawn
    Dazed = 3,      // the pawn's turns end without a move
    Hasty = 4,      // the pawn moves by itself
    Labour = 5,     // the pawn works at the labour camp
    Prison = 6,     // the pawn sits in jail
    Sealed = 7,     // the pawn plays no card
    Slowed = 8,     // the pawn walks half its roll
};

bool hasState(const PlayerState& player, uint8_t camp, CardState state);
/// Whether the pawn is held at the labour camp or in jail this turn.
bool held(const PlayerState& player, uint8_t camp);
/// Whether the pawn's action that starts now is held, once its states have lost this turn.
bool heldThisAction(const PlayerState& player, uint8_t camp);

/// Puts a state on a pawn for `turns` of its turns and pushes it, or for the player keeps the push for
/// the end of the player's action when `later` is set.
void addState(Context& context, uint8_t camp, CardState state, uint8_t turns, bool later = false);
/// Where a pawn that labour or jail holds stands meanwhile. The player stands on the building's tile,
/// so that the held turns' moves of no steps end there and land on nothing. Another pawn keeps its
/// square: its held turns send no move, and the board shows it on the building and starts its next walk
/// where it was taken.
void holdOnBuilding(Context& context, uint8_t camp, int16_t buildingTile);
/// The start of a pawn's action: every state loses a turn.
void countDown(Context& context, uint8_t camp);
/// Removes the states whose turns are used up, pushing each removal.
void endUsedStates(Context& context, uint8_t camp);

} // namespace practice
