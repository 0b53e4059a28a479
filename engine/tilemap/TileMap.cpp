/*
 * Shows an isometric TMX map as a node with one child layer per map layer, all placed by the same
 * diamond geometry. A layer draws its tiles straight from their gids, limited to the part of the
 * map in view. Asking it for a tile turns that tile into a sprite child, and from then on the
 * sprite stands for the tile: removing it from the layer removes the tile. gidAt, tileAt and draw
 * therefore check the record of fetched tiles as well as the gids.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Color tintOf(const Node& node) {
    const Color tint = node.color();
    return {tint.r, tint.g, tint.b, node.opacity()};
}

/// Isometric geometry of a map of `columns` x `rows` tiles: tile (x, y) has its diamond's lower left bound
/// at (w/2 (x + rows - 1 - y), height - h - (x + y) h/2).
struct Diamonds {
    Size tile;
    int columns = 0, rows = 0;

    Size contentSize() const {
        const float sum = static_cast<float>(columns + rows);
        return {sum * tile.width / 2, sum * tile.height / 2};
    }
    // For 10 x 10 tiles of 64 x 32 the map is 640 x 320; tile (0, 0) has its corner at (288, 288),
    // at the top, and tile (9, 9) at (288, 0).
    Point corner(int column, int row) const {
        return {tile.width / 2 * static_cast<float>(column + rows - 1 - row),
                contentSize().height - tile.height - static_cast<float>(column + row) * tile.height / 2};
    }
    /// The tile whose diamond holds a point, in fractions: the diamonds are the unit squares round whole
    /// values.
    std::pair<float, float> tileOf(Point point) const {
        // At a tile's centre, across is column minus row and down is column plus row, so half
        // their sum and half their difference give the tile. In a 10 x 10 map of 64 x 32 tiles,
        // (352, 288) gives across 1 and down 1, which is tile (1, 0).
        const float across = point.x / (tile.width / 2) - static_cast<float>(rows);
        const float down = (contentSize().height - tile.height / 2 - point.y) / (tile.height / 2);
        return {(across + down) / 2, (down - across) / 2};
    }
};

Diamonds diamondsOf(const TmxMap& map) {
    return {map.tileSize, map.columns, map.rows};
}

} // namespace

// --- TileLayer ---------------------------------------------------------------------------------------------

bool TileLayer::init(const TmxMap& map, const TmxLayer& layer) {
    source = layer;
    tileSize = map.tileSize;
    for (const TmxTileSet& set : map.tileSets) {
        TileSet loaded{set, TextureCache::shared().load(set.image), 1};
        // A set whose picture does not load is still kept, so its gids find it and draw nothing
        // instead of falling to the set before.
        if (loaded.texture) {
            // The last column has no spacing after it, hence the one added: a picture 264 wide
            // with margin 1, spacing 2 and tiles of 64 gives 264 / 66 = 4 columns. At least 1 is
            // needed, because sourceOf divides by it.
            const float step = set.tileSize.width + static_cast<float>(set.spacing);
            const float room = loaded.texture->size().width - 2 * static_cast<float>(set.margin) +
                               static_cast<float>(set.spacing);
            loaded.columns = std::max(1, static_cast<int>(room / step));
        }
        tileSets.push_back(std::move(loaded));
    }
    setContentSize(Diamonds{tileSize, source.columns, source.rows}.contentSize());
    return true;
}

// The last match wins, so the sets must stand in rising order of firstGid: with sets from 1 and
// 101, gid 100 belongs to the first and 101 to the second.
const TileLayer::TileSet* TileLayer::tileSetOf(int gid) const {
    const TileSet* owner = nullptr;
    for (const TileSet& set : tileSets)
        if (gid > 0 && set.set.firstGid <= gid)
            owner = &set;
    return owner;
}

Rect TileLayer::sourceOf(const TileSet& set, int gid) const {
    const int local = gid - set.set.firstGid;
    const float scale = set.texture ? set.texture->scale() : 1;
    const Size tile = set.set.tileSize;
    const float margin = static_cast<float>(set.set.margin), spacing = static_cast<float>(set.set.spacing);
    const Point origin{margin + static_cast<float>(local % set.columns) * (tile.width + spacing),
                       margin + static_cast<float>(local / set.columns) * (tile.height + spacing)};
    return {origin * scale, tile * scale};
}

// True only for a tile once fetched whose sprite has died or no longer has this layer as parent.
bool TileLayer::isGone(int index) const {
    auto found = fetched.find(index);
    if (found == fetched.end())
        return false;
    auto sprite = found->second.lock();
    return !sprite || sprite->parent() != this;
}

void TileLayer::dropGone(int index) {
    if (!isGone(index))
        return;
    fetched.erase(index);
    // Without this the layer would draw the tile itself again once its record is erased.
    source.gids[static_cast<size_t>(index)] = 0;
}

int TileLayer::gidAt(int column, int row) const {
    if (!inside(column, row) || isGone(row * source.columns + column))
        return 0;
    return source.gidAt(column, row);
}

Sprite* TileLayer::tileAt(int column, int row) {
    if (!inside(column, row))
        return nullptr;
    const int index = row * source.columns + column;
    // After this a record that remains has a living sprite in this layer, so the lock below cannot
    // give null.
    dropGone(index);
    if (auto found = fetched.find(index); found != fetched.end())
        return found->second.lock().get();
    const int gid = source.gidAt(column, row);
    const TileSet* set = tileSetOf(gid);
    if (!set || !set->texture)
        return nullptr;
    const Rect pixels = sourceOf(*set, gid);
    auto sprite = Sprite::create(std::make_shared<SpriteFrame>(
        SpriteFrame{"", set->texture, pixels, pixels.size * (1 / set->texture->scale())}));
    sprite->setAnchor(anchors::kBottomLeft);
    sprite->setPosition(positionAt(column, row));
    // Fetched tiles keep the map's order among themselves.
    addChild(sprite, index);
    // draw skips the tile from now on, as the sprite draws it. The record does not own the sprite,
    // so its removal can be noticed.
    fetched[index] = sprite;
    return sprite.get();
}

Point TileLayer::positionAt(int column, int row) const {
    return Diamonds{tileSize, source.columns, source.rows}.corner(column, row);
}

Texture* TileLayer::texture() const {
    const auto first = std::find_if(source.gids.begin(), source.gids.end(), [](int gid) { return gid > 0; });
    const TileSet* set = first == source.gids.end() ? nullptr : tileSetOf(*first);
    return set ? set->texture.get() : nullptr;
}

void TileLayer::draw(Canvas& canvas, const Affine& nodeToWorld) {
    if (source.gids.empty())
        return;
    // Tiles may stand taller than the map's rows: look that much further down for them.
    float tallest = tileSize.height;
    for (const TileSet& set : tileSets)
        tallest = std::max(tallest, set.set.tileSize.height);
    const Rect view = nodeToWorld.inverse().apply(canvas.visibleArea());
    const Diamonds diamonds{tileSize, source.columns, source.rows};
    // Rows and columns are linear in the position, so their extremes over the view lie at its four
    // corners.
    const Point corners[] = {{view.left(), view.top()},
                             {view.right(), view.top()},
                             {view.left(), view.bottom() - tallest},
                             {view.right(), view.bottom() - tallest}};
    float firstColumn = static_cast<float>(source.columns), lastColumn = -1;
    float firstRow = static_cast<float>(source.rows), lastRow = -1;
    for (const Point& corner : corners) {
        const auto [column, row] = diamonds.tileOf(corner);
        firstColumn = std::min(firstColumn, column);
        lastColumn = std::max(lastColumn, column);
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
    }
    // One tile of margin on each side, cut to the map. The range still covers more than the view,
    // whose edges run across the diamonds, hence the test of each tile.
    const int columnFrom = std::max(0, static_cast<int>(std::floor(firstColumn)) - 1);
    const int columnTo = std::min(source.columns - 1, static_cast<int>(std::ceil(lastColumn)) + 1);
    const int rowFrom = std::max(0, static_cast<int>(std::floor(firstRow)) - 1);
    const int rowTo = std::min(source.rows - 1, static_cast<int>(std::ceil(lastRow)) + 1);

    const Color tint = tintOf(*this);
    for (int row = rowFrom; row <= rowTo; ++row)
        for (int column = columnFrom; column <= columnTo; ++column) {
            const int index = row * source.columns + column;
            const int gid = source.gids[static_cast<size_t>(index)];
            if (gid == 0 || fetched.contains(index))
                continue;
            const TileSet* set = tileSetOf(gid);
            if (!set || !set->texture)
                continue;
            const Point at = diamonds.corner(column, row);
            const Size size = set->set.tileSize;
            if (!canvas.isVisible(nodeToWorld.apply(Rect{at, size})))
                continue;
            canvas.drawTexture(
                *set->texture, sourceOf(*set, gid),
                nodeToWorld * Affine::translation(at) * Affine::scaling(size.width, size.height), tint);
        }
}

// --- TileMap -----------------------------------------------------------------------------------------------

bool TileMap::init(std::string_view packagedName) {
    auto loaded = loadTmx(packagedName);
    if (!loaded)
        return false;
    tmx = std::move(*loaded);
    setContentSize(diamondsOf(tmx).contentSize());
    int depth = 0;
    for (const TmxLayer& source : tmx.layers) {
        auto layer = TileLayer::create(tmx, source);
        layer->setVisible(source.visible);
        layer->setName(source.name);
        addChild(layer, depth++);
    }
    return true;
}

TileLayer* TileMap::layer(std::string_view name) const {
    for (const auto& child : children())
        if (auto* layer = dynamic_cast<TileLayer*>(child.get()); layer && layer->layerName() == name)
            return layer;
    return nullptr;
}

std::vector<TileLayer*> TileMap::layers() const {
    std::vector<TileLayer*> found;
    for (const auto& child : children())
        if (auto* layer = dynamic_cast<TileLayer*>(child.get()))
            found.push_back(layer);
    return found;
}

Point TileMap::tileCenter(int column, int row) const {
    return diamondsOf(tmx).corner(column, row) + tmx.tileSize.center();
}

bool TileMap::tileAt(Point point, int& column, int& row) const {
    const auto [x, y] = diamondsOf(tmx).tileOf(point);
    // Whole values are tile centres, so half a tile is added before rounding down. floor, unlike a
    // cast, sends -0.2 to -1, outside the map, and not to column 0.
    const int foundColumn = static_cast<int>(std::floor(x + 0.5f));
    const int foundRow = static_cast<int>(std::floor(y + 0.5f));
    // column and row keep their values when the point is outside.
    if (foundColumn < 0 || foundRow < 0 || foundColumn >= tmx.columns || foundRow >= tmx.rows)
        return false;
    column = foundColumn;
    row = foundRow;
    return true;
}

} // namespace engine
