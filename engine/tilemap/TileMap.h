#pragma once

#include "engine/formats/Tmx.h"
#include "engine/scene/Node.h"

#include <map>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;
class Texture;

/// One tile layer of an isometric map. It draws only the tiles in view. Any tile can be fetched as a
/// sprite of its own, which then stands in for the tile (moved, tinted, hidden, removed: a tile whose
/// sprite has left the layer is gone).
class TileLayer : public Factory<TileLayer, Node> {
public:
    bool init(const TmxMap& map, const TmxLayer& layer);

    const std::string& layerName() const { return source.name; }
    int columns() const { return source.columns; }
    int rows() const { return source.rows; }
    /// 0 where there is no tile, also outside the layer.
    int gidAt(int column, int row) const;
    /// The tile as a sprite, made on first use and kept as a child of the layer; null where there is none.
    Sprite* tileAt(int column, int row);
    /// The lower left corner of a tile's picture in the layer's space.
    Point positionAt(int column, int row) const;
    /// The texture of the tile set of the layer's first tile.
    Texture* texture() const;

    void draw(Canvas& canvas, const Affine& nodeToWorld) override;

private:
    struct TileSet {
        TmxTileSet set;
        Ref<Texture> texture;
        int columns = 1; ///< Tiles a row in its picture.
    };
    const TileSet* tileSetOf(int gid) const;
    /// In the texture's pixels, y down.
    Rect sourceOf(const TileSet& set, int gid) const;
    /// Whether the tile's fetched sprite has left the layer, taking the tile with it.
    bool isGone(int index) const;
    /// Forgets such a sprite, and the tile.
    void dropGone(int index);
    bool inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < source.columns && row < source.rows;
    }

    TmxLayer source;
    Size tileSize;
    std::vector<TileSet> tileSets;
    std::map<int, Weak<Sprite>> fetched;
};

/// An isometric map from a packaged TMX file: its tile layers as children (depth = their order), and
/// its object groups kept as data.
class TileMap : public Factory<TileMap, Node> {
public:
    /// False, with an error that names the file, for a missing or damaged map.
    bool init(std::string_view packagedName);

    const TmxMap& data() const { return tmx; }
    int columns() const { return tmx.columns; }
    int rows() const { return tmx.rows; }
    Size tileSize() const { return tmx.tileSize; }
    /// The layers still in the map, by name and in their order.
    TileLayer* layer(std::string_view name) const;
    std::vector<TileLayer*> layers() const;
    const TmxObjectGroup* objectGroup(std::string_view name) const { return tmx.objectGroup(name); }
    /// The centre of a tile's diamond, in the map's space.
    Point tileCenter(int column, int row) const;
    /// The tile under a point of the map's space; false outside the map.
    bool tileAt(Point point, int& column, int& row) const;

private:
    TmxMap tmx;
};

} // namespace engine
