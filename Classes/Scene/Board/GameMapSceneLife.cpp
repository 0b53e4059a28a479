// The board's life: what it builds each time it is entered and in which order, its per-frame tick, the
// pawns from the stored lists, the markers, and the replay of the pushes kept while the board was away.

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/Player.h"
#include "Scene/Board/GameMapLayer.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/MapStateActor.h"
#include "Scene/Pawn/NpcActor.h"
#include "Scene/Pawn/OtherActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

namespace {

// The constructor points this at the newest board. The destructor clears it only if it still names
// the board being destroyed, so a board built before the old one goes keeps its place.
GameMapScene* theBoard = nullptr;

constexpr engine::Color kBackground{104, 180, 228, 255};
constexpr UITYPE kHeadsUp[] = {UITYPE_SYS_CARD, UITYPE_SYS_ACTIVITY, UITYPE_SYS_GO,
                               UITYPE_SYS_MENU, UITYPE_CHAR,         UITYPE_CHAR_SMALL,
                               UITYPE_PROMP,    UITYPE_SYS_RIGHT_UP, UITYPE_SYS_INFO};
// The two limits draw the same border for the map entered and the map left: 1001 passes both tests
// in setUp, 1000 passes neither.
constexpr int kFirstSpecialMap = 1001;
constexpr int kSpecialMapsFrom = 1000;
constexpr int kNoPreviousMap = 0;
constexpr int kFirstMap = 2;
constexpr int kAllCounters = -1;
constexpr int kLocalCamp = 1;
constexpr auto kMarkerAnnounced = static_cast<MSGTYPE>(36);
constexpr float kMonsterFrameSeconds = 0.3f;
constexpr float kMonsterPause = 0.2f;
constexpr int kMonsterFrames = 3;
constexpr int kMarchingFrames = 4;
/// The log names a marker by the tag the board once gave it: this many tag bases above its tile.
constexpr int kMarkerTagShare = 20;

} // namespace

GameMapScene::GameMapScene() {
    lastMove.result = protocol::ResultCode::Success;
    theBoard = this;
    connectInterface();
}

GameMapScene::~GameMapScene() {
    releaseAll();
    disconnectPages();
    if (theBoard == this)
        theBoard = nullptr;
}

GameMapScene* GameMapScene::board() {
    return theBoard;
}

// A board object may exist while it has no scene. This gives null then, where board() still gives
// the object.
GameMapScene* GameMapScene::liveBoard() {
    return theBoard && theBoard->scene() ? theBoard : nullptr;
}

// Puts the per-visit state back to its starting values, because one board object can be entered
// more than once. setUp calls it before initMap, which fills the tables emptied here.
void GameMapScene::resetForEntry() {
    scrollMarginX = static_cast<int>(scaleMapNumber(0));
    scrollMarginY = static_cast<int>(scaleMapNumber(0));
    pawnWalking = cardPlayRunning = false;
    roundRunning = movePending = playerMoveOpen = roundAwaited = playerQueueWaiting = false;
    bossTalkWaiting = bossTalkRunning = false;
    heldAnnouncement.reset();
    tickIndex = 0;
    tagBase = kTagBase;
    uiTickOn = false;
    // Pawns of a board that is still on show (entered again before its scene left) go with it.
    releasePlayerActor();
    // With the old window still stored, setMapRange would take an equal window on the new map for
    // one already drawn and return without showing it.
    shownWindow.reset();
    // The entries are indexes into masks, which setMaskLayer refills for the new map. setMapRange
    // follows them without a null check, so none may survive from the earlier map.
    shownMasks.clear();
    mapStateActors.clear();
    jianYuCamps.clear();
    yiGongCamps.clear();
    jianYuSprite.reset();
    yiGongSprite.reset();
    for (auto& table : drawn)
        table.clear();
    actingCamp = kLocalCamp;
    bossTile = 0;
    tileLight.clear();
    tileFinder = {};
}

