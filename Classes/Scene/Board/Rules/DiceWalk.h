#pragma once

// Where a dice walk ends. The client plays the walk step by step and the server sends only the end tile,
// so both take each step by the same rule: from the pawn's facing, try ahead, then the two sides, then
// back, and take the first neighbour that lies on the map and has a road tile.

#include <cstdint>
#include <functional>
#include <vector>

namespace rules {

/// A pawn's facing: which neighbour lies ahead.
enum class Facing : uint8_t {
    Up = 0,    // row - 1
    Down = 1,  // row + 1
    Left = 2,  // column - 1
    Right = 3, // column + 1
};

Facing reversed(Facing facing);

struct TilePoint {
    int x = 0; // column
    int y = 0; // row

    bool operator==(const TilePoint&) const = default;
};

struct WalkStep {
    TilePoint tile;
    Facing facing = Facing::Up; // the facing the step leaves the pawn with

    bool operator==(const WalkStep&) const = default;
};

/// What a walk needs to know of the board.
struct WalkBoard {
    int width = 0;
    int height = 0;
    /// True where the walk layer has a tile; asked only inside the map.
    std::function<bool(TilePoint)> road;
    /// True on a city whose battle point the player has won: a server walk turns back there. May be
    /// empty, which turns back nowhere.
    std::function<bool(TilePoint)> turnsBack;
};

/// The neighbours tried from a tile facing this way, in the order they are tried.
std::vector<TilePoint> candidates(TilePoint from, Facing facing);

/// Every step of a walk of `steps` tiles. A step that finds no road adds nothing and leaves the facing
/// as it was. A local walk (the tutorial's) never turns back.
enum class WalkKind { Server, Local };
std::vector<WalkStep> walkSteps(const WalkBoard& board, TilePoint start, Facing facing, int steps,
                                WalkKind kind = WalkKind::Server);

/// The tile and facing a walk ends with: its last step, or the start when it took none.
WalkStep walkEnd(const WalkBoard& board, TilePoint start, Facing facing, int steps,
                 WalkKind kind = WalkKind::Server);

} // namespace rules
