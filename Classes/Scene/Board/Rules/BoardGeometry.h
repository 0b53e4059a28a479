#pragma once

// The isometric arithmetic of the board: where a tile's picture stands, which tile lies under a point,
// the window of tiles kept on show around the view, the camera clamp, and the drawing order that lets
// pawns pass in front of and behind the buildings. Points are in the map's own units (before the board's
// zoom) unless a name says otherwise.

#include "Scene/Board/Rules/DiceWalk.h"
#include "engine/base/Geometry.h"

#include <optional>

namespace rules {

/// The size of a map and of its tiles. The maps are square, so the content height is rows x tile height
/// (the same as the engine's tile layers give).
struct BoardShape {
    int columns = 0;
    int rows = 0;
    float tileWidth = 0;
    float tileHeight = 0;

    float contentHeight() const { return static_cast<float>(rows) * tileHeight; }
    int tileCount() const { return columns * rows; }
    bool contains(TilePoint tile) const {
        return tile.x >= 0 && tile.x < columns && tile.y >= 0 && tile.y < rows;
    }
    bool containsIndex(int index) const { return index >= 0 && index < tileCount(); }
    int indexOf(TilePoint tile) const { return tile.x + tile.y * columns; }
    /// Only for a map with columns.
    TilePoint tileOf(int index) const { return {index % columns, index / columns}; }
};

/// The lower left corner of the tile's bounding box, in whole units.
engine::Point tileCorner(const BoardShape& shape, TilePoint tile);
/// Where a pawn's feet stand on a tile: 10 units below the centre of its diamond.
engine::Point pawnStand(const BoardShape& shape, TilePoint tile);
/// Where a pawn is put back at the end of a walk: the centre of the diamond.
engine::Point pawnCentre(const BoardShape& shape, TilePoint tile);

/// Whether a point lies in the diamond of the tile whose bounding box starts at `corner`.
bool isInDiamond(const BoardShape& shape, engine::Point point, engine::Point corner);

/// The first estimate of the tile under a map point, without the diamond test; it may be one tile off.
TilePoint roughTileAt(const BoardShape& shape, engine::Point point);

/// The tile under a map point. The column and the row each keep the last value that lay on the map, so a
/// point outside the map gives the nearest of what was found before.
class TileFinder {
public:
    TilePoint find(const BoardShape& shape, engine::Point point);
    /// Follows a point without the diamond test, as the window does; the tile returned lies on the map,
    /// nearest to the estimate, so that the window never strays from the view at the map's edges.
    TilePoint centre(const BoardShape& shape, engine::Point point);
    TilePoint last() const { return lastValid; }

private:
    TilePoint keep(const BoardShape& shape, TilePoint candidate);
    TilePoint lastValid;
};

/// The half side, in tiles, of the window of tiles kept on show: wide enough for the whole screen at the
/// board's zoom, with two tiles to spare.
int viewRange(engine::Size window, float zoom);

/// The tiles of the window round `centre` that lie on the map: columns and rows from the centre minus the
/// range up to (not including) the centre plus the range, each side widened by kWindowReach.
struct TileWindow {
    int firstColumn = 0, endColumn = 0;
    int firstRow = 0, endRow = 0;

    bool contains(TilePoint tile) const {
        return tile.x >= firstColumn && tile.x < endColumn && tile.y >= firstRow && tile.y < endRow;
    }
    bool operator==(const TileWindow&) const = default;
};
TileWindow tileWindow(const BoardShape& shape, TilePoint centre, int range);
/// The range alone leaves gaps at the screen's lower corners, where scenery two tiles high stands on tiles
/// below the screen, and where the centre's estimate is a tile off.
inline constexpr int kWindowReach = 2;

/// The map's position (on screen, zoomed) kept so that the map covers the window, give or take the margins.
engine::Point clampCamera(engine::Point position, engine::Size window, engine::Size content, float zoom,
                          engine::Point margin);

/// The map point under a point of the screen, with the map at `mapPosition` and zoomed by `zoom`.
inline engine::Point screenToMap(engine::Point screen, engine::Point mapPosition, float zoom) {
    return (screen - mapPosition) / zoom;
}

/// The map's position that puts a map point at the window's centre.
engine::Point centreOn(engine::Point mapPoint, engine::Size window, float zoom);

// --- Drawing order ---------------------------------------------------------------------------------------
// Sprites on the object layer sort by depth: lower on the screen is drawn in front. Everything that stands
// on a tile sorts by the tile's diagonal (column + row) and a pawn by where its feet are. The orders are
// doubled so that a pawn never ties with what stands on the tile in front of it: a pawn on diagonal d is
// in front of what stands on d and before, and behind what stands on d + 1 and after.

/// The depth of a pawn whose feet stand at height `y`: column + row of its tile plus a little.
float pawnDepth(const BoardShape& shape, float y);
int pawnOrder(const BoardShape& shape, float y);
/// Buildings, flags, monsters and markers on a tile.
int standingOrder(TilePoint tile);
/// Lands lie flat on the ground, under everything that stands.
inline constexpr int kGroundOrder = 0;

} // namespace rules
