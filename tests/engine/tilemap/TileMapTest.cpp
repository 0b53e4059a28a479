/*
 * Loads small isometric maps from a test pack and checks their geometry, their pixels and the
 * errors for bad files. The fixture paints a sheet with a red and a blue diamond and stores it
 * beside the map that names it. Tests compare computed positions with known numbers, then draw the
 * map and read the colour at the middle of a tile. Drawing has to come before centreOf, which
 * reads the canvas as it is at that moment.
 */
#include "engine/tilemap/TileMap.h"
#include "engine/render/Sprite.h"
#include "support/LogCapture.h"
#include "support/Pack.h"
#include "support/Pixels.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// The ground colour is neither black nor a tile's colour, so a cell without a tile can be told
// from one drawn wrongly.
constexpr Color kGrey{128, 128, 128};
constexpr float kTileWidth = 32, kTileHeight = 16;

/// Paints a diamond that fills a tile's box, with its left edge at `left`.
void diamond(Canvas& paper, float left, Color colour) {
    // Builds the diamond from strips one pixel high. Row 0 is 7.5 from the middle, so half is 16 *
    // (1 - 7.5 / 8) = 1 and the strip 2 wide; rows 7 and 8 are the widest with 30.
    for (int row = 0; row < static_cast<int>(kTileHeight); ++row) {
        const float fromMiddle = std::fabs(static_cast<float>(row) + 0.5f - kTileHeight / 2);
        const float half = kTileWidth / 2 * (1 - fromMiddle / (kTileHeight / 2));
        paper.fillRect(Affine::translation({left + kTileWidth / 2 - half, static_cast<float>(row)}),
                       {2 * half, 1}, colour);
    }
}

/// A 3 x 3 map: red tiles with a blue one in the middle and none at (2, 0).
constexpr const char* kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="isometric" width="3" height="3" tilewidth="32" tileheight="16">
 <tileset firstgid="1" name="ground" tilewidth="32" tileheight="16"><image source="tiles.png"/></tileset>
 <layer name="ground" width="3" height="3"><data encoding="csv">1,1,0,1,2,1,1,1,1</data></layer>
 <objectgroup name="property"><object x="128" y="256" width="128" height="128">
  <properties><property name="monster" value="12"/></properties></object></objectgroup>
</map>)";

struct TileMapTest : testing::Test {
    TestPack pack;
    std::unique_ptr<Canvas> canvas = Canvas::createSoftware({120, 80});
    DrawingOn drawing{*canvas};
    void SetUp() override {
        // The map gives its image as a bare file name, so the sheet goes into the map's own
        // folder. Numbering starts at 1: red is tile 1, blue tile 2.
        pack.painted("client/map/tiles.png", {64, 16}, [](Canvas& paper) {
            diamond(paper, 0, kRed);
            diamond(paper, kTileWidth, kBlue);
        });
        pack.file("client/map/maps_2.tmx", kMap);
        canvas->clear(kGrey);
    }
    Color centreOf(const TileMap& map, int column, int row) const {
        const Point centre = map.toWorldSpace(map.tileCenter(column, row));
        return Pixels(*canvas).at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    }
};

} // namespace

TEST_F(TileMapTest, AnIsometricMapDrawsItsTilesInPlace) {
    auto map = TileMap::create("client/map/maps_2.tmx");
    ASSERT_TRUE(map);
    // Columns and rows both run diagonally: (3 + 3) half tiles give 6 * 16 = 96 across and 6 * 8 =
    // 48 up.
    EXPECT_EQ(map->contentSize(), (Size{96, 48}));
    ASSERT_EQ(map->layers().size(), 1u);
    TileLayer& ground = *map->layer("ground");
    // Positions are the lower left corners of the tiles' boxes. Cell (0, 0) is at the top, and two
    // rows on is two half tiles to the left and two down: (32 - 32, 32 - 16).
    EXPECT_EQ(ground.positionAt(0, 0), (Point{32, 32}));
    EXPECT_EQ(ground.positionAt(0, 2), (Point{0, 16}));
    EXPECT_EQ(map->objectGroup("property")->objects[0].number("monster"), 12);
    // Partly off the canvas: what is in view is drawn.
    map->setPosition(40, 16);
    map->visit(*canvas, Affine::identity());

    EXPECT_THAT(centreOf(*map, 0, 0), Near(kRed));
    EXPECT_THAT(centreOf(*map, 1, 1), Near(kBlue));
    EXPECT_THAT(centreOf(*map, 2, 0), Near(kGrey));
    EXPECT_THAT(centreOf(*map, 2, 2), Near(kRed));
    EXPECT_THAT(centreOf(*map, 0, 2), Near(kRed));

    int column = -1, row = -1;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) {
            // The point is 14 to the right of the centre, where the diamond reaches 16, so it
            // tests a spot near the corner. The empty cell (2, 0) is found too, as the lookup goes
            // by the grid.
            EXPECT_TRUE(map->tileAt(map->tileCenter(c, r) + Point{kTileWidth / 2 - 2, 0}, column, row));
            EXPECT_EQ(column, c);
            EXPECT_EQ(row, r);
        }
    // Inside the map's bounding box, but in the corner that the big diamond leaves free.
    EXPECT_FALSE(map->tileAt({1, 1}, column, row));
}

TEST_F(TileMapTest, AFetchedTileStandsInForTheTile) {
    auto map = TileMap::create("client/map/maps_2.tmx");
    TileLayer& ground = *map->layer("ground");
    EXPECT_FALSE(ground.tileAt(2, 0));
    Sprite* middle = ground.tileAt(1, 1);
    ASSERT_TRUE(middle);
    // Fetching again gives the same sprite, so changes made to it are not lost.
    EXPECT_EQ(ground.tileAt(1, 1), middle);
    EXPECT_EQ(middle->position(), ground.positionAt(1, 1));
    EXPECT_EQ(middle->textureRect(), (Rect{{32, 0}, {32, 16}}));
    // A colour multiplies the texture; this one takes away red alone, so the blue tile still looks
    // blue.
    middle->setColor({0, 255, 255});
    ground.tileAt(0, 0)->setVisible(false);
    // Taking the sprite away empties the cell itself, unlike hiding it, which only leaves it
    // undrawn.
    ground.tileAt(1, 0)->removeFromParent();
    EXPECT_EQ(ground.gidAt(1, 0), 0);
    EXPECT_FALSE(ground.tileAt(1, 0));
    map->visit(*canvas, Affine::identity());

    EXPECT_THAT(centreOf(*map, 1, 1), Near(kBlue));
    EXPECT_THAT(centreOf(*map, 0, 0), Near(kGrey));
    EXPECT_THAT(centreOf(*map, 1, 0), Near(kGrey));
    EXPECT_THAT(centreOf(*map, 2, 1), Near(kRed));
}

TEST_F(TileMapTest, AMissingOrDamagedMapIsAnErrorThatNamesTheFile) {
    // Cut off before the closing tags, so the file exists but cannot be parsed. The second name in
    // the loop is never put into the pack.
    pack.file("client/map/maps_3.tmx", std::string(kMap).substr(0, 300));
    for (const char* name : {"client/map/maps_3.tmx", "client/map/maps_4.tmx"}) {
        // Made anew for each name, so a message left by the first file cannot satisfy the check
        // for the second.
        LogCapture log;
        EXPECT_FALSE(TileMap::create(name));
        EXPECT_THAT(log.text, HasSubstr(name));
    }
}
