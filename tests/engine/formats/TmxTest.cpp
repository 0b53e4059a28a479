/*
 * Parses small tile maps from text and checks the layers, tile sets and objects that come out,
 * then a list of damaged maps that must be refused. mapText supplies a valid map of 2 x 2 cells
 * with two tile sets, so a case differs from a good map only in the parts it passes in. A refusal
 * is an empty result plus a log text that names the file.
 */
#include "engine/formats/Tmx.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The data tag is left open on purpose: the caller's text starts with its attributes and the
// closing bracket, which lets one template serve all encodings. The extra text lands after the
// layer, at the level of the map's own children.
std::string mapText(std::string_view data, std::string_view extra = "") {
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="isometric" width="2" height="2" tilewidth="256" tileheight="128">
 <tileset firstgid="1" name="walk" tilewidth="256" tileheight="128"><image source="walk.png"/></tileset>
 <tileset firstgid="17" name="scenery" tilewidth="256" tileheight="256"><image source="../art/scenery.png"/></tileset>
 <layer name="walk" width="2" height="2"><data {}</data></layer>
 {}
</map>)",
                       data, extra);
}

} // namespace

TEST(Tmx, ReadsLayersInEveryEncodingAndObjectsCountedFromTheBottom) {
    // Five spellings of the same four cells, 1, 2, 0, 3. The line break inside the csv and the
    // tile element without a gid, which counts as 0, are part of the test.
    const char* encodings[] = {
        R"(encoding="csv">1,2,
0,3)",
        R"(encoding="base64" compression="zlib">eNpjZGBgYGKAAGYGhgYAAMQAhw==)",
        R"(encoding="base64" compression="gzip">H4sIAGIIM2sC/2NkYGBgYoAAZgaGBgCVaOVREAAAAA==)",
        R"(encoding="base64">AQAAAAIAAAAAAAAAAwAAgA==)",
        R"(><tile gid="1"/><tile gid="2"/><tile/><tile gid="3"/>)",
    };
    for (const char* data : encodings) {
        const auto map = parseTmx(mapText(data), "client/map/maps_2.tmx");
        ASSERT_TRUE(map) << data;
        ASSERT_EQ(map->layers.size(), 1u);
        EXPECT_THAT(map->layers[0].gids, ElementsAre(1, 2, 0, 3)) << data;
    }

    const auto map = parseTmx(mapText(encodings[0], R"(<objectgroup name="property">
  <object x="128" y="0" width="128" height="128"><properties>
   <property name="tx" value="7"/><property name="strid" value=" 12abc"/><property name="name" value="town"/>
  </properties></object></objectgroup>)"),
                              "client/map/maps_2.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->columns, 2);
    EXPECT_EQ(map->tileSize, (Size{256, 128}));
    EXPECT_EQ(map->tileSets[0].image, "client/map/walk.png");
    // The picture's path starts from the map's folder, and the two dots are resolved: client/map/
    // with ../art/scenery.png gives client/art/scenery.png.
    EXPECT_EQ(map->tileSets[1].image, "client/art/scenery.png");
    const TmxLayer& walk = *map->layer("walk");
    // Column 1 of row 1 is the last of the four cells. A cell outside the layer reads as 0, the
    // same as an empty one.
    EXPECT_EQ(walk.gidAt(1, 1), 3);
    EXPECT_EQ(walk.gidAt(2, 0), 0);
    EXPECT_EQ(walk.gidAt(-1, 0), 0);
    // A tile set reaches up to the id before the next set's first: 16 still belongs to the set
    // from 1, and 17 opens the second.
    EXPECT_EQ(map->tileSetOf(16)->firstGid, 1);
    EXPECT_EQ(map->tileSetOf(17)->firstGid, 17);
    EXPECT_EQ(map->tileSetOf(walk), &map->tileSets[0]);
    EXPECT_FALSE(map->layer("build0"));

    const TmxObject& object = map->objectGroup("property")->objects.at(0);
    EXPECT_EQ(object.x, 128);
    // Objects are turned to count from the bottom: the map is 2 * 128 = 256 high, and taking off
    // the object's y of 0 and its height of 128 leaves 128 for its lower edge.
    EXPECT_EQ(object.y, 2 * 128 - 0 - 128);
    EXPECT_EQ(object.number("tx"), 7);
    // Numbers are read leniently here: the leading blank is skipped and reading stops at the first
    // letter, so " 12abc" is 12 and "town" is 0. Only a property that is absent gives nullopt.
    EXPECT_EQ(object.number("strid"), 12);
    EXPECT_EQ(object.number("name"), 0);
    EXPECT_EQ(object.number("ty"), std::nullopt);
}

TEST(Tmx, ADamagedMapIsAnErrorThatNamesTheFile) {
    // Sizes must be positive and their product bounded: 100000 x 100000 would be ten thousand
    // million cells. A layer of 2 x 2 needs exactly four ids, so three and five both fail.
    const std::string cases[] = {
        "",
        "<map",
        "<nomap/>",
        R"(<map width="2" height="-2" tilewidth="256" tileheight="128"/>)",
        R"(<map width="100000" height="100000" tilewidth="256" tileheight="128"/>)",
        mapText(R"(encoding="csv">1,2,0)"),
        mapText(R"(encoding="csv">1,2,0,3,4)"),
        mapText(R"(encoding="csv">1,x,0,3)"),
        mapText(R"(encoding="base64" compression="zlib">eNpjZGBgYGKAAAAAKAAE)"),
        mapText(R"(encoding="base64" compression="zlib">AAAAAAAAAAAAAAAAAAAAAA==)"),
        mapText(R"(encoding="base64" compression="zstd">AQAAAAIAAAAAAAAAAwAAgA==)"),
        mapText(R"(encoding="base64">AQAA*AIAAAAAAAAAAwAAgA==)"),
        mapText(R"(encoding="base64">AQAAAAIAAAAAAAAA)"),
        mapText(R"(encoding="csv">1,2,0,3)", R"(<tileset firstgid="30" tilewidth="1" tileheight="1"/>)"),
        mapText(R"(encoding="csv">1,2,0,3)", R"(<tileset firstgid="30" source="other.tsx"/>)"),
        mapText(R"(encoding="csv">1,2,0,3)", R"(<layer name="b" width="3" height="2"/>)"),
        // Coordinates that no whole pixel holds.
        mapText(R"(encoding="csv">1,2,0,3)",
                R"(<objectgroup name="p"><object x="1e30" y="0"/></objectgroup>)"),
        mapText(R"(encoding="csv">1,2,0,3)",
                R"(<objectgroup name="p"><object x="0" y="-inf"/></objectgroup>)"),
        mapText(R"(encoding="csv">1,2,0,3)",
                R"(<objectgroup name="p"><object x="nan" y="0"/></objectgroup>)"),
    };
    for (const std::string& text : cases) {
        // A new capture for each case, so that a message from an earlier one cannot satisfy the
        // check.
        LogCapture log;
        EXPECT_FALSE(parseTmx(text, "maps_9.tmx")) << text;
        EXPECT_THAT(log.text, HasSubstr("maps_9.tmx")) << text;
    }
}
