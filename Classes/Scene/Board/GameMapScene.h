#pragma once

#include "Game/Player/UpdateType.h"
#include "Net/Protocol/Chat.h"
#include "Net/Protocol/FightReport.h"
#include "Net/Protocol/Land.h"
#include "Net/Protocol/MapState.h"
#include "Net/Protocol/Move.h"
#include "Net/Protocol/Service.h"
#include "Scene/Board/BoardHooks.h"
#include "Scene/Board/Rules/BoardCells.h"
#include "Scene/Board/Rules/TurnQueue.h"
#include "Scene/Entry/BaseScene.h"
#include "Widget/TipKinds.h"
#include "engine/scene/Ref.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Action;
class LayerColor;
class Node;
class Sprite;
struct SpriteFrame;
class TileLayer;
class TileMap;
} // namespace engine

class BaseActor;
class GameMapLayer;
class MapStateActor;
class OtherActor;
class PlayerActor;

using rules::MapBlockType;
using rules::outdata;

/// The tutorial chapter last started on the board; 0 none.
enum ENewPlayHelp : int32_t {
    HELP_NONE = 0,
    HELP_CHAPTER_1 = 1,
    HELP_CHAPTER_8 = 8,
};

/// The board: the isometric map with its cells, what stands on it (lands, buildings, monsters, markers)
/// and the pawns, the camera, the play of the opponents' turns, and the board's server messages. One
/// object lives for the whole run and builds a new engine scene each time the board is entered.
///
/// Its duties keep a source file each: the map and its geometry (GameMapSceneMap.cpp), what is drawn on it
/// (GameMapSceneView.cpp), tips and the boss talk (GameMapSceneTips.cpp), the scene's life
/// (GameMapSceneLife.cpp), the server messages (GameMapSceneMessages.cpp) and the order of turns
/// (GameMapSceneTurns.cpp). Its calls into the pages built on top of it go through `hooks`.
class GameMapScene : public BaseScene {
public:
    enum GAMEMAPSTATE : int32_t { GAMEMAPSTATE_MAP = 0, GAMEMAPSTATE_FIGHT = 11 };

    static constexpr int kTagBase = 200;
    static constexpr int kTileMapTag = 4;
    static constexpr int kTileMapDepth = 0;
    static constexpr int kObjectLayerDepth = 10;
    static constexpr int kPawnDepth = 220;
    static constexpr int kDiceOrder = 300;
    static constexpr int kEffectOrder = 1000;
    static constexpr int kRewardDepth = 100;

    GameMapScene();
    ~GameMapScene() override;
    GameMapScene(const GameMapScene&) = delete;
    GameMapScene& operator=(const GameMapScene&) = delete;

    /// The board object of the game, or null before there is one.
    static GameMapScene* board();
    /// The board while it has an engine scene, which its messages need; null otherwise.
    static GameMapScene* liveBoard();

    /// What the board calls in the parts built after it; filled in by whoever builds them.
    BoardHooks hooks;

    // --- The scene's life ----------------------------------------------------------------------------
    /// Entering the board: a new engine scene with the map, the pawns and the heads-up display.
    engine::Ref<engine::Scene> setUp() override;
    void tick(float seconds) override;
    void changeGameState(GAMEMAPSTATE state) { gameMapState = state; }
    GAMEMAPSTATE getGameState() const { return gameMapState; }
    /// Replays the board pushes kept while the board was not shown.
    void updateMapInfo();

    // --- The map (cells, geometry, camera) ---------------------------------------------------------------
    void initMap();
    /// The cell table, with the squares' parameters and the lots' numbers (the pure rules read them).
    void initMapData();
    void initFunBuildMap();
    void setMaskLayer();
    void setAllSpriteVisitFalse();

