/*
 * Answers the questions that combine several entries of the link, and falls back to no tile, an
 * empty square or the object layer's tagged children.
 */
#include "Scene/UILayer/MapUILayer/BoardLink.h"

#include "engine/scene/Node.h"

namespace {

/// The object layer tags a building with its tile after this.
constexpr int kBuildingTagBase = 200;

} // namespace

std::optional<TilePlace> BoardLink::playerTile() const {
    if (const auto player = pawnOf(kPlayerCamp))
        return player->tile;
    return std::nullopt;
}

SquareFacts BoardLink::playerSquare() const {
    const auto tile = playerTile();
    return tile ? squareAt(tileIndex(*tile)) : SquareFacts{};
}

std::vector<engine::Node*> BoardLink::spritesOnTile(int32_t tile) const {
    if (drawnOnTile)
        return drawnOnTile(tile);
    std::vector<engine::Node*> found;
    if (!objectLayer)
        return found;
    // Tile 37 looks up the tags 37 and 237; a tag without a child adds nothing, so this list holds
    // no null.
    for (int tag : {tile, tile + kBuildingTagBase})
        if (engine::Node* sprite = objectLayer->childByTag(tag))
            found.push_back(sprite);
    return found;
}

BoardLink& boardLink() {
    static BoardLink link;
    return link;
}
