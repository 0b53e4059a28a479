#pragma once

// Battle-point and fight-report requests.

#include "Net/Protocol/FightReport.h"

#include <cstdint>

/// The battle points the player has won.
int NetBattleInfo();
/// Attacks a battle point (its id) or a ranking rival (its ranking), behind the blanket; the low 16 bits
/// of the target go.
int NetAttackBattlePoint(protocol::FightType type, int target);
/// Stored fight `number` (1-3) of a battle point, to watch again.
int NetGetFightInfo(int battlePoint, uint8_t number);
/// A stored fight by its GUID; nothing in the game calls it.
int NetGetFightInfo(int guid);
