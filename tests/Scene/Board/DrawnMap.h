/*
 * Turns rows of characters into the XML of an isometric tile map, so that a test can hand the text
 * to a TMX parser. The walk grid sets the size of the map and is also the source of the "ground"
 * layer, so even a map without a walk layer takes its size from it. text() puts the layers and
 * object groups together from the fields as they are at the time of the call, and a test may
 * change them up to then.
 */
#pragma once

// A board map drawn as text for tests: one character per tile of the walk layer ('.' no tile, a hex digit
// or a letter the square kind: '1'-'9' kinds 1-9, 'a'-'g' kinds 10-16), optional scenery, and objects.

#include <fmt/format.h>

#include <string>
#include <vector>

struct MapObject {
    int column = 0;
    int row = 0;
    std::vector<std::pair<std::string, std::string>> properties;
};

struct DrawnMap {
    std::vector<std::string> walk;
    std::vector<std::string> scenery; // '#' a scenery tile; empty: no "build0" layer
    std::vector<MapObject> squares;   // the "property" group
    std::vector<MapObject> buildings; // the "buildproperty" group
    int tileWidth = 256;
    int tileHeight = 128;
    bool withWalk = true;

    // The width is that of the first row alone. There must be at least one row, and all rows need
    // the same length, or the number of cells would not match the declared size.
    int columns() const { return static_cast<int>(walk.front().size()); }
    int rows() const { return static_cast<int>(walk.size()); }

    std::string text() const {
        std::string layers;
        if (withWalk)
            layers += layer("walk", walk, [](char c) { return kindOf(c); });
        // The grid gives only the number of cells here: a '.' gets a ground tile too.
        layers += layer("ground", walk, [](char) { return kGroundGid; });
        if (!scenery.empty())
            layers += layer("build0", scenery, [](char c) { return c == '#' ? kSceneryGid : 0; });
        return fmt::format(
            R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="isometric" width="{0}" height="{1}" tilewidth="{2}" tileheight="{3}">
 <tileset firstgid="1" name="walk" tilewidth="{2}" tileheight="{3}"><image source="walk.png" width="{4}" height="{3}"/></tileset>
 <tileset firstgid="{5}" name="ground" tilewidth="{2}" tileheight="{3}"><image source="ground.png" width="{2}" height="{3}"/></tileset>
 <tileset firstgid="{6}" name="scenery" tilewidth="{2}" tileheight="{7}"><image source="scenery.png" width="{2}" height="{7}"/></tileset>
{8}{9}{10}</map>)",
            columns(), rows(), tileWidth, tileHeight, tileWidth * kKinds, kGroundGid, kSceneryGid,
            2 * tileHeight, layers, group("property", squares), group("buildproperty", buildings));
    }

    // The walk tileset holds gids 1 to 16, one for each kind, so the ground tile follows at 17 and
    // the scenery tile at 18. Raising kKinds means moving both, or the gid ranges overlap.
    static constexpr int kKinds = 16;
    static constexpr int kGroundGid = 17;
    static constexpr int kSceneryGid = 18;

private:
    // The walk tileset starts at gid 1, so the gid equals the kind: 'd' gives 3 + 10 = 13. Gid 0
    // is an empty cell in TMX. Whatever is neither '.' nor '1'-'9' is taken for a letter.
    static int kindOf(char c) {
        if (c == '.')
            return 0;
        if (c >= '1' && c <= '9')
            return c - '0';
        return c - 'a' + 10;
    }

    template <class Gid>
    std::string layer(const char* name, const std::vector<std::string>& grid, Gid gid) const {
        std::string data;
        for (const std::string& line : grid)
            for (char c : line) {
                // The comma goes before each value but the first, across row ends as well: the
                // rows "2f" and "4." become 2,15,4,0.
                if (!data.empty())
                    data += ',';
                data += std::to_string(gid(c));
            }
        return fmt::format(
            " <layer name=\"{}\" width=\"{}\" height=\"{}\"><data encoding=\"csv\">{}</data></layer>\n", name,
            columns(), rows(), data);
    }

    std::string group(const char* name, const std::vector<MapObject>& objects) const {
        // An empty list leaves the whole group out of the map instead of writing an empty one.
        if (objects.empty())
            return {};
        std::string text = fmt::format(" <objectgroup name=\"{}\">\n", name);
        for (const MapObject& object : objects) {
            // Objects of an isometric map measure both ways in tile heights, y from the top.
            text += fmt::format("  <object x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"><properties>",
                                object.column * tileHeight, object.row * tileHeight, tileHeight, tileHeight);
            for (const auto& [key, value] : object.properties)
                text += fmt::format("<property name=\"{}\" value=\"{}\"/>", key, value);
            text += "</properties></object>\n";
        }
        return text + " </objectgroup>\n";
    }
};
