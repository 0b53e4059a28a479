/*
 * Turns a tile map into the board's cell table and answers questions about it. buildCells adds one
 * cell per tile, row by row, reads the parameters of the kinds that have them and numbers the land
 * lots last. Lookups by tile go through cellAt, which relies on the table keeping that order.
 * linkCityBuilding changes a finished table, so it has to run after buildCells.
 */
#include "Scene/Board/Rules/BoardCells.h"

#include "engine/formats/Tmx.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

namespace rules {

namespace {

constexpr std::string_view kWalkLayer = "walk";
constexpr std::string_view kPropertyGroup = "property";
constexpr std::string_view kFixedBuildingGroup = "buildproperty";
constexpr int kMissing = -1;

// Checks the tile against the board and the index against the table, since a map that failed to
// build leaves the table empty. Callers can therefore pass neighbours beyond the edge and get
// null.
const outdata* cellAt(const std::vector<outdata>& cells, const BoardShape& shape, TilePoint tile) {
    if (!shape.contains(tile))
        return nullptr;
    const auto index = static_cast<size_t>(shape.indexOf(tile));
    return index < cells.size() ? &cells[index] : nullptr;
}

/// Reads the keys of one object into the cell in their order; false at the first one missing.
class SquareReader {
public:
    SquareReader(const engine::TmxObject& object, outdata& cell) : object(object), cell(cell) {}

    // The && chains stop at the first missing key, so values read before it stay in the cell: a
    // city with a monster but no direction keeps dataA and leaves dataB and buildId as they were.
    bool read(const BoardShape& shape) {
        switch (cell.kind()) {
        case MapBlockType::Land: {
            // The land is drawn on its own tile, given by column and row.
            int tx = 0, ty = 0;
            if (!number("tx", tx) || !number("ty", ty))
                return false;
            // Row-major index: tx 3, ty 2 on a board 20 columns wide gives 43.
            cell.dataB = ty * shape.columns + tx;
            // The strid value must be present, but numberLands later replaces it with the lot's
            // number.
            return number("strid", cell.dataA) && number("num", cell.buildId);
        }
        case MapBlockType::City:
            return number("monster", cell.dataA) && number("direction", cell.dataB) &&
                   number("cityid", cell.buildId);
        case MapBlockType::MonsterTeam:
            return number("monster", cell.dataA) && number("direction", cell.dataB);
        case MapBlockType::TypedObject: {
            // The map height, not its width, makes the typed object's tile (the maps are square).
            int tx = 0, ty = 0;
            if (!number("tx", tx) || !number("ty", ty))
                return false;
            cell.dataB = ty * shape.rows + tx;
            return number("type", cell.dataA);
        }
        default: return true;
        }
    }

private:
    bool number(std::string_view key, int32_t& into) const {
        const std::optional<int> value = object.number(key);
        if (!value)
            return false;
        into = *value;
        return true;
    }

