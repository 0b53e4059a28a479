#pragma once

// What the practice server knows of a board: the kind of every square, the land lots and cities by
// number, the battle point of each city, and where a player starts. It reads the same packaged map
// files as the client.

#include "Scene/Board/Rules/BoardCells.h"
#include "Scene/Board/Rules/DiceWalk.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
struct TmxMap;
}

namespace practice {

using rules::MapBlockType;

struct BoardSquare {
    MapBlockType kind = MapBlockType::NoRoad;
    int32_t number = 0;      // a land lot's or a city's number on the map, from 1 in tile order
    int32_t battlePoint = 0; // a city's
    int32_t monsterTeam = 0; // a monster square's
};

class Board {
public:
    /// The packaged map of that id; nothing when it is missing or damaged.
    static std::optional<Board> load(int mapId);
    /// A board from the map file's text, for tests.
    static std::optional<Board> parse(int mapId, std::string_view tmx);

    int mapId() const { return id; }
    int width() const { return columns; }
    int height() const { return rows; }
    int tileCount() const { return columns * rows; }
    bool contains(int tile) const { return tile >= 0 && tile < tileCount(); }
    const BoardSquare& square(int tile) const;
    bool road(int tile) const { return square(tile).kind != MapBlockType::NoRoad; }

    rules::TilePoint pointOf(int tile) const { return {tile % columns, tile / columns}; }
    int tileOf(rules::TilePoint point) const { return point.y * columns + point.x; }

    /// The building key of the lot or city on a tile (map id x 1000 + lot, or + 500 + city), or 0.
    int landKey(int tile) const;

    /// The tile of the city of a battle point, if the board has one.
    std::optional<int> cityOf(int battlePointId) const;
    /// Every tile of one kind, in tile order.
    std::vector<int> tilesOf(MapBlockType kind) const;

    /// Where a player first stands on this map, and facing which way.
    int startTile() const { return start; }
    rules::Facing startFacing() const { return startFacingValue; }

private:
    static std::optional<Board> fromMap(int mapId, const engine::TmxMap& map);

    int id = 0;
    int columns = 0;
    int rows = 0;
    std::vector<BoardSquare> squares;
    int start = 0;
    rules::Facing startFacingValue = rules::Facing::Right;
};

using rules::kFirstCityKey;
using rules::kLandKeysPerMap;

} // namespace practice
