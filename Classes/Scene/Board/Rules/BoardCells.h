#pragma once

// The board's model: one cell per tile of the map's "walk" layer, the kind of every square, the land lots
// and cities that the server names by building key, and the few neighbourhood questions the drawing asks.

#include "Scene/Board/Rules/BoardGeometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct TmxMap;
struct TmxObject;
} // namespace engine

namespace rules {

/// The kind of a square: the walk layer's tile set holds them in this order from its first tile.
enum class MapBlockType : int32_t {
    NoRoad = 1,
    Land = 2,
    RandomEvent = 3,
    City = 4, // with a battle point
    Tavern = 5,
    DrillGround = 6,
    ArtOfWarHall = 7,
    Hospital = 8,
    Blacksmith = 9,
    Gold = 10,
    HeroPoints = 11,
    NoEvent = 12,
    MonsterTeam = 13,
    TypedObject = 14,
    Plain = 15,
    CardBag = 16,
};

/// One board cell. The meaning of the two data words depends on the kind:
///   land lot: A its number (from 1 in cell order), B the tile its land is drawn on;
///   city: A its battle point, B the tile of its building (its monster's facing until one is found);
///   monster team: A the team, B its facing; typed object: A its type, B the tile it is drawn on.
struct outdata {
    int32_t tileIndex = -1; // -1 where the walk layer has no tile
    int32_t blockType = static_cast<int32_t>(MapBlockType::NoRoad);
    int32_t dataA = 0;
    int32_t dataB = 0;
    int32_t camp = 0;    // owner: 0 none, 1 the local player, 2 and up the opponents
    int32_t buildId = 0; // building table key; 1000 a city's own building; 0 none

    MapBlockType kind() const { return static_cast<MapBlockType>(blockType); }
    bool isRoad() const { return tileIndex != -1; }
    bool operator==(const outdata&) const = default;
};

/// What the map build tells the simple message box about.
struct MapProblem {
    std::string text;
    std::string title;
};

/// The tile an object of the map stands on.
TilePoint objectTile(const BoardShape& shape, const engine::TmxObject& object);

/// The cell table of a map, row by row, with the square parameters read and the lots numbered. A map
/// without a "walk" layer gives no cells and one problem.
std::vector<outdata> buildCells(const engine::TmxMap& map, std::vector<MapProblem>& problems);
/// The shape the cells were made for.
BoardShape shapeOf(const engine::TmxMap& map);

/// Land keys: map id x 1000 + a lot's number, or + 500 + a city's number (cities count from 1 in cell order).
inline constexpr int kLandKeysPerMap = 1000;
inline constexpr int kFirstCityKey = 500;
/// The cell that a building key names on map `mapId`, or none.
std::optional<size_t> cellOfLandKey(const std::vector<outdata>& cells, int mapId, int key);

/// A fixed building of the map ("buildproperty"); -1 for a number that is missing.
struct FixedBuilding {
    TilePoint tile;
    int buildType = -1;
    int index = -1;
    int direction = -1;
};
std::vector<FixedBuilding> fixedBuildings(const engine::TmxMap& map);
/// The city building (type 1, index 0) belongs to the first city beside it: left, right, up, down.
void linkCityBuilding(std::vector<outdata>& cells, const BoardShape& shape, TilePoint building);

/// Whether the cell at a tile exists and has a road tile.
bool hasRoad(const std::vector<outdata>& cells, const BoardShape& shape, TilePoint tile);
/// Whether a building on the tile is drawn mirrored: the square below it is a lot, a city, a page square or
/// a square without an event.
bool isBuildMirrored(const std::vector<outdata>& cells, const BoardShape& shape, TilePoint tile);
/// Whether a figure on the tile faces the other way: road to its right, or, with none left or right, road
/// above and none below.
bool isMonsterMirrored(const std::vector<outdata>& cells, const BoardShape& shape, TilePoint tile);
/// Whether there is road to the right of the tile.
bool isHeroMirrored(const std::vector<outdata>& cells, const BoardShape& shape, TilePoint tile);

} // namespace rules