// Builds in order of need: the scene and touch layer, the heads-up pages, the reset state, the
// page links, then the map with its pawns and markers. The tutorial comes last, when all it may
// point at has been built.
engine::Ref<engine::Scene> GameMapScene::setUp() {
    fightReportReady = false;
    auto engineScene = newScene();
    engineScene->addChild(engine::LayerColor::create(kBackground));
    auto touchLayer = GameMapLayer::create(*this);
    mapLayer = touchLayer.get();
    engineScene->addChild(touchLayer);
    // setMapRange cuts its window with this range, so it is worked out before initMap.
    viewRange = rules::viewRange(windowSize(), zoom());
    for (UITYPE kind : kHeadsUp)
        UIManager::Instance()->createUI(kind, engineScene.get());
    resetForEntry();
    if (hooks.boardEntered)
        hooks.boardEntered();
    // The pages ask the board about its pawns while the map is built, and about the map once it is.
    connectPages();
    initMap();
    connectPages();

    const GameData& data = *GameData::Instance();
    // Coming from map 3 into map 4 matches none of the four tests, so the tutorial is left alone.
    // Coming from map 1001 into map 4 matches the last one, and runPlayerHelp then decides by
    // stage and map.
    const bool tutorialNow = data.mapId >= kFirstSpecialMap || data.previousMapId == kNoPreviousMap ||
                             data.previousMapId == kFirstMap || data.previousMapId > kSpecialMapsFrom;
    if (tutorialNow)
        runPlayerHelp();
    return engineScene;
}

void GameMapScene::tick(float seconds) {
    // One pawn is updated per frame, in turn: with four pawns each is reached every fourth frame
    // and is given the seconds of that frame alone. The list may have shrunk since the last frame,
    // so an index at or past its end goes back to 0.
    if (!actors.empty()) {
        if (tickIndex >= actors.size())
            tickIndex = 0;
        actors[tickIndex++]->update(seconds);
    }
    if (uiTickOn)
        UIManager::Instance()->updateUIlayer(seconds);
    // Here the object layer leads and the tile map follows. When they differ, the map takes the
    // layer's position and the shown tiles are worked out again around the screen centre. moveMap
    // and MoveViewToPosition set both positions themselves, so they do not trigger this.
    if (tileMap && objectLayer && tileMap->position() != objectLayer->position()) {
        tileMap->setPosition(objectLayer->position());
        positionSetTileXY(windowCentre());
    }
    playWaitingPlayerQueue();
    waitForRound(seconds);
    // The talk is held back while the UITYPE_GONGGAO page is open. The flag goes down before the
    // call, so one request starts one talk.
    if (bossTalkWaiting && !UIManager::Instance()->getLayer(UITYPE_GONGGAO)) {
        bossTalkWaiting = false;
        initShowBossTalkStart();
    }
}

// --- Pawns ------------------------------------------------------------------------------------------------

int GameMapScene::GetIndexForCamp(int camp) const {
    // The first pawn with the camp wins, and -1 means that none has it. The index holds only until
    // actors changes.
    for (size_t index = 0; index < actors.size(); ++index)
        if (actors[index]->camp == camp)
            return static_cast<int>(index);
    return -1;
}

BaseActor* GameMapScene::GetActorForCamp(int camp) const {
    const int index = GetIndexForCamp(camp);
    return index < 0 ? nullptr : actors[static_cast<size_t>(index)].get();
}

// Relies on the player's pawn being first in actors, which initNPCListResult arranges by calling
// initPlayerSprite before it adds anyone else. If another kind of pawn is in front, the cast gives
// null.
PlayerActor* GameMapScene::playerActor() const {
    return actors.empty() ? nullptr : dynamic_cast<PlayerActor*>(actors.front().get());
}

void GameMapScene::MoveViewToSprite(int camp) {
    if (BaseActor* pawn = GetActorForCamp(camp))
        pawn->MoveViewToSprite(camp);
}

// The pawn is in the scene and in actors before initWithMapInfo runs, so that call can already
// reach it through the board.
void GameMapScene::initPlayerSprite() {
    releasePlayerActor();
    auto player = PlayerActor::create();
    scene()->addChild(player);
    actors.push_back(player);
    player->initWithMapInfo(*this, GameData::Instance()->mapInfo);
    // From here on tick also updates the pages; resetForEntry had turned that off.
    uiTickOn = true;
}

