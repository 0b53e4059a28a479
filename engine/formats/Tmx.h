#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TmxTileSet {
    int firstGid = 1;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    std::string image; ///< Its packaged name.
};

struct TmxLayer {
    std::string name;
    int columns = 0;
    int rows = 0;
    bool visible = true;
    std::vector<int> gids; ///< Row by row; 0 where there is no tile.

    /// 0 outside the layer too.
    int gidAt(int column, int row) const;
};

struct TmxObject {
    /// In pixels, with y counted from the bottom of the map to the bottom of the object.
    int x = 0;
    int y = 0;
    std::map<std::string, std::string, std::less<>> properties;

    /// The number that a property begins with (0 for none); empty when the property is absent.
    std::optional<int> number(std::string_view key) const;
};

struct TmxObjectGroup {
    std::string name;
    std::vector<TmxObject> objects;
};

/// The contents of an isometric tiled map file.
struct TmxMap {
    int columns = 0;
    int rows = 0;
    Size tileSize;
    std::vector<TmxTileSet> tileSets;
    std::vector<TmxLayer> layers;
    std::vector<TmxObjectGroup> objectGroups;

    const TmxLayer* layer(std::string_view name) const;
    const TmxObjectGroup* objectGroup(std::string_view name) const;
    const TmxTileSet* tileSetOf(int gid) const;
    /// The set of the layer's first tile.
    const TmxTileSet* tileSetOf(const TmxLayer& layer) const;
};

/// A damaged map logs an error that names the file, and gives nothing.
std::optional<TmxMap> parseTmx(std::string_view xml, std::string_view fileName);
std::optional<TmxMap> loadTmx(std::string_view packagedName);

} // namespace engine
