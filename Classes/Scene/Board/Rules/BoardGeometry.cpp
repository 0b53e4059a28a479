/*
 * Turns tile coordinates into map points and back, and derives the view window, camera limits and
 * drawing orders from the same numbers. `tileCorner` is the base: pawn placement adds to it, and
 * `TileFinder` tests a point against the corners of the tiles around `roughTileAt`. Only
 * `TileFinder` keeps state; the free functions depend on their arguments alone.
 */
#include "Scene/Board/Rules/BoardGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rules {

namespace {

/// A pawn's feet stand this far below the centre of its tile's diamond.
constexpr float kFeetBelowCentre = 10;
/// The window's range was made for tiles of this size on screen, whatever the map's own.
constexpr double kRangeTileWidth = 256;
constexpr double kRangeTileHeight = 128;
constexpr float kSpareTiles = 2;

// Cuts towards zero rather than rounding down, so 2.9 gives 2 and -0.5 gives 0.
float whole(float value) {
    return static_cast<float>(static_cast<int>(value));
}

/// The corner before truncation of the parts the pawn's placement adds to.
engine::Point diamondCentre(const BoardShape& shape, TilePoint tile) {
    const engine::Point corner = tileCorner(shape, tile);
    return {corner.x + shape.tileWidth * 0.5f, corner.y + shape.tileHeight * 0.5f};
}

} // namespace

engine::Point tileCorner(const BoardShape& shape, TilePoint tile) {
    // Columns run right and down, rows left and down. With 10 rows of 100 x 50 tiles, tile (2, 3)
    // has x = 50 * (2 + 9 - 3) = 400 and y = 450 - 5 * 25 = 325.
    const float x = static_cast<float>(tile.x), y = static_cast<float>(tile.y);
    const float rows = static_cast<float>(shape.rows);
    return {whole(shape.tileWidth / 2 * (x + (rows - 1) - y)),
            whole((shape.contentHeight() - shape.tileHeight) - (x + y) * shape.tileHeight / 2)};
}

engine::Point pawnStand(const BoardShape& shape, TilePoint tile) {
    const engine::Point centre = diamondCentre(shape, tile);
    return {whole(centre.x), whole(centre.y - kFeetBelowCentre)};
}

engine::Point pawnCentre(const BoardShape& shape, TilePoint tile) {
    const engine::Point centre = diamondCentre(shape, tile);
    return {whole(centre.x), whole(centre.y)};
}

bool isInDiamond(const BoardShape& shape, engine::Point point, engine::Point corner) {
    // Each half of the box has a lower and an upper slanted edge, cut to whole units. In a 100 x
    // 50 box at d.x = 20, the lower edge is 25 * 30 / 50 = 15 and the upper 25 + 10 = 35. Edges
    // count as inside, so neighbours share them and the order of tries decides.
    const engine::Point d = point - corner;
    const float w = shape.tileWidth, h = shape.tileHeight;
    const float halfW = w / 2, halfH = h / 2;
    if (d.x >= 0 && d.x <= halfW) {
        if (d.y <= halfH)
            return d.y >= whole(halfH * (halfW - whole(d.x)) / halfW);
        return d.y - halfH <= whole(halfH * whole(d.x) / halfW);
    }
    if (d.x > halfW && d.x <= w) {
        if (d.y <= halfH)
            return d.y >= whole((1 - whole(w - d.x) / halfW) * halfH);
        return d.y - halfH <= whole(halfH * whole(w - d.x) / halfW);
    }
    return false;
}

TilePoint roughTileAt(const BoardShape& shape, engine::Point point) {
    // `u` follows column minus row and `v` the negated diagonal. On the 10-row map of 100 x 50
    // tiles, the centre of tile (2, 3) is (450, 350): u = 0, v = -4, row 3, column 3, one column
    // too far.
    const float u = point.x / (shape.tileWidth / 2) - static_cast<float>(shape.rows) + 1;
    const float v = (point.y - shape.contentHeight() + shape.tileHeight) / (shape.tileHeight / 2);
    const int row = static_cast<int>(-(u + v) * 0.5f + 1);
    const int column = static_cast<int>(static_cast<float>(row) + u);
    return {column, row};
}

