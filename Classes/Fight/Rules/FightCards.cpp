/*
 * Finds a shown fighter's list index from its slot and works out bar fill, treating a maximum of
 * zero as empty.
 */
#include "Fight/Rules/FightCards.h"

#include <algorithm>

int getIndexWithPos(const std::vector<protocol::Msg_FightHeroInfo>& list, int slot) {
    const int shown = std::min(int(list.size()), kShownFighters);
    for (int index = 0; index < shown; ++index)
        if (list[size_t(index)].Pos == slot)
            return index;
    return -1;
}

float hpBarRatio(int hp, int maxHp) {
    return maxHp > 0 ? float(hp) / float(maxHp) : 0.0f;
}
