// The packaged boards, read as the board reads them: each map's cities are its battle's points with the
// boss last (the arrival talk turns to the last city), and the typed objects name a picture beside them.

#include "Config/BattleInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Scene/Board/Rules/BoardCells.h"
#include "engine/formats/Tmx.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using rules::MapBlockType;
using rules::outdata;

namespace {

// The value that dataA must carry on each typed object square found in the road test.
constexpr int kShrine = 1;

// A packaged map together with what the rules make of it. The cells are indexed through
// shape.indexOf, so shape and cells must come from the same map.
struct Board {
    int mapId = 0;
    engine::TmxMap map;
    rules::BoardShape shape;
    std::vector<outdata> cells;
    std::vector<rules::MapProblem> problems;
};

// Walks the map table by index until a row is null. A map that fails to load is noted as a failure
// and skipped, so the remaining maps are still checked.
std::vector<Board> packagedBoards() {
    MapInfoManager::Instance()->Load(MapInfoManager::kPath);
    std::vector<Board> boards;
    for (int i = 0; const MapInfo* row = MapInfoManager::Instance()->FindMapInfoForIndex(i); ++i) {
        auto map = engine::loadTmx(fmt::format("client/map/maps_{}.tmx", row->id));
        if (!map) {
            ADD_FAILURE() << "map " << row->id << " is not packaged";
            continue;
        }
        // The map moves into the board here, so the shape and cells below are built from
        // board.map.
        Board board{row->id, std::move(*map)};
        board.shape = rules::shapeOf(board.map);
        // buildCells also takes board.problems, the list that the first test expects to be empty.
        board.cells = rules::buildCells(board.map, board.problems);
        boards.push_back(std::move(board));
    }
    return boards;
}

/// The battle points of the city squares, in the order of the map's "property" group.
std::vector<int> cityPoints(const Board& board) {
    std::vector<int> points;
    for (const engine::TmxObject& object : board.map.objectGroup("property")->objects) {
        const auto at = rules::objectTile(board.shape, object);
        // An object placed off the board gives an index that at() refuses with an exception.
        const outdata& cell = board.cells.at(static_cast<size_t>(board.shape.indexOf(at)));
        if (cell.kind() == MapBlockType::City)
            points.push_back(cell.dataA);
    }
    return points;
}

} // namespace

TEST(PackagedBoards, EachCarriesItsBattlesPointsWithTheBossCityLast) {
    auto* battles = BattleInfoManager::Instance();
    ASSERT_TRUE(battles->LoadBattleInfo(BattleInfoManager::kBattlePath));
    ASSERT_TRUE(battles->LoadBattlePointInfo(BattleInfoManager::kPointPath));
    const std::vector<Board> boards = packagedBoards();
    // Without this the loop below would pass with no board checked.
    ASSERT_FALSE(boards.empty());
    for (const Board& board : boards) {
        SCOPED_TRACE(fmt::format("map {}", board.mapId));
        EXPECT_TRUE(board.problems.empty());
        const BattleInfo* battle =
            battles->FindBattleInfo(MapInfoManager::Instance()->FindMapInfo(board.mapId)->battleId);
        ASSERT_NE(battle, nullptr);
        std::vector<int> points = cityPoints(board);
        ASSERT_FALSE(points.empty());
        // The last point is read before the sort below, which loses the map's order.
        const BattlePointInfo* last = battles->FindBattlePointInfo(static_cast<uint16_t>(points.back()));
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->kind, BattlePointInfo::kBossKind);
        std::ranges::sort(points);
        // A copy is sorted, so the loaded battle keeps its own order. Comparing two sorted lists
        // finds a missing, foreign or doubled point wherever it stands on the map.
        std::vector<int> wanted = battle->pointIds;
        std::ranges::sort(wanted);
        EXPECT_EQ(points, wanted);
    }
}

TEST(PackagedBoards, TypedObjectsStandWithTheirPictureOffTheRoad) {
    int objects = 0;
    for (const Board& board : packagedBoards()) {
        SCOPED_TRACE(fmt::format("map {}", board.mapId));
        const engine::TmxLayer* pictures = board.map.layer("build0");
        ASSERT_NE(pictures, nullptr);
        for (const outdata& cell : board.cells) {
            // Squares off the road and road squares of other kinds are passed over.
            if (!cell.isRoad() || cell.kind() != MapBlockType::TypedObject)
                continue;
            ++objects;
            EXPECT_EQ(cell.dataA, kShrine);
            // The drawing tile counts rows by the map's height; the boards are square.
            const rules::TilePoint drawn{cell.dataB % board.shape.rows, cell.dataB / board.shape.rows};
            // With 10 rows, dataB 23 gives x 3 and y 2. The tile must lie on the board before the
            // lines below index by it.
            ASSERT_TRUE(board.shape.contains(drawn));
            EXPECT_FALSE(board.cells.at(static_cast<size_t>(board.shape.indexOf(drawn))).isRoad());
            EXPECT_NE(pictures->gidAt(drawn.x, drawn.y), 0) << "nothing stands on tile " << cell.dataB;
            // The two distances add up to 1 for a neighbour along a row or column, to 2 for a
            // diagonal one and to 0 for the square itself. With 10 columns, tile 24 is (4, 2), one
            // step from (3, 2).
            const int dx = std::abs(drawn.x - cell.tileIndex % board.shape.columns);
            const int dy = std::abs(drawn.y - cell.tileIndex / board.shape.columns);
            EXPECT_EQ(dx + dy, 1) << "the picture stands beside its square";
        }
    }
    // Guards against a loop that met no typed object and so checked nothing.
    EXPECT_GE(objects, 2) << "the shrines of Reed Marsh and Crane Hills";
}
