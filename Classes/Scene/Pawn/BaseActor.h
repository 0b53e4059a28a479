#pragma once

#include "Game/Player/UpdateType.h"
#include "Net/Protocol/MapState.h"
#include "Net/Protocol/Move.h"
#include "Scene/Board/Rules/BoardCells.h"
#include "Scene/Board/Rules/TurnQueue.h"
#include "Widget/TipKinds.h"
#include "Widget/VoAirTalk.h"
#include "engine/scene/Layer.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Action;
class Animation;
class Sprite;
class TileLayer;
class TileMap;
} // namespace engine

class GameMapScene;
class VoLabelTTF;

using rules::outdata;

/// The four facings of a pawn, as the walk rule numbers them.
enum MoveDirectionType : int32_t {
    MOVE_UP = 0,    // row - 1: up and right on screen
    MOVE_DOWN = 1,  // row + 1: down and left
    MOVE_LEFT = 2,  // column - 1: up and left
    MOVE_RIGHT = 3, // column + 1: down and right
};

/// The states a card puts on a pawn.
enum CardStateType : int16_t {
    CARDSTATE_NONE = 0,
    CARDSTATE_INVINCIBLE = 1,
    CARDSTATE_DAZED = 3,  // the state ends the pawn's turns by itself while it lasts
    CARDSTATE_ASTRAY = 4, // the state walks the pawn by itself while it lasts
    CARDSTATE_LABOUR = 5,
    CARDSTATE_PRISON = 6,
    CARDSTATE_SEALED = 7,
    CARDSTATE_SLOWED = 8,
    CARDSTATE_BOMB = 12,
};

/// Whether a state's effect plays as a step of a turn (0) or shows at once (any other value).
enum eSpriteFreeState : int32_t { SPRITE_STATE_PLAY = 0, SPRITE_STATE_AT_ONCE = 1 };

using rules::ActorActionType;
using StepList = std::vector<engine::Ref<engine::Action>>;

/// A pawn on the board: the local player's, a computer opponent's, a thief's or a mysterious general's.
/// The pawn itself draws nothing: its figure sprite, with its labels and state icons, and its dice stand
/// on the board's object layer. It walks, shows card, state and event effects, keeps the card states it
/// carries, and plays its turn as a queue of actions whose steps the board's pushes built.
///
/// Its duties keep a source file each: the core (figure, facing, place, camera, release; BaseActorCore.cpp),
/// the walks (BaseActorWalk.cpp), the effects (BaseActorEffects.cpp), the card states (BaseActorStates.cpp)
/// and the turn's queue (BaseActorQueue.cpp).
class BaseActor : public engine::Factory<BaseActor, engine::Layer> {
public:
    static constexpr float kWalkFrameDelay = 0.08f;
    static constexpr float kIdleFrameDelay = 0.25f;
    static constexpr int kIdleActionTag = 1000;
    static constexpr int kStateIconTag = 100;
    static constexpr float kCameraSeconds = 0.7f;
    static constexpr float kCameraStillSeconds = 0.3f;

    BaseActor();
    ~BaseActor() override;
    bool init() { return Layer::init(); }

    // --- Set-up and release (the core) ---------------------------------------------------------------
    /// The set-up every kind runs once its figure is known.
    virtual void initBase(GameMapScene& board);
    void releaseStartAction();
    void releaseThisCallBack();
    void releaseRound();

    // --- Animations and facing -----------------------------------------------------------------------------
    void loadAction(const std::string& name, const std::string& prefix, int unused, int first, int last,
                    float delay);
    void addAction(const std::string& name, engine::Ref<engine::Animation> animation);
    engine::Ref<engine::Animation> getActionForName(const std::string& name) const;
    const std::map<std::string, engine::Ref<engine::Animation>>& getActionDictionary() const {
        return actionDictionary;
    }
    void resetRunDaiJiAnimation();
    void stopDaiJiAnimation();
    void setActorDirection(MoveDirectionType facing);
    MoveDirectionType getActorDirection() const { return actorDirection; }
    void hasoneanimationEnd(int facing);

