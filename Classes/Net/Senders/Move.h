#pragma once

// The requests of a turn on the board: the roll, the end of the player's action, a pawn's card states,
// and the tavern's and blacksmith's offers that a landing asks for.

#include "Net/Protocol/Service.h"

#include <cstdint>

/// Rolls and moves the player's pawn (0x4209), behind the waiting blanket.
int NetPlayerMove();
/// Ends the player's action (0x4232), with what the board does first when there is a board.
int NetSendPlayerMoveEnd();
/// The 0x4232 request alone.
int sendEndCurrentAct();
/// The card states of the pawn of a camp (0x4233).
int NetGetObjectStateInfo(uint8_t camp);
/// The tavern's heroes (0x4212).
int NetGetRefreshHeroInfo(protocol::ClientEventType event);
/// The blacksmith's goods (0x4213).
int NetGetFreshItemInfo();
