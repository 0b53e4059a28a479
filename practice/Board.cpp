#include "practice/Board.h"

#include "engine/formats/Tmx.h"

#include <fmt/format.h>

namespace practice {

namespace {

/// Where a player first stands on each map. The pack's map files do not carry it; the map sources do,
/// and a test keeps the two the same.
struct Start {
    int mapId;
    int tile;
    rules::Facing facing;
};

constexpr Start kStarts[] = {
    {2, 153, rules::Facing::Right},   {3, 153, rules::Facing::Right}, {4, 56, rules::Facing::Right},
    {5, 42, rules::Facing::Right},    {6, 82, rules::Facing::Right},  {7, 44, rules::Facing::Right},
    {8, 43, rules::Facing::Right},    {9, 46, rules::Facing::Right},  {10, 68, rules::Facing::Right},
    {1001, 26, rules::Facing::Right},
};

constexpr int kSquareKinds = static_cast<int>(Square::CardBag);
const BoardSquare kOffBoard{};

} // namespace

std::optional<Board> Board::load(int mapId) {
    const auto map = engine::loadTmx(fmt::format("client/map/maps_{}.tmx", mapId));
    if (!map)
        return std::nullopt;
    return fromMap(mapId, *map);
}

std::optional<Board> Board::parse(int mapId, std::string_view tmx) {
    const auto map = engine::parseTmx(tmx, fmt::format("maps_{}.tmx", mapId));
    if (!map)
        return std::nullopt;
    return fromMap(mapId, *map);
}

std::optional<Board> Board::fromMap(int mapId, const engine::TmxMap& map) {
    const engine::TmxLayer* walk = map.layer("walk");
    const int tileHeight = static_cast<int>(map.tileSize.height);
    if (!walk || map.columns <= 0 || map.rows <= 0 || tileHeight <= 0)
        return std::nullopt;
    Board board;
    board.id = mapId;
    board.columns = map.columns;
    board.rows = map.rows;

    // The walk layer's tile set holds the square kinds in order.
    const engine::TmxTileSet* kinds = map.tileSetOf(*walk);
    const int firstGid = kinds ? kinds->firstGid : 1;
    board.squares.resize(static_cast<std::size_t>(board.columns) * static_cast<std::size_t>(board.rows));
    int lots = 0, cities = 0;
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column) {
            const int gid = walk->gidAt(column, row);
            if (gid == 0)
                continue;
            BoardSquare& square =
                board.squares[static_cast<std::size_t>(row) * static_cast<std::size_t>(board.columns) +
                              static_cast<std::size_t>(column)];
            const int kind = gid - firstGid + 1;
            square.kind = kind >= 1 && kind <= kSquareKinds ? static_cast<Square>(kind) : Square::Plain;
            if (square.kind == Square::Land)
                square.number = ++lots;
            else if (square.kind == Square::City)
                square.number = ++cities;
        }

    // A city's battle point and a monster square's team are its "monster" property, on the tile the client
    // finds for the object.
    if (const engine::TmxObjectGroup* properties = map.objectGroup("property"))
        for (const engine::TmxObject& object : properties->objects) {
            const int column = object.x / tileHeight;
            const int row = (board.rows * tileHeight - object.y - tileHeight) / tileHeight;
            if (column < 0 || column >= board.columns || row < 0 || row >= board.rows)
                continue;
            BoardSquare& square =
                board.squares[static_cast<std::size_t>(row) * static_cast<std::size_t>(board.columns) +
                              static_cast<std::size_t>(column)];
            if (square.kind == Square::City)
                square.battlePoint = object.number("monster").value_or(0);
            else if (square.kind == Square::Monster)
                square.monsterTeam = object.number("monster").value_or(0);
        }

    for (const Start& start : kStarts)
        if (start.mapId == mapId) {
            board.start = start.tile;
            board.startFacingValue = start.facing;
        }
    if (!board.contains(board.start) || !board.road(board.start)) {
        // A map without a known start: its first road square.
        for (int tile = 0; tile < board.tileCount(); ++tile)
            if (board.road(tile)) {
                board.start = tile;
                break;
            }
    }
    return board;
}

const BoardSquare& Board::square(int tile) const {
    return contains(tile) ? squares[static_cast<std::size_t>(tile)] : kOffBoard;
}

std::optional<int> Board::cityOf(int battlePointId) const {
    for (int tile = 0; tile < tileCount(); ++tile)
        if (square(tile).kind == Square::City && square(tile).battlePoint == battlePointId)
            return tile;
    return std::nullopt;
}

std::vector<int> Board::tilesOf(Square kind) const {
    std::vector<int> tiles;
    for (int tile = 0; tile < tileCount(); ++tile)
        if (square(tile).kind == kind)
            tiles.push_back(tile);
    return tiles;
}

int Board::landKey(int tile) const {
    const BoardSquare& at = square(tile);
    if (at.kind == Square::Land)
        return id * kLandKeysPerMap + at.number;
    if (at.kind == Square::City)
        return id * kLandKeysPerMap + kFirstCityKey + at.number;
    return 0;
}

} // namespace practice
