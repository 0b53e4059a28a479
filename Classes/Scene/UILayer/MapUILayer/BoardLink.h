#pragma once

// What the board's dialogs and heads-up display need of the board scene, which creates them: its engine
// scene, its pawns and cells, and its animations. The board fills the link in when it is built; an empty
// question gets the neutral answer named beside it. The link keeps the pages free of the board's headers,
// so the board may include theirs.

#include "Scene/UILayer/MapUILayer/CardRules.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Node;
class TileMap;
} // namespace engine

/// What the pages read of a pawn.
struct PawnFacts {
    int32_t camp = 0;
    TilePlace tile;
    int32_t figure = 0; // names its portrait
    /// In the labour or prison card state (5 or 6), where no card can reach it.
    bool sentAway = false;
};

struct BoardLink {
    /// The board's engine scene; null (the default) while there is none.
    std::function<engine::Node*()> scene;
    /// The pawn of a camp; none by default.
    std::function<std::optional<PawnFacts>(int32_t camp)> pawn;
    /// The building id of the cell under the player's pawn; 0 by default.
    std::function<int32_t()> buildingUnderPlayer;
    /// The flying reward icon: 0 gold, 1 hero points, 2 an item, 3 a card, 4 experience.
    std::function<void(int32_t kind, int32_t itemId)> showGetItemAnimation;
    /// The level-up effect on the player's pawn, then the box that tells what the new level opens.
    std::function<void()> showLevelUp;

    // --- The map, for card targeting ---------------------------------------------------------------
    int32_t mapWidth = 0;
    int32_t mapHeight = 0;
    /// The cell of a tile index; an empty square by default.
    std::function<SquareFacts(int32_t tile)> square;
    engine::TileMap* tileMap = nullptr;
    /// Holds the lands, buildings and markers, tagged by tile.
    engine::Node* objectLayer = nullptr;
    std::function<engine::Point(TilePlace)> tileToPosition;
    /// Dims the ground and road tiles to `level`, all but the lit tiles (indexes), which stay at full light;
    /// full light restores the board. The board draws these tiles itself, so tinting the tile map's own
    /// sprites shows nothing.
    std::function<void(uint8_t level, const std::vector<int32_t>& litTiles)> shadeTiles;
    /// The land and building sprites of a cell; by default the object layer's children tagged with the
    /// tile and with the tile + 200.
    std::function<std::vector<engine::Node*>(int32_t tile)> drawnOnTile;

    engine::Node* boardScene() const { return scene ? scene() : nullptr; }
    std::optional<PawnFacts> pawnOf(int32_t camp) const { return pawn ? pawn(camp) : std::nullopt; }
    std::optional<TilePlace> playerTile() const;
    int32_t buildingId() const { return buildingUnderPlayer ? buildingUnderPlayer() : 0; }
    SquareFacts squareAt(int32_t tile) const { return square ? square(tile) : SquareFacts{}; }
    SquareFacts playerSquare() const;
    int32_t tileIndex(TilePlace place) const { return place.column + place.row * mapWidth; }
    std::vector<engine::Node*> spritesOnTile(int32_t tile) const;
};

/// The one link, filled in by the board.
BoardLink& boardLink();