    const engine::TmxObject& object;
    outdata& cell;
};

// Has to list the same kinds as the cases in SquareReader::read; a kind added only there would
// never have its parameters read.
bool hasParameters(MapBlockType kind) {
    return kind == MapBlockType::Land || kind == MapBlockType::City || kind == MapBlockType::MonsterTeam ||
           kind == MapBlockType::TypedObject;
}

void readSquare(outdata& cell, const BoardShape& shape, TilePoint tile, const engine::TmxObjectGroup* group,
                std::vector<MapProblem>& problems) {
    if (!group)
        return;
    // The scan goes on after a match, so with several objects on one tile the later ones overwrite
    // the earlier. A tile without an object keeps its zeros and reports nothing.
    for (const engine::TmxObject& object : group->objects) {
        if (objectTile(shape, object) != tile)
            continue;
        if (!SquareReader(object, cell).read(shape)) {
            problems.push_back(
                {fmt::format("MapBlockType={}---x={},y={}", cell.blockType, tile.x, tile.y), "error"});
            return;
        }
    }
}

// Numbers start at 1, so a land key whose remainder is 0 finds no lot.
void numberLands(std::vector<outdata>& cells) {
    int32_t number = 0;
    for (outdata& cell : cells)
        if (cell.isRoad() && cell.kind() == MapBlockType::Land)
            cell.dataA = ++number;
}

} // namespace

BoardShape shapeOf(const engine::TmxMap& map) {
    return {map.columns, map.rows, map.tileSize.width, map.tileSize.height};
}

// The row is counted from the opposite edge to the object's y. With 20 rows and a tile height of
// 32, an object at (100, 64) lands on column 3 (3.125 cut down) and row (640 - 64 - 32) / 32 = 17.
// The casts cut toward zero, so an object less than one tile before the first column still counts
// as column 0.
TilePoint objectTile(const BoardShape& shape, const engine::TmxObject& object) {
    // Objects of an isometric map measure both ways in tile heights.
    const float height = shape.tileHeight;
    const float x = static_cast<float>(object.x), y = static_cast<float>(object.y);
    return {static_cast<int>(x / height),
            static_cast<int>((static_cast<float>(shape.rows) * height - y - height) / height)};
}

std::vector<outdata> buildCells(const engine::TmxMap& map, std::vector<MapProblem>& problems) {
    std::vector<outdata> cells;
    const engine::TmxLayer* walk = map.layer(kWalkLayer);
    // objectTile divides by the tile height, so a map without a positive one stops here.
    if (!walk || map.tileSize.height <= 0) {
        problems.push_back({"map error", "error"});
        return cells;
    }
    const BoardShape shape = shapeOf(map);
    const engine::TmxTileSet* kinds = map.tileSetOf(*walk);
    const int firstGid = kinds ? kinds->firstGid : 1;
    const engine::TmxObjectGroup* properties = map.objectGroup(kPropertyGroup);
    cells.reserve(static_cast<size_t>(shape.tileCount()));
    for (int row = 0; row < shape.rows; ++row)
        for (int column = 0; column < shape.columns; ++column) {
            const int gid = walk->gidAt(column, row);
            if (gid == 0) {
                // A gap still takes a slot; skipping it would shift every later cell away from its
                // tile's index.
                cells.push_back(outdata{});
                continue;
            }
            outdata cell;
            cell.tileIndex = column + row * shape.columns;
            // Makes the kind independent of where the tile set starts: with a first gid of 41, gid
            // 42 becomes 2, a land lot.
            cell.blockType = gid - firstGid + 1;
            if (hasParameters(cell.kind()))
                readSquare(cell, shape, {column, row}, properties, problems);
            // The cell is kept even when its parameters could not all be read; the problem list is
            // the only sign of that.
            cells.push_back(cell);
        }
    numberLands(cells);
    return cells;
}

// On map 3, key 3007 names lot 7 and key 3502 the second city. Keys below 3000 or from 4000 up
// belong to other maps and give none, as does 3500, because the city count starts at 1.
std::optional<size_t> cellOfLandKey(const std::vector<outdata>& cells, int mapId, int key) {
    const int first = mapId * kLandKeysPerMap;
    const int number = key - first;
    if (number < 0 || number >= kLandKeysPerMap)
        return std::nullopt;
    const bool isCity = number >= kFirstCityKey;
    int cities = 0;
    for (size_t index = 0; index < cells.size(); ++index) {
        const outdata& cell = cells[index];
        if (!cell.isRoad())
            continue;
        if (!isCity && cell.kind() == MapBlockType::Land && cell.dataA == number)
            return index;
        // The count rises only on city cells, because && reaches ++cities after both earlier tests
        // hold.
        if (isCity && cell.kind() == MapBlockType::City && ++cities == number - kFirstCityKey)
            return index;
    }
    return std::nullopt;
}

std::vector<FixedBuilding> fixedBuildings(const engine::TmxMap& map) {
    std::vector<FixedBuilding> found;
    const engine::TmxObjectGroup* group = map.objectGroup(kFixedBuildingGroup);
    if (!group)
        return found;
    const BoardShape shape = shapeOf(map);
    // Each object gives an entry, even one with no numbers at all, and its tile is not checked
    // against the board.
    for (const engine::TmxObject& object : group->objects)
        found.push_back({objectTile(shape, object), object.number("buildType").value_or(kMissing),
                         object.number("index").value_or(kMissing),
                         object.number("direction").value_or(kMissing)});
    return found;
}

void linkCityBuilding(std::vector<outdata>& cells, const BoardShape& shape, TilePoint building) {
    const std::array<TilePoint, 4> sides{{{building.x - 1, building.y},
                                          {building.x + 1, building.y},
                                          {building.x, building.y - 1},
                                          {building.x, building.y + 1}}};
    for (const TilePoint& side : sides) {
        const outdata* cell = cellAt(cells, shape, side);
        if (cell && cell->isRoad() && cell->kind() == MapBlockType::City) {
            // Replaces the facing that buildCells read into dataB. Stopping at the first match
            // leaves other cities beside the building unchanged.
            cells[static_cast<size_t>(shape.indexOf(side))].dataB = shape.indexOf(building);
            return;
        }
    }
}

bool hasRoad(const std::vector<outdata>& cells, const BoardShape& shape, TilePoint tile) {
    const outdata* cell = cellAt(cells, shape, tile);
    return cell && cell->isRoad();
}

bool isBuildMirrored(const std::vector<outdata>& cells, const BoardShape& shape, TilePoint tile) {
    // A tile at row -1 would otherwise find a real cell below it in row 0.
    if (tile.x < 0 || tile.y < 0)
        return false;
    // For the bottom row this is null, so a building there is not mirrored.
    const outdata* below = cellAt(cells, shape, {tile.x, tile.y + 1});
    if (!below || !below->isRoad())
        return false;
    switch (below->kind()) {
    case MapBlockType::Land:
    case MapBlockType::City:
    case MapBlockType::Tavern:
    case MapBlockType::DrillGround:
    case MapBlockType::ArtOfWarHall:
    case MapBlockType::Hospital:
    case MapBlockType::Blacksmith:
    case MapBlockType::NoEvent: return true;
    default: return false;
    }
}

bool isMonsterMirrored(const std::vector<outdata>& cells, const BoardShape& shape, TilePoint tile) {
    const bool left = hasRoad(cells, shape, {tile.x - 1, tile.y});
    const bool right = hasRoad(cells, shape, {tile.x + 1, tile.y});
    const bool up = hasRoad(cells, shape, {tile.x, tile.y - 1});
    const bool down = hasRoad(cells, shape, {tile.x, tile.y + 1});
    // Road on the right decides alone, even with road on the left too. Road above matters only
    // when left, right and below have none; neighbours off the board count as no road.
    return right || (!left && up && !down);
}

// Unlike isMonsterMirrored, this ignores road above and below, so a hero with road only above is
// not mirrored.
bool isHeroMirrored(const std::vector<outdata>& cells, const BoardShape& shape, TilePoint tile) {
    return hasRoad(cells, shape, {tile.x + 1, tile.y});
}

} // namespace rules