// The scene is given the pawn before the handle is moved into actors, because the handle must not
// be used afterwards. Callers pass a copy and keep their own for the init call that follows.
void GameMapScene::placeOtherActor(engine::Ref<OtherActor> pawn) {
    scene()->addChild(pawn, kPawnDepth);
    actors.push_back(std::move(pawn));
}

// Adds the pawns in a fixed order: player, NPCs, heroes, thieves. The NPC records also replace the
// list of opponents kept in Player. Lands and buildings follow, and sendMoveEnd goes last, when
// everything in the reply is in place.
void GameMapScene::initNPCListResult(const protocol::World2ClientGetNpcListInfoResult& reply) {
    initPlayerSprite();
    Player& player = *Player::Instance();
    player.releaseNpcInfoVec();
    std::vector<protocol::Msg_MapNpcInfo> opponents;
    for (const protocol::Msg_MapNpcInfo& record : reply.npcs) {
        auto pawn = NpcActor::create();
        scene()->addChild(pawn, kPawnDepth);
        actors.push_back(pawn);
        pawn->initWithNpcInfo(*this, record);
        opponents.push_back(record);
    }
    player.SetNpcInfoVec(std::move(opponents));
    for (const protocol::Msg_MapHeroInfo& record : reply.heroes) {
        auto pawn = OtherActor::create();
        placeOtherActor(pawn);
        pawn->initWithHeroInfo(*this, record);
    }
    for (const protocol::Msg_MapThiefInfo& record : reply.thieves) {
        auto pawn = OtherActor::create();
        placeOtherActor(pawn);
        pawn->initWithThiefInfo(*this, record);
    }
    if (hooks.statusPopUp)
        hooks.statusPopUp(kAllCounters);
    if (hooks.statusOpponents)
        hooks.statusOpponents();
    initMapBuild();
    sendMoveEnd();
}

// Carries the owned lots into the cell table and draws them. A lot whose land number has no cell
// on this map is skipped. A lot with owner 2 and building 0 gets its land drawn for camp 2 and no
// building.
void GameMapScene::initMapBuild() {
    const GameData& data = *GameData::Instance();
    for (const protocol::PlayerBuildInfo& lot : data.mapInfo.lots) {
        const auto found = rules::cellOfLandKey(cells, data.mapId, lot.landNumber);
        if (!found)
            continue;
        const int index = static_cast<int>(*found);
        outdata& cell = cells[*found];
        cell.camp = lot.owner;
        cell.buildId = lot.buildingId;
        initLand(index, lot.owner);
        if (lot.buildingId != 0)
            initBuild(1, index, lot.buildingId, lot.owner);
    }
}

// --- Markers ----------------------------------------------------------------------------------------------

void GameMapScene::initGetMapStateInfo(const protocol::World2ClientGetMapStateInfoResult& reply) {
    // A reply for another map is dropped, since its tile numbers would be read against this board.
    // The markers of a matching reply are shown at once and without an announcement, as they were
    // there before the player came.
    if (reply.mapId != GameData::Instance()->mapInfo.mapId)
        return;
    for (const protocol::Msg_MapStateInfo& marker : reply.markers) {
        protocol::World2ClientUpdateMapStateInfo record;
        record.op = static_cast<uint8_t>(UpdateType::Add);
        record.removal = 0;
        record.marker = marker;
        initAndUpdateMapState(record, true, false);
    }
}

MapStateActor* GameMapScene::mapStateAt(int tile) const {
    const auto found = mapStateActors.find(tile);
    return found == mapStateActors.end() ? nullptr : found->second.get();
}

// Compares the marker itself and not just the tile, since a replacement may already stand there
// and must keep its entry. Erasing can drop the last reference, so the marker is not touched
// afterwards.
void GameMapScene::forgetMapState(const MapStateActor& marker) {
    const auto found = mapStateActors.find(marker.tile());
    if (found != mapStateActors.end() && found->second.get() == &marker)
        mapStateActors.erase(found);
}