    // --- Place and camera ----------------------------------------------------------------------------------
    engine::Point GetSpritePosition(int x, int y) const;
    int GetSpriteIndexForTile() const;
    void reSpriteOrderZVertexZ(int camp);
    void MoveViewToSprite(int camp);
    engine::Ref<engine::Action> showMoveViewToSprite(int camp);
    engine::Sprite* getSprite() const { return sprite.get(); }
    void SetPosition(engine::Point position);
    engine::Point GetPosition() const;
    void setVisibleFalseCampCallBack(int camp);
    /// Stops and removes a node that a one-shot effect added.
    static void removeSprite(engine::Node* target);
    void setJianYuYiGongPosition(int state);
    void resetStateViewList();

    // --- The walks -----------------------------------------------------------------------------------------
    /// The walk of a move reply: the dice, the steps, the meetings on the end tile, then the landing.
    void moveSprite(const protocol::World2ClientPlayerMoveResult& record);
    void setMoveSprite(const protocol::World2ClientPlayerMoveResult& record) { lastMove = record; }
    /// The tutorial's walk of a number of steps, without the server.
    void moveSprite(int steps);
    void UpdateMapMoveInfoResult(const protocol::World2ClientUpdateMapMoveInfoResult& record);
    engine::Ref<engine::Action> showUpdateMapMoveAction();
    engine::Ref<engine::Action> HideSpriteAction() const;
    engine::Ref<engine::Action> ShowSpriteAction() const;
    void middleFunctionAction();
    void StartHideToShowActionOver();
    void resetViewRect();
    engine::Ref<engine::Action> CheckMoveEndMapState();
    engine::Ref<engine::Action> showPlayerNpcGold();
    engine::Ref<engine::Action> showPlayerNpcCard();
    void showSuccessMission();
    void helpMoveOver();
    /// The last step of every walk: the kind's own end, with the board's cells.
    virtual void hasSprieMoveEnd();
    virtual void hasSprieMoveEnd(std::vector<outdata>& cells);
    virtual void checkMoveEndPoint();
    /// A step of the walk's ending that meets the pawns on the end tile; a short pause here.
    virtual engine::Ref<engine::Action> CheckMoveEndMapHeroThiefNPC();

    // --- Effects -------------------------------------------------------------------------------------------
    engine::Ref<engine::Action> showSystemBox();
    engine::Ref<engine::Action> showSystemBox(std::string_view text);
    engine::Ref<engine::Action> showSystemBox(std::string_view text1, std::string_view text2, int number1,
                                              int number2, MSGTYPE type, int value);
    engine::Ref<engine::Action> showSystemBox(std::string_view text1, std::string_view text2, int number1,
                                              int number2, RandEventType type, int value);
    engine::Ref<engine::Action> showSystemTip(eSystemTip tip, int value);
    engine::Ref<engine::Action> showSystemTip(std::string_view text);
    engine::Ref<engine::Action> ShowSpriteAirTalk(int camp, int value, TALKTYPE type);
    engine::Ref<engine::Action> ShowIconAirTalk(TALKTYPE type);
    engine::Ref<engine::Action> showUseCardEffect(int cardId);
    engine::Ref<engine::Action> ShowUseCardAnimationSuccess(int cardId, int camp);
    engine::Ref<engine::Action> ShowUseCardAnimationFaile(int cardId, int blockerId, int camp);
    engine::Ref<engine::Action> ShowUseCardAnimationForLand(int cardId, int landKey);
    engine::Ref<engine::Action> showCampStateAnimation(int camp, CardStateType state,
                                                       eSpriteFreeState freeState);
    engine::Ref<engine::Action> showDownRandomEffect();
    void releaseMapStateObject(int tile);