    engine::Point tileToPosition(int column, int row) const;
    engine::Point tileToPosition(int index) const;
    /// The tile under a touch already divided by the map's zoom: x the column, y the row.
    engine::Point PositionGetTileXY(engine::Point point);
    bool isExistQuadrangle(engine::Point point, engine::Point corner) const;
    /// Centres the window of shown tiles on the tile under a point of the screen.
    void positionSetTileXY(engine::Point screenPoint);
    void setMapRange(int column, int row);
    void clearMapRange();
    /// Dims every ground and road tile to `level` but the lit ones; full light restores them all.
    void shadeTiles(uint8_t level, const std::vector<int32_t>& litTiles);
    void moveMap(engine::Point delta);
    void checkMapRange();
    void MoveViewToPosition(engine::Point mapPoint);
    /// The building on the cell under the player's pawn.
    int getMapNowInfo() const;
    /// The cell of a lot or city named by the server's building key; -1 for none.
    int GetIndexForBuilderInfoMsg(int key) const;
    void runPlayerHelp();
    void setHelpMode(ENewPlayHelp chapter);
    ENewPlayHelp getHelpMode() const { return helpMode; }
    void setMapVisible(bool visible);
    void releaseAll();

    // --- What is drawn on the map --------------------------------------------------------------------------
    engine::Ref<engine::Sprite> CreateFunBuildSprite(int buildType, int index, int buildId) const;
    bool isBuildLeftOrRight(int x, int y) const;
    bool isHeroLeftOrRight(int x, int y) const;
    engine::Point initBuildSetPianYi(int, int, int, int, int) const { return {}; }
    void initLand(int index, int camp, bool unused = false);
    void ReSetLand(int index, int camp);
    void initBuild(int buildType, int index, int buildId, int camp, bool unused = false);
    void deleteBuild(int index, bool withLand);
    void deleteNpcMapBuild(int camp);
    void deletePlayerActor(int camp);
    void releasePlayerActor();
    engine::Ref<engine::Action> ShowBuyLandEffect(const protocol::World2ClientUpdateBuildInfo& record);
    engine::Ref<engine::Action> ShowBuildInfoEffect(const protocol::World2ClientUpdateBuildInfo& record);
    void initMapMonsterSprite();
    void showMapMonsterSprite(int tile);
    bool isMonsterDirection(int x, int y) const;
    void updateJianYuVec(UpdateType kind, const protocol::Msg_ObjectStateInfo& record, int camp);
    void SetOutString(const char* text) const;

    // --- Tips and the boss talk
    // --------------------------------------------------------------------------------
    void showPassedMapTip();
    engine::Ref<engine::Action> showLevelUpAnimation();
    void showLevelUpTip();
    void showGetItemAnimation(int kind, int value);
    /// Waits, when the announcement board is open, until the player has closed it, so that the talk is seen.
    void initShowBossTalkStart();
    void initShowBossTalkOverCallBack();
    bool isBossTalkWaiting() const { return bossTalkWaiting; }
    bool isBossTalkRunning() const { return bossTalkRunning; }

    // --- Pawns
    // -------------------------------------------------------------------------------------------------
    int GetIndexForCamp(int camp) const;
    BaseActor* GetActorForCamp(int camp) const;
    PlayerActor* playerActor() const;
    const std::vector<engine::Ref<BaseActor>>& getActors() const { return actors; }
    void MoveViewToSprite(int camp);
    void initNPCListResult(const protocol::World2ClientGetNpcListInfoResult& reply);
    void initPlayerSprite();
    void initMapBuild();
    void initGetMapStateInfo(const protocol::World2ClientGetMapStateInfoResult& reply);
    void initAndUpdateMapState(const protocol::World2ClientUpdateMapStateInfo& record, bool visible,
                               bool announce);
    void DeleteMapState(int tile);
    /// A marker that has gone leaves the table, unless another has taken its tile since.
    void forgetMapState(const MapStateActor& marker);
    /// A wanderer that arrives joins the end of the list.
    void addPawn(engine::Ref<OtherActor> pawn);

    // --- Turns
    // -------------------------------------------------------------------------------------------------
    void OnObjectMoveEnd(const protocol::World2ClientObjectMoveEnd& record);
    void acceptOverWasSequence(int camp);
    /// Starts the queue of the pawn at `index`, or hands the board back after the last.
    void SetNPCHaseOver(int index);
    /// A pawn's queue is exhausted: the next pawn plays, or the board goes back to the player.
    void pawnFinished(BaseActor& pawn);
    /// The player's own queue (a card, a state) ran outside a round.
    bool isRoundRunning() const { return roundRunning; }
    /// Whether the heads-up display may come on after a show of its own: no round and no pawn playing.
    bool isQuiet() const;
    /// The player's queue got something outside a round: it plays at the end of the frame, unless a card
    /// of the player's has started it by then.
    void playPlayerQueueSoon();

