#pragma once

// The turn requests: the roll and move, the unused turn-around, buying move points, the end of the
// player's action, a pawn's card states, and the tavern's and blacksmith's offers that a landing asks for.

#include "Net/Protocol/Service.h"

#include <cstdint>

/// Opens the waiting blanket, then asks the server to roll the dice and move the player's pawn.
int NetPlayerMove();
/// Nothing in the game calls it.
int NetChangeDir();
/// Opens the waiting blanket, then buys move points.
int NetBuyMobilePoint();
/// Ends the player's action (0x4232), with what the board does first while there is a board.
int NetSendPlayerMoveEnd();
/// The 0x4232 request alone.
int sendEndCurrentAct();
/// The card states of the pawn of a camp (0x4233).
int NetGetObjectStateInfo(uint8_t camp);
/// The tavern's heroes (0x4212).
int NetGetRefreshHeroInfo(protocol::ClientEventType event);
/// The blacksmith's goods (0x4213).
int NetGetFreshItemInfo();
