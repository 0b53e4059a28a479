// The map: loading it, the cell table, the building masks and fixed buildings, the window of tiles kept on
// show, the geometry between tiles and points, the camera's scroll and clamp, and the tutorial's start.

#include "Config/MapInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

#include <fmt/format.h>

#include <cstdlib>

namespace {

// The alpha of 0 keeps the layer itself invisible; it serves to hold the masks, buildings and
// markers.
constexpr engine::Color kObjectLayerColour{100, 100, 100, 0};
constexpr std::string_view kBuildLayerPrefix = "build";
constexpr int kCityBuildingType = 1;
constexpr int kCityBuildingIndex = 0;
constexpr int kPageBuildingType = 0;
constexpr int kLabourIndex = 5;
constexpr int kPrisonIndex = 6;
constexpr int kWallBuildingType = 2;
constexpr int kMirroredDirection = 1;
/// The map build draws the fixed buildings with this building id.
constexpr int kFixedBuildingId = 1;

// The tutorial: the stages and maps at which its chapters start, and its last step, which ends it.
struct Chapter {
    uint32_t stage;
    int mapId;
    ENewPlayHelp chapter;
};
// Both the stage and the map must match. Stage 3 on map 4 gives ENewPlayHelp(4), while stage 3 on
// map 3 gives no chapter.
constexpr Chapter kChapters[] = {
    {0, 2, ENewPlayHelp(1)}, {1, 3, ENewPlayHelp(2)}, {2, 3, ENewPlayHelp(3)}, {3, 4, ENewPlayHelp(4)},
    {4, 4, ENewPlayHelp(5)}, {5, 4, ENewPlayHelp(6)}, {6, 4, ENewPlayHelp(7)}, {7, 9, ENewPlayHelp(8)},
};
// Indexed by the chapter's value, so the first entry only keeps the numbers aligned:
// ENewPlayHelp(4) starts at step 103. A new chapter needs an entry here as well as in kChapters.
constexpr int kChapterFirstSteps[] = {0, 0, 83, 90, 103, 112, 120, 126, 140};
constexpr uint32_t kLastTutorialStage = 8;
constexpr int kTutorialMap = 1;
constexpr int kFirstPvpMap = 10;

// A text shorter than the prefix is compared whole and simply does not match, since substr cuts
// the length to what is there.
bool beginsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

// --- The map build --------------------------------------------------------------------------------------

void GameMapScene::initMap() {
    // The steps depend on each other. The board's shape comes first, as tile indexes are computed
    // from it, then the cells, which the fixed buildings and the lots write to. The build layers
    // become masks before the remaining layers are windowed. Pawns and markers come after the
    // terrain, and the scale is applied at the end.
    engine::Scene* engineScene = scene();
    const int mapId = GameData::Instance()->mapInfo.mapId;
    tileMap = engine::TileMap::create(fmt::format("client/map/maps_{}.tmx", mapId));
    const engine::Size content = tileMap ? tileMap->contentSize() : engine::Size{};
    // Made even when the map file could not be loaded, with an empty size, because the pawns and
    // markers set up below still expect a layer.
    objectLayer = engine::LayerColor::create(kObjectLayerColour, content);
    objectLayer->setAnchor(engine::anchors::kBottomLeft);
    if (tileMap) {
        boardShape = rules::shapeOf(tileMap->data());
        engineScene->addChild(tileMap, kTileMapDepth, kTileMapTag);
    } else {
        engine::alert("map error", "error");
    }
    engineScene->addChild(objectLayer, kObjectLayerDepth);
    if (tileMap) {
        initMapData();
        setMaskLayer();
        initFunBuildMap();
        setAllSpriteVisitFalse();
    }
    initNPCListResult(GameData::Instance()->npcListInfo);
    initGetMapStateInfo(GameData::Instance()->mapStateInfo);
    initMapMonsterSprite();
    if (tileMap)
        tileMap->setScale(zoom());
    objectLayer->setScale(zoom());
}

void GameMapScene::reportProblems(const std::vector<rules::MapProblem>& problems) const {
    for (const rules::MapProblem& problem : problems)
        engine::alert(problem.text, problem.title);
}

// Problems found in the map data are shown as alerts and do not stop the build; the cells are used
// as they came back.
void GameMapScene::initMapData() {
    walkLayer = tileMap->layer("walk");
    std::vector<rules::MapProblem> problems;
    cells = rules::buildCells(tileMap->data(), problems);
    reportProblems(problems);
}

// Copies one tile of a build layer into a sprite of its own on the object layer, where it is
// ordered by its tile among the pawns and can hide one standing behind it. The copy is needed
// because setMaskLayer removes the layer afterwards.
void GameMapScene::initMaskSprite(engine::TileLayer& layer, int column, int row) {
    engine::Sprite* tile = layer.tileAt(column, row);
    if (!tile || !tile->frame())
        return;
    auto mask = engine::Sprite::create(tile->frame());
    mask->setAnchor(engine::anchors::kBottomLeft);
    mask->setPosition(layer.positionAt(column, row));
    // The depth grows along both axes: column 3, row 5 gives 8, the same as column 4, row 4.
    mask->setVertexZ(static_cast<float>(column + row));
    const int index = boardShape.indexOf({column, row});
    masks[static_cast<size_t>(index)] = mask;
    objectLayer->addChild(mask, rules::standingOrder({column, row}));
}

void GameMapScene::setMaskLayer() {
    // One slot for each tile, null where nothing masks it, so a tile index can be used directly.
    masks.assign(static_cast<size_t>(boardShape.tileCount()), nullptr);
    // The bound is the map's current number of layers, which shrinks as layers are taken out.
    int number = 0;
    for (int i = 0; i < static_cast<int>(tileMap->layers().size()); ++i) {
        // The number goes up only when a layer is found, so the names must run build0, build1 and
        // so on without a gap. After a missing build1, a build2 would not be reached.
        engine::TileLayer* layer = tileMap->layer(fmt::format("{}{}", kBuildLayerPrefix, number));
        if (!layer)
            continue;
        for (int row = 0; row < layer->rows(); ++row)
            for (int column = 0; column < layer->columns(); ++column)
                if (layer->gidAt(column, row) != 0)
                    initMaskSprite(*layer, column, row);
        layer->removeFromParent();
        ++number;
    }
}

// Draws one building that belongs to the map itself, as opposed to those players own. A type or
// index of -1 means there is nothing to draw. Buildings of the page type with the prison or labour
// index are also remembered for later use by the board.
void GameMapScene::placeFixedBuilding(const rules::FixedBuilding& building) {
    // Needs the cells from initMapData, because it writes the city building's links into them.
    if (building.buildType == kCityBuildingType && building.index == kCityBuildingIndex)
        rules::linkCityBuilding(cells, boardShape, building.tile);
    if (building.buildType == -1 || building.index == -1)
        return;
    auto sprite = CreateFunBuildSprite(building.buildType, building.index, kFixedBuildingId);
    if (!sprite)
        return;
    const rules::TilePoint at = building.tile;
    sprite->setAnchor(engine::anchors::kBottomLeft);
    sprite->setPosition(tileToPosition(at.x, at.y));
    sprite->setVertexZ(static_cast<float>(at.x + at.y));
    // Walls carry their own direction in the map data; for the other types the side is derived
    // from the tile.
    sprite->setFlipX(building.buildType == kWallBuildingType ? building.direction == kMirroredDirection
                                                             : isBuildLeftOrRight(at.x, at.y));
    const int tile = boardShape.indexOf(at);
    putDrawn(Drawn::Building, tile, sprite, rules::standingOrder(at));
    if (building.buildType != kPageBuildingType)
        return;
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(GameData::Instance()->mapId);
    if (!map)
        return;
    const int area = boardShape.tileCount();
    // The tile kept for these two is read from the map's configuration record, not from where the
    // sprite was placed.
    if (building.index == kPrisonIndex) {
        jianYuTile = map->buildingPos6;
        if (std::abs(tile - map->buildingPos6) < area)
            jianYuSprite = sprite;
    } else if (building.index == kLabourIndex) {
        yiGongTile = map->buildingPos5;
        if (std::abs(tile - map->buildingPos5) < area)
            yiGongSprite = sprite;
    }
}

void GameMapScene::initFunBuildMap() {
    // Buildings outside the board are left out here, since placeFixedBuilding turns the tile into
    // an index without checking it.
    for (const rules::FixedBuilding& building : rules::fixedBuildings(tileMap->data()))
        if (boardShape.contains(building.tile))
            placeFixedBuilding(building);
}

// Prepares each layer that is not a build layer for showWindowedLayer: it notes the picture of
// every tile number in use, hides the layer and adds an empty node for the sprites that will stand
// in for it.
void GameMapScene::setAllSpriteVisitFalse() {
    windowedLayers.clear();
    for (engine::TileLayer* layer : tileMap->layers()) {
        if (beginsWith(layer->layerName(), kBuildLayerPrefix))
            continue;
        if (engine::Texture* texture = layer->texture())
            texture->setAliasFiltering(false);
        // The layer itself stays hidden; a few sprites show the tiles of the window in its place.
        WindowedLayer windowed;
        windowed.source = layer;
        windowed.shown = engine::Node::create();
        tileMap->addChild(windowed.shown, layer->zOrder());
        for (int row = 0; row < layer->rows(); ++row)
            for (int column = 0; column < layer->columns(); ++column) {
                const int gid = layer->gidAt(column, row);
                if (gid <= 0)
                    continue;
                // The table is indexed by tile number and grows on demand: with 5 entries, number
                // 12 makes it 13 long. The numbers skipped over stay null, which showWindowedLayer
                // treats as nothing to draw.
                if (static_cast<int>(windowed.frameOfGid.size()) <= gid)
                    windowed.frameOfGid.resize(static_cast<size_t>(gid) + 1);
                // One picture per number is enough, so later tiles with the same number are passed
                // over once it has been found.
                if (!windowed.frameOfGid[static_cast<size_t>(gid)])
                    if (engine::Sprite* tile = layer->tileAt(column, row))
                        windowed.frameOfGid[static_cast<size_t>(gid)] = tile->frame();
            }
        layer->setVisible(false);
        windowedLayers.push_back(std::move(windowed));
    }
}

// --- The window of tiles on show ------------------------------------------------------------------------

void GameMapScene::showWindowedLayer(WindowedLayer& layer, const rules::TileWindow& window) {
    // Counts the pool sprites taken so far. The pool is filled from the front and grows only when
    // it runs out, so it ends up as large as the fullest window shown. If it holds 30 sprites and
    // this window needs 25, the last 5 are hidden below.
    size_t used = 0;
    for (int row = window.firstRow; row < window.endRow; ++row)
        for (int column = window.firstColumn; column < window.endColumn; ++column) {
            const int gid = layer.source->gidAt(column, row);
            if (gid <= 0 || gid >= static_cast<int>(layer.frameOfGid.size()) ||
                !layer.frameOfGid[static_cast<size_t>(gid)])
                continue;
            if (used == layer.pool.size()) {
                auto sprite = engine::Sprite::create();
                sprite->setAnchor(engine::anchors::kBottomLeft);
                layer.shown->addChild(sprite);
                layer.pool.push_back(std::move(sprite));
            }
            engine::Sprite& sprite = *layer.pool[used++];
            // A reused sprite often has the right picture already, so the frame is set only when
            // it differs.
            if (sprite.frame() != layer.frameOfGid[static_cast<size_t>(gid)])
                sprite.setFrame(layer.frameOfGid[static_cast<size_t>(gid)]);
            sprite.setPosition(layer.source->positionAt(column, row));
            // An empty table stands for full light everywhere. The value is written on every pass,
            // because a reused sprite still has the colour of its previous tile.
            const uint8_t light = tileLight.empty()
                                      ? engine::kOpaque
                                      : tileLight[static_cast<size_t>(boardShape.indexOf({column, row}))];
            sprite.setColor({light, light, light});
            sprite.setVisible(true);
        }
    for (size_t rest = used; rest < layer.pool.size(); ++rest)
        layer.pool[rest]->setVisible(false);
}

// Moves the window of shown tiles to a new centre. Scrolling within the same window costs nothing,
// as an equal window returns at once. That also means a change of light has to be drawn by
// shadeTiles itself.
void GameMapScene::setMapRange(int column, int row) {
    const rules::TileWindow window = rules::tileWindow(boardShape, {column, row}, viewRange);
    if (shownWindow == window)
        return;
    for (WindowedLayer& layer : windowedLayers)
        showWindowedLayer(layer, window);
    // Only the masks listed from the last window are visited, not the whole board. Those still
    // inside are left alone and listed again by the loop below.
    for (int tile : shownMasks)
        if (!window.contains(boardShape.tileOf(tile)))
            masks[static_cast<size_t>(tile)]->setVisible(false);
    shownMasks.clear();
    for (int y = window.firstRow; y < window.endRow; ++y)
        for (int x = window.firstColumn; x < window.endColumn; ++x) {
            const int tile = boardShape.indexOf({x, y});
            if (engine::Sprite* mask = masks.empty() ? nullptr : masks[static_cast<size_t>(tile)].get()) {
                mask->setVisible(true);
                shownMasks.push_back(tile);
            }
        }
    shownWindow = window;
}

// Darkens the board except for the given tiles. Level 100 with tile 7 lit puts 100 on all tiles
// and then full light on tile 7; indexes outside the board are ignored. Asking for full light
// empties the table and so undoes the shading.
void GameMapScene::shadeTiles(uint8_t level, const std::vector<int32_t>& litTiles) {
    if (level == engine::kOpaque) {
        tileLight.clear();
    } else {
        tileLight.assign(static_cast<size_t>(boardShape.tileCount()), level);
        for (int32_t tile : litTiles)
            if (boardShape.containsIndex(tile))
                tileLight[static_cast<size_t>(tile)] = engine::kOpaque;
    }
    // Draws the window again directly, since setMapRange would see the same window and do nothing.
    // Before the first window there is nothing to redraw, and the new light is used when one is
    // shown.
    if (const auto window = shownWindow)
        for (WindowedLayer& layer : windowedLayers)
            showWindowedLayer(layer, *window);
}

// Hides what the window shows and forgets it, so the next setMapRange draws again even for the
// same place. It reads masks through the listed indexes and so must run while that table is still
// filled.
void GameMapScene::clearMapRange() {
    for (WindowedLayer& layer : windowedLayers)
        for (auto& sprite : layer.pool)
            sprite->setVisible(false);
    for (int tile : shownMasks)
        masks[static_cast<size_t>(tile)]->setVisible(false);
    shownMasks.clear();
    shownWindow.reset();
}

void GameMapScene::positionSetTileXY(engine::Point screenPoint) {
    if (!tileMap || boardShape.tileCount() == 0)
        return;
    // The screen point is on the zoomed map, so it is divided by the zoom like the map's position.
    const engine::Point onMap = rules::screenToMap(screenPoint, tileMap->position(), zoom());
    const rules::TilePoint centre = tileFinder.centre(boardShape, onMap);
    setMapRange(centre.x, centre.y);
}

// --- Geometry and camera -----------------------------------------------------------------------------------

float GameMapScene::zoom() const {
    // A scale of zero or below counts as not set. The fallback matters because positions are
    // divided by the result.
    const float scale = GameData::Instance()->mapScale;
    return scale > 0 ? scale : GameData::kBoardZoom;
}

engine::Size GameMapScene::windowSize() const {
    return engine::Director::shared().designSize();
}

engine::Point GameMapScene::windowCentre() const {
    return windowSize().center();
}

float GameMapScene::screenTopInMap() const {
    // Converting through the object layer takes its scroll and scale into account. Without a layer
    // the plain window height is returned.
    return objectLayer ? objectLayer->toNodeSpace({0, windowSize().height}).y : windowSize().height;
}

float GameMapScene::screenMiddleInMap() const {
    return objectLayer ? objectLayer->toNodeSpace(windowCentre()).y : windowSize().height / 2;
}

engine::Point GameMapScene::tileToPosition(int column, int row) const {
    return rules::tileCorner(boardShape, {column, row});
}

engine::Point GameMapScene::tileToPosition(int index) const {
    // A board without columns has no tiles to convert, so the origin is returned.
    if (boardShape.columns <= 0)
        return {};
    const rules::TilePoint tile = boardShape.tileOf(index);
    return tileToPosition(tile.x, tile.y);
}

engine::Point GameMapScene::PositionGetTileXY(engine::Point point) {
    const engine::Point mapPosition = tileMap ? tileMap->position() : engine::Point{};
    // The point is taken to be at map scale already, so only the map's position is divided by the
    // zoom. With the map at (-200, 0), zoom 2 and point (50, 30), the tile is looked up at (150,
    // 30). The result holds a column and a row, not a position.
    const rules::TilePoint tile = tileFinder.find(boardShape, point - mapPosition / zoom());
    return {tile.x, tile.y};
}

bool GameMapScene::isExistQuadrangle(engine::Point point, engine::Point corner) const {
    return rules::isInDiamond(boardShape, point, corner);
}

// The tile map is moved and clamped first, and the object layer then copies the result. Copying
// before the clamp would pull the two apart at the edge of the board. The delta is in screen
// units, like the position.
void GameMapScene::moveMap(engine::Point delta) {
    if (!tileMap)
        return;
    tileMap->setPosition(tileMap->position() + delta);
    checkMapRange();
    objectLayer->setPosition(tileMap->position());
}

void GameMapScene::checkMapRange() {
    if (!tileMap)
        return;
    // Only the tile map is corrected, so a caller has to bring the object layer along, as moveMap
    // does.
    tileMap->setPosition(rules::clampCamera(tileMap->position(), windowSize(), tileMap->contentSize(), zoom(),
                                            {scrollMarginX, scrollMarginY}));
}

void GameMapScene::MoveViewToPosition(engine::Point mapPoint) {
    if (!tileMap)
        return;
    // The camera is set as computed, without checkMapRange. Since both layers get the same
    // position, tick sees no difference between them, and the shown tiles have to be refreshed
    // here.
    const engine::Point camera = rules::centreOn(mapPoint, windowSize(), zoom());
    tileMap->setPosition(camera);
    objectLayer->setPosition(camera);
    positionSetTileXY(windowCentre());
}

// Null for an index outside the table, which covers all indexes while no map has been loaded.
outdata* GameMapScene::cellAt(int index) {
    return index >= 0 && index < static_cast<int>(cells.size()) ? &cells[static_cast<size_t>(index)]
                                                                : nullptr;
}

const outdata* GameMapScene::cellAt(int index) const {
    return index >= 0 && index < static_cast<int>(cells.size()) ? &cells[static_cast<size_t>(index)]
                                                                : nullptr;
}

// Gives the building id of the cell under the player's pawn, taken as the first in actors. Zero
// covers no pawn, no such cell and no building alike.
int GameMapScene::getMapNowInfo() const {
    const BaseActor* player = actors.empty() ? nullptr : actors.front().get();
    if (!player)
        return 0;
    // Cells are stored row by row: on a board 40 columns wide, column 5 in row 2 is index 85.
    const outdata* cell = cellAt(player->tileX + player->tileY * boardShape.columns);
    return cell ? cell->buildId : 0;
}

// Gives -1 when the land key has no cell on the current map, so callers must test before using it
// as an index.
int GameMapScene::GetIndexForBuilderInfoMsg(int key) const {
    const auto found = rules::cellOfLandKey(cells, GameData::Instance()->mapId, key);
    return found ? static_cast<int>(*found) : -1;
}

// --- The tutorial ------------------------------------------------------------------------------------------

void GameMapScene::runPlayerHelp() {
    // Opens the menus the player's stage has earned, then starts a chapter if one belongs to this
    // stage and map. The conditions add up: stage 3 opens the first five menus, the missions and
    // the cards, while strengthening and battle points wait for stage 6.
    GameData& data = *GameData::Instance();
    const uint32_t stage = Player::Instance()->GetUserInfo(UserInfoType::TutorialStage);
    const int mapId = data.mapId;
    auto open = [&data](eMenuTag tag) { data.setMenuStateByTag(tag, true); };
    open(eMenuTag::Unused);
    if (stage != 0)
        for (eMenuTag tag :
             {eMenuTag::Player, eMenuTag::Formation, eMenuTag::ArtOfWar, eMenuTag::Levy, eMenuTag::Bag})
            open(tag);
    if (stage > 1)
        open(eMenuTag::Missions);
    if (stage > 2)
        open(eMenuTag::Cards);
    if (stage > 5) {
        open(eMenuTag::Strengthen);
        open(eMenuTag::BattlePoints);
    }
    // This menu depends on the map number alone, whatever the stage.
    if (mapId >= kFirstPvpMap)
        open(eMenuTag::Pvp);
    for (const Chapter& chapter : kChapters)
        if (chapter.stage == stage && chapter.mapId == mapId)
            setHelpMode(chapter.chapter);
    // Stage 8 still counts as part of the tutorial; it is stopped from stage 9 on, except on map
    // 1.
    if (stage > kLastTutorialStage && mapId != kTutorialMap && hooks.stopTutorial)
        hooks.stopTutorial();
}

// The mode is stored whatever the chapter is, but the tutorial starts only for the eight known
// chapters. The range test also keeps the index inside kChapterFirstSteps.
void GameMapScene::setHelpMode(ENewPlayHelp chapter) {
    helpMode = chapter;
    if (chapter >= HELP_CHAPTER_1 && chapter <= HELP_CHAPTER_8 && hooks.startTutorial)
        hooks.startTutorial(kChapterFirstSteps[chapter]);
}

void GameMapScene::setMapVisible(bool visible) {
    if (tileMap)
        tileMap->setVisible(visible);
    if (objectLayer)
        objectLayer->setVisible(visible);
}

void GameMapScene::releaseAll() {
    // Has to come before masks is emptied, because it hides the shown masks through their indexes.
    clearMapRange();
    for (auto& mask : masks)
        if (mask)
            mask->removeFromParent();
    masks.clear();
    windowedLayers.clear();
    tileLight.clear();
    mapStateActors.clear();
    for (auto& table : drawn)
        table.clear();
    cells.clear();
    releasePlayerActor();
}
