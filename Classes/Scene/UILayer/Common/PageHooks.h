#pragma once

// What the feature pages need of the board, which the board fills in when it is built. An empty hook
// gives the neutral answer named beside it.

#include <array>
#include <cstdint>
#include <functional>

struct PageHooks {
    /// The blacksmith's offers as the board last received them; all 0 (no offers) by default.
    std::function<std::array<int32_t, 8>()> smithGoods;
    /// The figure number of the local player's pawn; the base record's figure by default.
    std::function<int()> playerFigure;
};

PageHooks& pageHooks();
