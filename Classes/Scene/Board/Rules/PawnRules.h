#pragma once

// The figure of a pawn and how it looks each way it faces.

#include "Scene/Board/Rules/DiceWalk.h"

#include <cstdint>
#include <optional>

namespace rules {

/// The art of a figure faces left; facings to the right show the same frames mirrored.
struct FacingArt {
    bool back = false; // the "back" frames rather than the "front" ones
    bool flipped = false;
};
/// A facing outside the four shows the back frames unmirrored.
FacingArt facingArt(int32_t facing);

/// The facing that a step in this direction leaves the pawn with.
Facing facingOfStep(TilePoint from, TilePoint to);

/// An opponent's figure, chosen so that it differs from the player's. `npcFigure` is the opponent row's
/// figure code (tens a group, units a base), none when the opponent has no row.
int32_t opponentFigure(std::optional<int32_t> npcFigure, int32_t playerFigure);

/// Figures above this have no head icon (thieves and generals).
inline constexpr int32_t kLastHeroFigure = 4;
inline constexpr int32_t kThiefFigure = 5;
inline constexpr int32_t kGeneralFigure = 6;

} // namespace rules
