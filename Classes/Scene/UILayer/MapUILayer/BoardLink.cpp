#include "Scene/UILayer/MapUILayer/BoardLink.h"

std::optional<TilePlace> BoardLink::playerTile() const {
    if (const auto player = pawnOf(kPlayerCamp))
        return player->tile;
    return std::nullopt;
}

SquareFacts BoardLink::playerSquare() const {
    const auto tile = playerTile();
    return tile ? squareAt(tileIndex(*tile)) : SquareFacts{};
}

BoardLink& boardLink() {
    static BoardLink link;
    return link;
}
