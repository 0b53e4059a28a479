/*
 * Turns a packaged map into a board that the server can query by tile. load and parse differ only
 * in where the map text comes from; both hand it to fromMap, which numbers the squares, picks the
 * start and gives nothing for a map without usable cells. Lookups by kind, road or land key go
 * through square, where a tile off the board reads as no road. The city numbers handed out in
 * fromMap feed landKey, so the tile order there decides the building keys.
 */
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

constexpr int kSquareKinds = static_cast<int>(MapBlockType::CardBag);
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
    if (map.columns <= 0 || map.rows <= 0)
        return std::nullopt;
    // The client's own reading of the squares; what it would tell the player of a damaged square does
    // not matter here.
    std::vector<rules::MapProblem> problems;
    const std::vector<rules::outdata> cells = rules::buildCells(map, problems);
    if (cells.empty())
        return std::nullopt;
    Board board;
    board.id = mapId;
    board.columns = map.columns;
    board.rows = map.rows;
    board.squares.resize(cells.size());
    int cities = 0;
    for (std::size_t tile = 0; tile < cells.size(); ++tile) {
        const rules::outdata& cell = cells[tile];
        if (!cell.isRoad())
            continue;
        BoardSquare& square = board.squares[tile];
        // A road square whose block type lies outside 1 to kSquareKinds stays walkable as Plain,
        // so a damaged square does not break the road.
        square.kind =
            cell.blockType >= 1 && cell.blockType <= kSquareKinds ? cell.kind() : MapBlockType::Plain;
        switch (square.kind) {
        case MapBlockType::Land: square.number = cell.dataA; break;
        case MapBlockType::City:
            // Cities are counted in tile order from 1: cities on tiles 12 and 30 become 1 and 2.
            // dataA cannot number them as it does a lot, since for a city it holds the battle
            // point.
            square.number = ++cities;
            square.battlePoint = cell.dataA;
            break;
        case MapBlockType::MonsterTeam: square.monsterTeam = cell.dataA; break;
        default: break;
        }
    }

    for (const Start& start : kStarts)
        if (start.mapId == mapId) {
            board.start = start.tile;
            board.startFacingValue = start.facing;
        }
    // Catches both a map missing from kStarts, whose start is still 0, and a listed tile that is
    // no road on this map.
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
        if (square(tile).kind == MapBlockType::City && square(tile).battlePoint == battlePointId)
            return tile;
    return std::nullopt;
}

std::vector<int> Board::tilesOf(MapBlockType kind) const {
    std::vector<int> tiles;
    for (int tile = 0; tile < tileCount(); ++tile)
        if (square(tile).kind == kind)
            tiles.push_back(tile);
    return tiles;
}

int Board::landKey(int tile) const {
    const BoardSquare& at = square(tile);
    // Lot 7 of map 2 gives 2007 and city 3 of that map gives 2503. Lots must stay below
    // kFirstCityKey, or their keys would run into the cities'.
    if (at.kind == MapBlockType::Land)
        return id * kLandKeysPerMap + at.number;
    if (at.kind == MapBlockType::City)
        return id * kLandKeysPerMap + kFirstCityKey + at.number;
    return 0;
}

} // namespace practice
