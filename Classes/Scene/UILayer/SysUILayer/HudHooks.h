#pragma once

struct BoardHooks;

/// Answers the board's calls into the heads-up display and into the card targeting on tiles.
void connectHeadsUpDisplay(BoardHooks& hooks);