    // --- Server messages
    // ----------------------------------------------------------------------------------------
    void moveSprite(const protocol::World2ClientPlayerMoveResult& record);
    /// The roll was refused: the display comes back so the player may roll again.
    void moveRefused();
    /// The end of the move was refused: no round follows, and the display comes back.
    void moveEndRefused();
    /// Ages the wait for the round that the end of a rolled move opens.
    void waitForRound(float seconds);
    void UpdateMapMoveInfoResult(const protocol::World2ClientUpdateMapMoveInfoResult& record);
    void initBuildCreateResult();
    void OnUpdateBuildInfoResult(const protocol::World2ClientUpdateBuildInfo& record);
    void initBuyLandResult();
    void initTavernResult(unsigned char kind);
    void OnMsgSmithResult(const std::array<int32_t, 8>& goods);
    void OnUpdateUseItemResult();
    void OnGetRandomEventResult(const protocol::World2ClientUpdateRandEventResult& record);
    void OnGetNPCActionResult() {}
    void initFightResult();
    void initFightResult(const protocol::Msg_FightReportInfo& report);
    void initEnterFight();
    void OnGetObjectStateInfoResult(const protocol::World2ClientGetObjectStateInfoResult& reply);
    void OnUpdateObjectStateInfo(const protocol::World2ClientUpdateObjectStateInfo& record);
    void OnUpdateMapStateInfo(const protocol::World2ClientUpdateMapStateInfo& record);
    void OnUpdateMapNpcInfo(const protocol::World2ClientUpdateMapNpcInfo& record);
    void OnUpdateMapHeroInfo(const protocol::World2ClientUpdateMapHeroInfo& record);
    void OnUpdateMapThiefInfo(const protocol::World2ClientUpdateMapThiefInfo& record);
    void OnUpdateUseCardInfo(const protocol::World2ClientUpdateUseCardInfo& record);
    void OnPromptUpdateResult(const protocol::World2ClientPromptUpdate& record);
    /// The announcement board with one more text.
    void openAnnouncement(const std::string& text);

    // --- The end of the player's move
    // ------------------------------------------------------------------------
    /// Sends the end of the player's action (0x4232) with what the board does first; the sender's result.
    int sendMoveEnd();
    /// Asks for the player's move (0x4209).
    void sendMoveStart();

    // --- Fields the pawns, the dialogs and the pages read ----------------------------------------------
    engine::Scene* scene() const { return getScene(); }
    engine::TileMap* getTileMap() const { return tileMap.get(); }
    engine::TileLayer* getWalkLayer() const { return walkLayer; }
    engine::LayerColor* getObjectLayer() const { return objectLayer.get(); }
    GameMapLayer* getMapLayer() const { return mapLayer; }
    const rules::BoardShape& shape() const { return boardShape; }
    /// The board's zoom: every board distance on screen is its map distance times this.
    float zoom() const;
    /// Heights of the object layer (the map's units) at the window's top and middle, where card effects
    /// fly from and to.
    float screenTopInMap() const;
    float screenMiddleInMap() const;
    std::vector<outdata>& getCells() { return cells; }
    const std::vector<outdata>& getCells() const { return cells; }
    bool hasMapState(int tile) const { return mapStateActors.contains(tile); }
    /// The flag of the land whose drawing tile this is, or null.
    engine::Sprite* landFlagAt(int tile) const;
    /// The jail on the map, whose row of icons shows the prisoners, or null.
    engine::Sprite* prisonBuilding() const { return jianYuSprite.lock().get(); }
    /// The cell at a tile index, or null outside the table.
    outdata* cellAt(int index);
    const outdata* cellAt(int index) const;
    MapStateActor* mapStateAt(int tile) const;
    bool pawnWalking = false;
    bool cardPlayRunning = false;
    bool fightReportReady = false;
    bool uiTickOn = false;
    int actingCamp = 1;
    int jianYuTile = 0;
    int yiGongTile = 0;
    int bossTile = 0;
    std::array<int32_t, 8> smithGoods{};
    protocol::World2ClientPlayerMoveResult lastMove{};
    int viewRange = 0;
    int scrollMarginX = 0;
    int scrollMarginY = 0;

private:
    /// The kinds of sprite the board finds by tile: each kind has its own table, so that no two collide.
    enum class Drawn { Land, Building, Flag, Monster, Count };
    engine::Sprite* drawnAt(Drawn kind, int tile) const;
    void putDrawn(Drawn kind, int tile, const engine::Ref<engine::Sprite>& sprite, int order);
    /// Removes it from the board; false when there was none.
    bool removeDrawn(Drawn kind, int tile);

