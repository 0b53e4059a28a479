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

    // What the receivers hand to the board.
    /// The stock reply's offers: the board keeps them, names the blacksmith as the move-end page and
    /// opens it.
    std::function<void(const std::array<int32_t, 8>& offers)> smithStock;
    /// The tavern refresh's outcome: 0 opens the tavern, 1 closes the paid refresh's box.
    std::function<void(uint8_t outcome)> tavernRefreshed;
};

PageHooks& pageHooks();
