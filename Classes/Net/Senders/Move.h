#pragma once

// The turn requests of the heads-up display: the roll and move, the unused turn-around, and buying move
// points.

/// Opens the waiting blanket, then asks the server to roll the dice and move the player's pawn.
int NetPlayerMove();
/// Nothing in the game calls it.
int NetChangeDir();
/// Opens the waiting blanket, then buys move points.
int NetBuyMobilePoint();
