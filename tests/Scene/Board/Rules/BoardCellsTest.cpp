/*
 * Checks how a parsed map becomes a list of cells, and the rules that find cells by key or look at
 * their neighbours. build() takes a drawn map through its XML text, the parser and the shape to
 * the cells, and the tests read a cell by its tile through at(). Problems are collected beside the
 * cells, so a test can check both what was reported and what was still built. Cells lie row by
 * row: the index is row x columns + column.
 */
#include "Scene/Board/Rules/BoardCells.h"

#include "Scene/Board/DrawnMap.h"
#include "engine/formats/Tmx.h"

#include <gtest/gtest.h>

using rules::MapBlockType;
using rules::outdata;
using rules::TilePoint;

namespace {

constexpr int kMapId = 3;

// The map stays beside the cells because the fixed buildings are read from it later, and the shape
// because it turns a tile into an index.
struct Built {
    engine::TmxMap map;
    rules::BoardShape shape;
    std::vector<outdata> cells;
    std::vector<rules::MapProblem> problems;

    // The checked access of the vector throws for a tile outside the cells; a negative index
    // becomes a huge size_t and is caught as well.
    const outdata& at(TilePoint tile) const { return cells.at(static_cast<size_t>(shape.indexOf(tile))); }
};

Built build(const DrawnMap& drawn) {
    Built built;
    built.map = *engine::parseTmx(drawn.text(), "maps_3.tmx");
    built.shape = rules::shapeOf(built.map);
    built.cells = rules::buildCells(built.map, built.problems);
    return built;
}

// Writes all four keys of a lot. A test that needs one missing has to list the properties by hand.
MapObject lot(int column, int row, int strid, int num, int tx, int ty) {
    return {column,
            row,
            {{"tx", std::to_string(tx)},
             {"ty", std::to_string(ty)},
             {"strid", std::to_string(strid)},
             {"num", std::to_string(num)}}};
}

MapObject city(int column, int row, int monster) {
    return {column, row, {{"monster", std::to_string(monster)}, {"direction", "1"}, {"cityid", "1000"}}};
}

} // namespace

TEST(BoardCells, ReadsTheSquaresAndNumbersTheLots) {
    DrawnMap drawn{{
        "2f24",
        "f..f",
        "4ff2",
    }};
    // The strids 7, 3 and 9 do not follow the cell order, so the lot numbers 1, 2 and 3 expected
    // below cannot come from them.
    drawn.squares = {lot(0, 0, 7, 11, 0, 1), lot(2, 0, 3, 12, 1, 1), lot(3, 2, 9, 0, 2, 1), city(3, 0, 105),
                     city(0, 2, 106)};
    const Built built = build(drawn);
    ASSERT_TRUE(built.problems.empty());
    ASSERT_EQ(built.cells.size(), 12u);
    // A missing walk tile is no road.
    EXPECT_EQ(built.at({1, 1}), (outdata{-1, 1, 0, 0, 0, 0}));
    // Lots are numbered in cell order whatever their "strid"; their land is drawn on tx + ty x width.
    EXPECT_EQ(built.at({0, 0}), (outdata{0, 2, 1, 4, 0, 11}));
    EXPECT_EQ(built.at({2, 0}).dataA, 2);
    EXPECT_EQ(built.at({3, 2}).dataA, 3);
    // Index 3 and kind 4, then the monster, the direction and the city id of the object.
    EXPECT_EQ(built.at({3, 0}), (outdata{3, 4, 105, 1, 0, 1000}));
    EXPECT_EQ(built.at({1, 0}).kind(), MapBlockType::Plain);

    // Keys name lots by number and cities by their place among the cities.
    EXPECT_EQ(rules::cellOfLandKey(built.cells, kMapId, 3002), 2u);
    // City keys start at map x 1000 + 501: 3501 is the city at (3, 0), index 3, and 3502 the one
    // at (0, 2), index 2 x 4 + 0 = 8.
    EXPECT_EQ(rules::cellOfLandKey(built.cells, kMapId, 3501), 3u);
    EXPECT_EQ(rules::cellOfLandKey(built.cells, kMapId, 3502), 8u);
    // With three lots and two cities, 3004 and 3503 are each one past the last; 2001 and 4001
    // belong to other maps.
    EXPECT_EQ(rules::cellOfLandKey(built.cells, kMapId, 3004), std::nullopt);
    EXPECT_EQ(rules::cellOfLandKey(built.cells, kMapId, 3503), std::nullopt);
    EXPECT_EQ(rules::cellOfLandKey(built.cells, kMapId, 2001), std::nullopt);
    EXPECT_EQ(rules::cellOfLandKey(built.cells, kMapId, 4001), std::nullopt);
}