    // --- Card states ---------------------------------------------------------------------------------------
    virtual void GetObjectStateInfoResult(const protocol::World2ClientGetObjectStateInfoResult& reply);
    virtual void UpdateObjectStateInfoResult(const protocol::World2ClientUpdateObjectStateInfo& push);
    bool isHeroHasState(CardStateType state) const;
    const protocol::Msg_ObjectStateInfo* GetHeroStateInfo(CardStateType state) const;
    void initObjectStateInfo(int index, int camp, const protocol::Msg_ObjectStateInfo& record,
                             eSpriteFreeState freeState);
    void initObjectStateAction(CardStateType state, int camp, eSpriteFreeState freeState);
    void cancelObjectStateAction(CardStateType state);
    void hasReturnToNextRound(CardStateType state);
    void deleteObjectStateInfo(const protocol::Msg_ObjectStateInfo& record);
    void removeObjectState(int index);
    void updateDesRoundObjectState();
    /// Counts the states down at the start of the pawn's turn and lets a state play the turn.
    void isHeroAutoAction();
    const std::vector<protocol::Msg_ObjectStateInfo>& getObjectStates() const { return objectStates; }

    // --- The turn's queue ----------------------------------------------------------------------------------
    void OnUpdateRandomEventResult(const protocol::World2ClientUpdateRandEventResult& push);
    void SetUseCard(const protocol::World2ClientUpdateUseCardInfo& push);
    void actorChangeState();
    void SetNextActorState();
    void runObjStateAction();
    void runObjStateActionOver();
    void runBuilderAction();
    void runBuilderActionOver();
    void UseCardStart();
    void UseCardOver();
    void runRandomEventAction();
    void runRandomEventActionOver();
    void runMapStateAction();
    void runMapStateActionOver();
    /// The board queues a land or building effect, or a marker, as an action of this pawn's turn.
    void queueBuilderSequence(StepList steps);
    void queueMapStateSequence(StepList steps);
    void queueAction(ActorActionType action);
    const std::vector<int32_t>& getActionQueue() const { return actionQueue; }
    std::vector<int32_t>& actionQueueForReorder() { return actionQueue; }
    StepList& getObjStateSteps() { return objStateSteps; }

    // --- Fields the board and the kinds read ---------------------------------------------------------------
    protocol::World2ClientPlayerMoveResult lastMove{};
    protocol::World2ClientUpdateMapMoveInfoResult lastMapMove{};
    int tileX = 0;
    int tileY = 0;
    int figure = 0;
    int camp = 0;
    int actorType = 0;
    bool isMoving = false;
    unsigned actionIndex = 0;
    bool isActing = false;
    bool moveEndReceived = false;
    bool checkEndPoint = true;
    float walkFrameDelay = kWalkFrameDelay;
    VoLabelTTF* getNameLabel() const { return nameLabel.get(); }
    std::string name() const;
    engine::Sprite* getHeroIcon() const { return heroIcon.get(); }
    engine::Sprite* getDiceSprite() const { return diceSprite.get(); }
    GameMapScene* getBoard() const { return board; }

    void update(float seconds) override;

protected:
    /// Places the figure on its tile in the object layer, with the dice beside it.
    void placeOnBoard();
    /// A step that calls back into this pawn only while it lives.
    engine::Ref<engine::Action> callback(std::function<void(BaseActor&)> then);
    /// The pawn of a camp on this pawn's board, or null.
    BaseActor* pawnOfCamp(int camp) const;
    engine::Size windowSize() const;
    engine::Node* objectLayer() const;
    /// The dice's roll ending on `face`.
    engine::Ref<engine::Action> diceStep(int face, bool serverWalk);
    StepList walkSteps(int steps, bool serverWalk);
    void runSteps(StepList steps);

    MoveDirectionType actorDirection = MOVE_UP;
    std::map<std::string, engine::Ref<engine::Animation>> actionDictionary;
    GameMapScene* board = nullptr;
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Sprite> diceSprite;
    engine::Ref<engine::Sprite> heroIcon;
    engine::Ref<VoLabelTTF> nameLabel;
    engine::Ref<engine::Node> effectSprite;
    engine::Ref<VoLabelTTF> valueLabel;
    std::vector<int32_t> actionQueue;
    std::vector<protocol::Msg_ObjectStateInfo> objectStates;
    StepList objStateSteps;
    StepList randomEventSteps;
    std::vector<StepList> useCardSequences;
    std::vector<StepList> mapStateSequences;
    std::vector<StepList> builderSequences;

private:
    void addStateIcon(int index, const protocol::Msg_ObjectStateInfo& record);
    void setStateCount(int index, int rounds);
    engine::Point cameraTargetOf(int camp) const;
};
