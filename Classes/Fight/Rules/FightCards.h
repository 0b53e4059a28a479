#pragma once

// The arithmetic of the battle scene's cards, which it keeps by a fighter's index in its side's list.

#include "Net/Protocol/FightReport.h"

#include <vector>

/// A side shows at most this many fighters, the first of its list.
inline constexpr int kShownFighters = 5;

/// The index (0-4) of the shown fighter whose slot is `slot`; -1 when none is.
int getIndexWithPos(const std::vector<protocol::Msg_FightHeroInfo>& list, int slot);

/// How full a hit-point bar is drawn: empty for a fighter without any maximum.
float hpBarRatio(int hp, int maxHp);
