#pragma once
// Where a walk of one has to start to end on a given square: how the board tests put the pawn one
// step before the square whose landing they play.

#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/DiceWalk.h"

#include <optional>
#include <utility>

/// A road tile and a facing from which a walk of one ends on `tile`, or nothing.
inline std::optional<std::pair<int, int>> oneStepBefore(const GameMapScene& board, int tile) {
    constexpr int kFacings = 4;
    const rules::BoardShape& shape = board.shape();
    const auto road = [&](rules::TilePoint at) { return rules::hasRoad(board.getCells(), shape, at); };
    const rules::WalkBoard walk{shape.columns, shape.rows, road, {}};
    for (int from = 0; from < shape.columns * shape.rows; ++from) {
        const rules::TilePoint at{from % shape.columns, from / shape.columns};
        for (int facing = 0; facing < kFacings && road(at); ++facing)
            if (shape.indexOf(rules::walkEnd(walk, at, static_cast<rules::Facing>(facing), 1).tile) == tile)
                return std::pair{from, facing};
    }
    return std::nullopt;
}
