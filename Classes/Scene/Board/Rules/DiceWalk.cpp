/*
 * Plays a dice walk tile by tile, carrying the position and facing left by one step into the next.
 * `kTryOrder` holds the rule for choosing a neighbour, which `walkSteps` and `candidates` share,
 * and `walkEnd` is the last entry of the walk.
 */
#include "Scene/Board/Rules/DiceWalk.h"

#include <array>

namespace rules {

namespace {

struct Offset {
    int dx = 0;
    int dy = 0;
};

constexpr Offset kUp{0, -1}, kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0};

/// Ahead, the two sides, back; by facing.
constexpr std::array<std::array<Offset, 4>, 4> kTryOrder{{
    {kUp, kLeft, kRight, kDown},
    {kDown, kRight, kLeft, kUp},
    {kLeft, kDown, kUp, kRight},
    {kRight, kUp, kDown, kLeft},
}};

// Expects a move along one axis; what matches none of the tests counts as left.
Facing facingOf(Offset move) {
    if (move.dx > 0)
        return Facing::Right;
    if (move.dy > 0)
        return Facing::Down;
    if (move.dy < 0)
        return Facing::Up;
    return Facing::Left;
}

bool onMap(const WalkBoard& board, TilePoint tile) {
    return tile.x >= 0 && tile.x < board.width && tile.y >= 0 && tile.y < board.height;
}

} // namespace

Facing reversed(Facing facing) {
    switch (facing) {
    case Facing::Up: return Facing::Down;
    case Facing::Down: return Facing::Up;
    case Facing::Left: return Facing::Right;
    case Facing::Right: return Facing::Left;
    }
    return facing;
}

std::vector<TilePoint> candidates(TilePoint from, Facing facing) {
    std::vector<TilePoint> tiles;
    // The table's rows must stay in the order of the `Facing` values. The remainder keeps an index
    // outside the four within the table, so 5 reads row 1.
    for (const Offset& move : kTryOrder[static_cast<std::size_t>(facing) % kTryOrder.size()])
        tiles.push_back({from.x + move.dx, from.y + move.dy});
    return tiles;
}

std::vector<WalkStep> walkSteps(const WalkBoard& board, TilePoint start, Facing facing, int steps,
                                WalkKind kind) {
    std::vector<WalkStep> walk;
    TilePoint at = start;
    for (int step = 0; step < steps; ++step) {
        // Tested before every step, the first included, so a pawn that starts on such a tile turns
        // at once. Arriving there facing right, it now tries left first, then down, up and right.
        // The map test comes first because `turnsBack` is asked only about tiles on the map.
        if (kind == WalkKind::Server && board.turnsBack && onMap(board, at) && board.turnsBack(at))
            facing = reversed(facing);
        for (const Offset& move : kTryOrder[static_cast<std::size_t>(facing) % kTryOrder.size()]) {
            const TilePoint next{at.x + move.dx, at.y + move.dy};
            if (onMap(board, next) && board.road(next)) {
                // The new tile and facing feed the next step. When all four neighbours fail, `at`
                // stays put, so the walk can be shorter than `steps`.
                at = next;
                facing = facingOf(move);
                walk.push_back({at, facing});
                break;
            }
        }
    }
    return walk;
}

WalkStep walkEnd(const WalkBoard& board, TilePoint start, Facing facing, int steps, WalkKind kind) {
    const std::vector<WalkStep> walk = walkSteps(board, start, facing, steps, kind);
    // A walk without steps returns the facing passed in, even if a turn back was tried.
    return walk.empty() ? WalkStep{start, facing} : walk.back();
}

} // namespace rules