// Puts a marker on its tile in place of any earlier one. The new marker is created before the old
// one is taken out, so a kind without a picture leaves the old one standing, although mapStateTile
// already names this tile.
void GameMapScene::initAndUpdateMapState(const protocol::World2ClientUpdateMapStateInfo& record, bool visible,
                                         bool announce) {
    const int tile = record.marker.square;
    if (!objectLayer || !boardShape.containsIndex(tile))
        return;
    GameData::Instance()->mapStateTile = tile;
    auto marker = MapStateActor::create(*this, record);
    if (!marker)
        return; // a kind the board has no picture for
    engine::Sprite& picture = *marker->getPicture();
    picture.setVisible(visible);
    if (const auto old = mapStateActors.find(tile); old != mapStateActors.end()) {
        // Erasing the table entry may drop the last reference; this one keeps the old marker alive
        // until its actions and nodes have been removed.
        const engine::Ref<MapStateActor> replaced = old->second;
        mapStateActors.erase(old);
        replaced->stopAllActions();
        if (replaced->getPicture())
            replaced->getPicture()->removeFromParent();
        replaced->removeFromParent();
    }
    const rules::TilePoint at = boardShape.tileOf(tile);
    // The picture is a child of the object layer, not of the marker. It is sorted by the depth of
    // its own tile, and replacing a marker has to remove both nodes.
    objectLayer->addChild(marker->getPicture()->handle(), rules::standingOrder(at));
    objectLayer->addChild(marker);
    mapStateActors[tile] = marker;
    const int16_t kind = marker->kind();
    if (kind != MapStateActor::kMonster && kind != MapStateActor::kMarchingMonster)
        return;
    const bool marching = kind == MapStateActor::kMarchingMonster;
    picture.run(engine::repeatForever(engine::sequence(
        engine::delay(kMonsterPause),
        createFrameAction(marching ? "other26" : "other25", marching ? kMarchingFrames : kMonsterFrames,
                          kMonsterFrameSeconds, false))));
    if (!announce)
        return;
    BaseActor* player = playerActor();
    if (!player)
        return;
    // The steps run one after another: the box, the marker's own show action, then the view back
    // to camp 1. The player's pawn makes the first and last step, so without it nothing is
    // announced.
    picture.run(engine::sequence(player->showSystemBox("", "", 0, 0, kMarkerAnnounced, 0),
                                 marker->GetShowAction(), player->showMoveViewToSprite(kLocalCamp)));
}

void GameMapScene::DeleteMapState(int tile) {
    const auto found = mapStateActors.find(tile);
    if (found == mapStateActors.end())
        return;
    engine::logInfo(" GameMapScene::DeleteMapState : {} ", kMarkerTagShare * tagBase + tile);
    // Holds the marker while it leaves its parent and the table, either of which could otherwise
    // drop the last reference.
    const engine::Ref<MapStateActor> marker = found->second;
    marker->runHideAction();
    marker->stopAllActions();
    marker->removeFromParent();
    mapStateActors.erase(tile);
}

// --- Pushes kept while the board was away
// -------------------------------------------------------------------

void GameMapScene::updateMapInfo() {
    // Replays what was kept, in the order markers, NPCs, heroes, thieves. Each flag goes down
    // before its handler runs, so one raised again meanwhile is not wiped. deferMapUpdate stays up
    // until the whole replay is over.
    GameMain& game = *GameMain::Instance();
    if (game.mapStatePending) {
        game.mapStatePending = false;
        OnUpdateMapStateInfo(game.pendingMapState);
    }
    if (game.mapNpcPending) {
        game.mapNpcPending = false;
        OnUpdateMapNpcInfo(game.pendingMapNpc);
    }
    if (game.mapHeroPending) {
        game.mapHeroPending = false;
        OnUpdateMapHeroInfo(game.pendingMapHero);
    }
    if (game.mapThiefPending) {
        game.mapThiefPending = false;
        OnUpdateMapThiefInfo(game.pendingMapThief);
    }
    game.deferMapUpdate = false;
}