TilePoint TileFinder::find(const BoardShape& shape, engine::Point point) {
    const TilePoint first = roughTileAt(shape, point);
    // The estimate comes first and its left neighbour second, which corrects the case where the
    // column is one too high. If no diamond matches, the last entry goes through `keep`.
    const std::array<TilePoint, 9> tries{{
        first,
        {first.x - 1, first.y},
        {first.x + 1, first.y},
        {first.x, first.y - 1},
        {first.x + 1, first.y - 1},
        {first.x - 1, first.y + 1},
        {first.x + 1, first.y + 1},
        {first.x - 1, first.y - 1},
        {first.x, first.y + 1},
    }};
    for (const TilePoint& tile : tries)
        if (isInDiamond(shape, point, tileCorner(shape, tile)))
            return keep(shape, tile);
    return keep(shape, tries.back());
}

TilePoint TileFinder::centre(const BoardShape& shape, engine::Point point) {
    const TilePoint rough = roughTileAt(shape, point);
    // Updates `lastValid` for `last()`, while the value returned is clamped from the estimate
    // itself.
    keep(shape, rough);
    // The inner max keeps the upper bound at 0 for an empty shape; `std::clamp` needs it no lower
    // than the lower bound.
    return {std::clamp(rough.x, 0, std::max(0, shape.columns - 1)),
            std::clamp(rough.y, 0, std::max(0, shape.rows - 1))};
}

TilePoint TileFinder::keep(const BoardShape& shape, TilePoint candidate) {
    if (candidate.x >= 0 && candidate.x < shape.columns)
        lastValid.x = candidate.x;
    if (candidate.y >= 0 && candidate.y < shape.rows)
        lastValid.y = candidate.y;
    return lastValid;
}

int viewRange(engine::Size window, float zoom) {
    // The larger ratio wins and loses its fraction before the zoom: 1280 x 720 gives max(5,
    // 5.625), cut to 5, and at zoom 0.5 that makes 10 + 2 = 12. The zoom must be above zero.
    const double tiles = std::max(window.width / kRangeTileWidth, window.height / kRangeTileHeight);
    return static_cast<int>(static_cast<float>(static_cast<int>(tiles)) / zoom + kSpareTiles);
}

TileWindow tileWindow(const BoardShape& shape, TilePoint centre, int range) {
    // With range 3 and centre column 10 of 20, the reach makes it 5 and the window holds columns 5
    // to 14.
    range += kWindowReach;
    return {std::max(0, centre.x - range), std::min(shape.columns, centre.x + range),
            std::max(0, centre.y - range), std::min(shape.rows, centre.y + range)};
}

engine::Point clampCamera(engine::Point position, engine::Size window, engine::Size content, float zoom,
                          engine::Point margin) {
    // The lowest position shows the map's far edge. A window 800 wide, content 3000, zoom 0.5 and
    // margin 20 keep x between -720 and 20.
    const float lowestX = window.width - content.width * zoom - margin.x;
    const float lowestY = window.height - content.height * zoom - margin.y;
    if (position.x >= margin.x)
        position.x = margin.x;
    else if (position.x < lowestX)
        position.x = lowestX;
    if (position.y >= margin.y)
        position.y = margin.y;
    else if (position.y <= lowestY)
        position.y = lowestY;
    return position;
}

engine::Point centreOn(engine::Point mapPoint, engine::Size window, float zoom) {
    // Inverse of `screenToMap` at the window's centre, with no clamp applied.
    return {-(mapPoint.x * zoom - window.width / 2), window.height / 2 - mapPoint.y * zoom};
}

float pawnDepth(const BoardShape& shape, float y) {
    const float height = whole(static_cast<float>(shape.rows) * shape.tileHeight);
    // The centre of a tile's diamond gives column + row + 1: for tile (2, 3) above, (500 - 350) /
    // 25 = 6. Its order is then 12, between the 11 of what stands on that tile and the 13 of the
    // next diagonal.
    return (height - y) / (shape.tileHeight * 0.5f);
}

int pawnOrder(const BoardShape& shape, float y) {
    // A pawn placed from a server's bad tile stands far off the board, or nowhere: its order still has to be
    // a number that an int holds.
    constexpr float kDeepest = 1 << 24;
    const float depth = pawnDepth(shape, y);
    // An empty shape with y at 0 gives 0 / 0. `std::clamp` would let NaN through, and converting
    // it to int is undefined.
    if (std::isnan(depth))
        return 0;
    return 2 * static_cast<int>(std::clamp(depth, -kDeepest, kDeepest));
}

int standingOrder(TilePoint tile) {
    return 2 * (tile.x + tile.y) + 1;
}

} // namespace rules
