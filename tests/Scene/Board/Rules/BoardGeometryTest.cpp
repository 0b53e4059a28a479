#include "Scene/Board/Rules/BoardGeometry.h"

#include <gtest/gtest.h>

using engine::Point;
using engine::Size;
using rules::BoardShape;
using rules::TilePoint;

namespace {

constexpr float kZoom = 0.7f;
const BoardShape kMap{15, 15, 256, 128};
const BoardShape kLarge{32, 32, 256, 128};

Point diamondCentre(const BoardShape& shape, TilePoint tile) {
    return rules::tileCorner(shape, tile) + Point{shape.tileWidth / 2, shape.tileHeight / 2};
}

} // namespace

TEST(BoardGeometry, PlacesTilesAndPawns) {
    EXPECT_EQ(rules::tileCorner(kMap, {0, 0}), (Point{1792, 1792}));
    EXPECT_EQ(rules::tileCorner(kMap, {1, 0}), (Point{1920, 1728}));
    EXPECT_EQ(rules::tileCorner(kMap, {0, 1}), (Point{1664, 1728}));
    EXPECT_EQ(rules::tileCorner(kMap, {14, 14}), (Point{1792, 0}));
    // The feet stand 10 below the centre; the end-of-walk placement has no such offset.
    EXPECT_EQ(rules::pawnStand(kMap, {0, 0}), (Point{1920, 1846}));
    EXPECT_EQ(rules::pawnCentre(kMap, {0, 0}), (Point{1920, 1856}));
}

TEST(BoardGeometry, FindsTheTileUnderEveryPointOfItsDiamond) {
    rules::TileFinder finder;
    for (int row = 0; row < kMap.rows; ++row)
        for (int column = 0; column < kMap.columns; ++column) {
            const TilePoint tile{column, row};
            const Point centre = diamondCentre(kMap, tile);
            // The centre and points near each of the four corners of the diamond.
            for (const Point offset :
                 {Point{0, 0}, Point{-120, 0}, Point{120, 0}, Point{0, 56}, Point{0, -56}})
                ASSERT_EQ(finder.find(kMap, centre + offset), tile)
                    << column << "," << row << " offset " << offset.x << "," << offset.y;
        }
}

TEST(BoardGeometry, KeepsTheLastValidColumnAndRowOutsideTheMap) {
    rules::TileFinder finder;
    ASSERT_EQ(finder.find(kMap, diamondCentre(kMap, {3, 9})), (TilePoint{3, 9}));
    EXPECT_EQ(finder.find(kMap, {-5000, -5000}), (TilePoint{3, 9}));
    // Up and right of tile (14, 0) the row goes past the map and the column stays on it.
    EXPECT_EQ(finder.find(kMap, diamondCentre(kMap, {14, 0}) + Point{640, 320}), (TilePoint{14, 9}));
}

TEST(BoardGeometry, TellsTheInsideOfADiamond) {
    const Point corner = rules::tileCorner(kMap, {4, 4});
    EXPECT_TRUE(rules::isInDiamond(kMap, corner + Point{128, 64}, corner));
    EXPECT_TRUE(rules::isInDiamond(kMap, corner + Point{2, 64}, corner));
    EXPECT_TRUE(rules::isInDiamond(kMap, corner + Point{128, 127}, corner));
    EXPECT_FALSE(rules::isInDiamond(kMap, corner + Point{10, 10}, corner)); // the bounding box's corner
    EXPECT_FALSE(rules::isInDiamond(kMap, corner + Point{250, 120}, corner));
    EXPECT_FALSE(rules::isInDiamond(kMap, corner + Point{128, -1}, corner));
    EXPECT_FALSE(rules::isInDiamond(kMap, corner + Point{257, 64}, corner));
}

TEST(BoardGeometry, ClampsTheCameraToTheMap) {
    const Size window{800, 480};
    const Size content{3840, 1920};
    const Point margin{0, 0};
    EXPECT_EQ(rules::clampCamera({50, 70}, window, content, kZoom, margin), (Point{0, 0}));
    const Point lowest = rules::clampCamera({-99999, -99999}, window, content, kZoom, margin);
    EXPECT_FLOAT_EQ(lowest.x, 800 - 3840 * kZoom);
    EXPECT_FLOAT_EQ(lowest.y, 480 - 1920 * kZoom);
    EXPECT_EQ(rules::clampCamera({-300, -200}, window, content, kZoom, margin), (Point{-300, -200}));
}

TEST(BoardGeometry, SizesTheWindowForTheScreen) {
    EXPECT_EQ(rules::viewRange({800, 480}, kZoom), 6);
    EXPECT_EQ(rules::viewRange({800, 600}, kZoom), 7);
    const rules::TileWindow window = rules::tileWindow(kMap, {2, 13}, 4);
    EXPECT_EQ(window, (rules::TileWindow{0, 8, 7, 15}));
}

// While the map is dragged anywhere, every tile that shows on the screen lies in the window of tiles kept
// on show, including the tall scenery whose tile lies below the screen's edge.
TEST(BoardGeometry, TheWindowCoversTheScreenWhereverTheCameraIs) {
    for (const Size screen : {Size{800, 480}, Size{800, 600}, Size{800, 360}}) {
        const int range = rules::viewRange(screen, kZoom);
        const Size content{kLarge.columns * kLarge.tileWidth, kLarge.contentHeight()};
        for (float x = 0; x > screen.width - content.width * kZoom; x -= 97)
            for (float y = 0; y > screen.height - content.height * kZoom; y -= 59) {
                const Point camera = rules::clampCamera({x, y}, screen, content, kZoom, {0, 0});
                rules::TileFinder finder;
                const TilePoint centre =
                    finder.centre(kLarge, rules::screenToMap(screen.center(), camera, kZoom));
                const rules::TileWindow window = rules::tileWindow(kLarge, centre, range);
                for (int row = 0; row < kLarge.rows; ++row)
                    for (int column = 0; column < kLarge.columns; ++column) {
                        const Point corner = camera + rules::tileCorner(kLarge, {column, row}) * kZoom;
                        // Scenery stands two tiles high on its tile.
                        const engine::Rect onScreen{corner,
                                                    Size{kLarge.tileWidth, 2 * kLarge.tileHeight} * kZoom};
                        if (onScreen.overlaps({{0, 0}, screen})) {
                            ASSERT_TRUE(window.contains({column, row}))
                                << "tile " << column << "," << row << " camera " << camera.x << ","
                                << camera.y << " screen " << screen.width << "x" << screen.height;
                        }
                    }
            }
    }
}

// Lower on the screen is in front: a pawn is in front of what stands on its own diagonal and behind, and
// behind what stands on the diagonal in front of it, all along its walk.
TEST(BoardGeometry, SortsPawnsAmongWhatStandsOnTheTiles) {
    for (int row = 1; row < kMap.rows - 1; ++row)
        for (int column = 1; column < kMap.columns - 1; ++column) {
            const TilePoint here{column, row};
            const int pawn = rules::pawnOrder(kMap, rules::pawnStand(kMap, here).y);
            EXPECT_GT(pawn, rules::standingOrder(here));
            EXPECT_GT(pawn, rules::standingOrder({column - 1, row}));
            EXPECT_GT(pawn, rules::standingOrder({column + 1, row - 1}));
            EXPECT_LT(pawn, rules::standingOrder({column + 1, row}));
            EXPECT_LT(pawn, rules::standingOrder({column, row + 1}));
            EXPECT_GT(pawn, rules::kGroundOrder);
        }
}
