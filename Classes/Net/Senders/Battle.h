#pragma once

// Battle-point and fight-report requests.

/// The battle points the player has won.
int NetBattleInfo();
