#pragma once

struct BoardHooks;

/// Answers the board's calls into the heads-up display and into the card targeting on tiles, and re-lays
/// the display when a menu flag changes.
void connectHeadsUpDisplay(BoardHooks& hooks);