    /// A tile layer drawn only inside the window: a few sprites that take the tiles of the window in turn.
    struct WindowedLayer {
        engine::TileLayer* source = nullptr;
        engine::Ref<engine::Node> shown;
        std::vector<engine::Ref<engine::SpriteFrame>> frameOfGid;
        std::vector<engine::Ref<engine::Sprite>> pool;
    };
    void showWindowedLayer(WindowedLayer& layer, const rules::TileWindow& window);
    void initMaskSprite(engine::TileLayer& layer, int column, int row);
    void placeFixedBuilding(const rules::FixedBuilding& building);
    void resetForEntry();
    engine::Size windowSize() const;
    engine::Point windowCentre() const;
    void reportProblems(const std::vector<rules::MapProblem>& problems) const;
    /// The tile of a cell's drawing (data word B of lots and cities), when it lies on the map.
    std::optional<rules::TilePoint> drawingTile(const outdata& cell) const;
    void placeOtherActor(engine::Ref<OtherActor> pawn);
    /// The interface toolkit's questions about the board, answered once the board is made.
    void connectInterface();
    /// The link the dialogs and the heads-up display read the board through, filled on entry.
    void connectPages();
    /// Empties that link as the board goes, so that a page or a push after it finds no board.
    void disconnectPages();
    /// Starts whoever plays next in the round, or hands the board back when all have played.
    void advanceTurns();
    void handBack(bool afterRound);
    void startPawn(size_t index);
    void removeActorAt(size_t index);
    void playWaitingPlayerQueue();

    GAMEMAPSTATE gameMapState = GAMEMAPSTATE_MAP;
    GameMapLayer* mapLayer = nullptr;
    engine::Ref<engine::TileMap> tileMap;
    engine::TileLayer* walkLayer = nullptr;
    engine::Ref<engine::LayerColor> objectLayer;
    rules::BoardShape boardShape;
    rules::TileFinder tileFinder;
    /// The window of tiles on show, and the masks and windowed layers kept in it.
    std::optional<rules::TileWindow> shownWindow;
    std::vector<WindowedLayer> windowedLayers;
    std::vector<engine::Ref<engine::Sprite>> masks; // by tile, null where none
    std::vector<uint8_t> tileLight;                 // by tile; empty while nothing is dimmed
    std::vector<int> shownMasks;
    std::map<int, engine::Ref<MapStateActor>> mapStateActors;
    std::vector<outdata> cells;
    std::vector<int> jianYuCamps;
    std::vector<int> yiGongCamps;
    engine::Weak<engine::Sprite> jianYuSprite;
    engine::Weak<engine::Sprite> yiGongSprite;
    std::vector<engine::Ref<BaseActor>> actors;
    unsigned tickIndex = 0;
    int tagBase = kTagBase;
    ENewPlayHelp helpMode = HELP_NONE;
    std::array<std::unordered_map<int, engine::Weak<engine::Sprite>>, static_cast<size_t>(Drawn::Count)>
        drawn;
    bool roundRunning = false;
    bool movePending = false;
    /// From the player's move reply to the end of the move.
    bool playerMoveOpen = false;
    /// From the end of a rolled move to the round's first end-of-move push: the round is still to come.
    bool roundAwaited = false;
    float roundAwaitedFor = 0;
    bool playerQueueWaiting = false;
    /// The boss talk waits for the announcement board to close, or runs; an announcement that comes
    /// while it runs waits for its end.
    bool bossTalkWaiting = false;
    bool bossTalkRunning = false;
    std::optional<std::string> heldAnnouncement;
};