TEST(BoardCells, AMissingKeyStopsTheSquareAndIsReported) {
    DrawnMap drawn{{"2d"}};
    // The first object lacks "num"; the second stands on a 'd', kind 13, and has nothing but its
    // monster.
    drawn.squares = {{0, 0, {{"tx", "1"}, {"ty", "0"}, {"strid", "4"}}}, {1, 0, {{"monster", "8"}}}};
    const Built built = build(drawn);
    ASSERT_EQ(built.problems.size(), 2u);
    EXPECT_EQ(built.problems[0].text, "MapBlockType=2---x=0,y=0");
    EXPECT_EQ(built.problems[1].text, "MapBlockType=13---x=1,y=0");
    // What was read before the missing key stays.
    EXPECT_EQ(built.at({0, 0}).dataB, 1);
    EXPECT_EQ(built.at({1, 0}).dataA, 8);
}

TEST(BoardCells, AMapWithoutAWalkLayerHasNoCells) {
    DrawnMap drawn{{"22"}};
    // The ground layer is still written, so the map has tiles and a size and lacks only the
    // squares.
    drawn.withWalk = false;
    const Built built = build(drawn);
    EXPECT_TRUE(built.cells.empty());
    ASSERT_EQ(built.problems.size(), 1u);
    EXPECT_EQ(built.problems[0].text, "map error");
}

TEST(BoardCells, TypedObjectsCountTheirTileByTheMapHeight) {
    // A map of 4 columns and 3 rows: tx 1, ty 2 gives 2 x 3 + 1.
    DrawnMap drawn{{"e...", "....", "...."}};
    // The map must not be square for this check: counting by the width would give 2 x 4 + 1 = 9
    // instead of 7.
    drawn.squares = {{0, 0, {{"tx", "1"}, {"ty", "2"}, {"type", "5"}}}};
    const Built built = build(drawn);
    EXPECT_EQ(built.at({0, 0}).dataB, 7);
    EXPECT_EQ(built.at({0, 0}).dataA, 5);
}

TEST(BoardCells, TheCityBuildingBelongsToTheFirstCityBesideIt) {
    DrawnMap drawn{{
        ".4.",
        "4.4",
        ".4.",
    }};
    drawn.buildings = {{1, 1, {{"buildType", "1"}, {"index", "0"}}}};
    // Not const, because linking the building below changes the cells in place.
    Built built = build(drawn);
    const auto fixed = rules::fixedBuildings(built.map);
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_EQ(fixed[0].tile, (TilePoint{1, 1}));
    // The object has no direction property, which is reported as -1.
    EXPECT_EQ(fixed[0].direction, -1);
    // Four cities touch the building. The left one gets 4, which matches the index of the
    // building's tile, 1 x 3 + 1. "First" is therefore not cell order, in which the city above, at
    // (1, 0), would come earlier.
    rules::linkCityBuilding(built.cells, built.shape, fixed[0].tile);
    EXPECT_EQ(built.at({0, 1}).dataB, 4);
    EXPECT_EQ(built.at({2, 1}).dataB, 0);
    EXPECT_EQ(built.at({1, 0}).dataB, 0);
}

TEST(BoardCells, MirrorsBuildingsAndFiguresByTheRoadAroundThem) {
    const Built built = build(DrawnMap{{
        "f.ff.",
        "2.f..",
        "..f.f",
        ".....",
    }});
    EXPECT_TRUE(rules::isBuildMirrored(built.cells, built.shape, {0, 0}));  // a lot below
    EXPECT_FALSE(rules::isBuildMirrored(built.cells, built.shape, {2, 0})); // a plain square below
    EXPECT_FALSE(rules::isBuildMirrored(built.cells, built.shape, {0, 3})); // the map's edge
    // A tile off the map gives a plain false.
    EXPECT_FALSE(rules::isBuildMirrored(built.cells, built.shape, {-1, 0}));

    EXPECT_TRUE(rules::isMonsterMirrored(built.cells, built.shape, {2, 0}));  // road to the right
    EXPECT_FALSE(rules::isMonsterMirrored(built.cells, built.shape, {3, 0})); // road to the left only
    EXPECT_TRUE(rules::isMonsterMirrored(built.cells, built.shape, {4, 3}));  // road above only
    EXPECT_FALSE(rules::isMonsterMirrored(built.cells, built.shape, {2, 1})); // road above and below
}
