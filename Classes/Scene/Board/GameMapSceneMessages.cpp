// The server's messages to the board: moves and jumps, lands and buildings, the landing pages' replies,
// pawns' states, events and cards, markers, opponents and wanderers arriving and leaving, announcements
// and fights; and the board's share of the end of the player's move.

#include "Config/BattleInfoManager.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Net/Senders/Move.h"
#include "Scene/Board/GameMapLayer.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/MapStateActor.h"
#include "Scene/Pawn/NpcActor.h"
#include "Scene/Pawn/OtherActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIManager.h"
#include "Widget/UIPrompLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <fmt/format.h>

namespace {

constexpr int kLocalCamp = 1;
/// Buildings above this id are not drawn.
constexpr int32_t kLastDrawnBuilding = 999;
/// A building push of this reason comes from a card: it plays in the turn of the pawn that used it.
constexpr uint16_t kCardBuildReason = 10004;
constexpr uint8_t kBuildingChanged = 0;
constexpr uint8_t kLandChanged = 1;
constexpr uint8_t kRemoved = 2;
constexpr uint8_t kRemovesMarker = 1;
constexpr uint8_t kOnlyMarked = 2;
constexpr uint8_t kTavernOpens = 0;
constexpr uint8_t kTavernAnswered = 1;
constexpr int16_t kBattlePointFight = 0;
constexpr int16_t kPvpFight = 1;
constexpr int16_t kMonsterFight = 2;
constexpr float kNoBoxPause = 0.1f;

} // namespace

// --- Moves
// --------------------------------------------------------------------------------------------------

void GameMapScene::moveSprite(const protocol::World2ClientPlayerMoveResult& record) {
    lastMove = record;
    BaseActor* pawn = GetActorForCamp(record.camp);
    if (!pawn)
        return;
    if (record.camp == kLocalCamp) {
        movePending = false;
        playerMoveOpen = true;
        pawn->moveSprite(record);
        return;
    }
    pawn->setMoveSprite(record);
    pawn->queueAction(ActorActionType::Walk);
}

void GameMapScene::moveRefused() {
    movePending = false;
    UIManager::Instance()->setSysUILayerEnable(true);
}

void GameMapScene::moveEndRefused() {
    roundAwaited = false;
    if (isQuiet())
        UIManager::Instance()->setSysUILayerEnable(true);
}

void GameMapScene::UpdateMapMoveInfoResult(const protocol::World2ClientUpdateMapMoveInfoResult& record) {
    if (BaseActor* pawn = GetActorForCamp(record.camp))
        pawn->UpdateMapMoveInfoResult(record);
}

// --- Lands and buildings
// ------------------------------------------------------------------------------------

void GameMapScene::initBuildCreateResult() {
    UIManager::Instance()->removeUI(UITYPE_BUILD);
}

void GameMapScene::initBuyLandResult() {
    UIManager::Instance()->removeUI(UITYPE_BUY_LAND);
}

void GameMapScene::OnUpdateBuildInfoResult(const protocol::World2ClientUpdateBuildInfo& record) {
    const outdata* cell = cellAt(GetIndexForBuilderInfoMsg(record.lot.landNumber));
    if (!cell || record.lot.buildingId > kLastDrawnBuilding || !mapLayer)
        return;
    StepList steps;
    bool toActingPawn = record.reason == kCardBuildReason;
    // The steps read the push when they play: the cell changes hands with the effect's last step.
    GameMapLayer* layer = mapLayer;
    const engine::Weak<engine::Node> alive = layer->weak();
    auto later = [alive, layer,
                  record](void (GameMapLayer::*then)(const protocol::World2ClientUpdateBuildInfo&)) {
        return engine::call([alive, layer, record, then] {
            if (alive.lock())
                (layer->*then)(record);
        });
    };
    if (record.kind == kBuildingChanged) {
        steps.push_back(ShowBuildInfoEffect(record));
        if (cell->camp == record.lot.owner) {
            steps.push_back(later(&GameMapLayer::mapInitBuildCallBack));
        } else {
            steps.push_back(later(&GameMapLayer::mapResetLandCallBack));
            toActingPawn = true;
        }
    } else if (record.kind == kLandChanged && record.lot.buildingId == 0) {
        steps.push_back(ShowBuyLandEffect(record));
        steps.push_back(later(&GameMapLayer::mapInitLandCallBack));
    } else {
        return;
    }
    BaseActor* acting = GetActorForCamp(actingCamp);
    if (acting && (toActingPawn || actingCamp != kLocalCamp)) {
        acting->queueBuilderSequence(std::move(steps));
        if (acting->camp == kLocalCamp)
            playPlayerQueueSoon();
        return;
    }
    if (BaseActor* player = playerActor(); player && player->getSprite())
        player->getSprite()->run(engine::sequence(std::move(steps)));
}

// --- The landing pages' replies ----------------------------------------------------------------------------

namespace {

/// A page of the landing that could not be made ends the move, which it would have ended on closing.
void endMoveWithout(UITYPE kind, GameMapScene& board) {
    UIManager& ui = *UIManager::Instance();
    if (ui.getLayer(kind) || ui.getEMoveEndType() != kind)
        return;
    ui.setEMoveEndType(UITYPE_NONE);
    board.sendMoveEnd();
}

} // namespace

void GameMapScene::initTavernResult(unsigned char kind) {
    UIManager& ui = *UIManager::Instance();
    if (kind == kTavernOpens) {
        ui.createUI(UITYPE_TAVERN, scene());
        endMoveWithout(UITYPE_TAVERN, *this);
    } else if (kind == kTavernAnswered) {
        if (MessageBoxLayer* box = ui.getMessageBoxLayer())
            box->closeThis();
    }
}

void GameMapScene::OnMsgSmithResult(const std::array<int32_t, 8>& goods) {
    smithGoods = goods;
    UIManager& ui = *UIManager::Instance();
    ui.setEMoveEndType(UITYPE_BLACKSMITH);
    ui.createUI(UITYPE_BLACKSMITH, scene());
    endMoveWithout(UITYPE_BLACKSMITH, *this);
}

void GameMapScene::OnUpdateUseItemResult() {
    UIManager& ui = *UIManager::Instance();
    if (ui.getLayer(UITYPE_CARD_BAG))
        ui.removeUI(UITYPE_CARD_BAG);
    if (ui.getLayer(UITYPE_CARD_SELECT_DICE))
        ui.removeUI(UITYPE_CARD_SELECT_DICE);
}

// --- Pawns' states, events and cards --------------------------------------------------------------------

void GameMapScene::OnGetRandomEventResult(const protocol::World2ClientUpdateRandEventResult& record) {
    if (BaseActor* pawn = GetActorForCamp(record.camp))
        pawn->OnUpdateRandomEventResult(record);
}

void GameMapScene::OnGetObjectStateInfoResult(const protocol::World2ClientGetObjectStateInfoResult& reply) {
    BaseActor* pawn = GetActorForCamp(reply.camp);
    if (!pawn) {
        engine::alert(fmt::format("Camp = {} , is error", reply.camp), "error");
        return;
    }
    pawn->GetObjectStateInfoResult(reply);
}

void GameMapScene::OnUpdateObjectStateInfo(const protocol::World2ClientUpdateObjectStateInfo& record) {
    if (BaseActor* pawn = GetActorForCamp(record.camp))
        pawn->UpdateObjectStateInfoResult(record);
}

void GameMapScene::OnUpdateUseCardInfo(const protocol::World2ClientUpdateUseCardInfo& record) {
    if (BaseActor* pawn = GetActorForCamp(record.camp))
        pawn->SetUseCard(record);
}

// --- Markers, opponents and wanderers
// -----------------------------------------------------------------------

void GameMapScene::OnUpdateMapStateInfo(const protocol::World2ClientUpdateMapStateInfo& record) {
    if (record.op == kRemoved) {
        if (record.removal == kRemovesMarker)
            DeleteMapState(record.marker.square);
        return;
    }
    switch (record.marker.kind) {
    case MapStateActor::kRoadblock:
    case MapStateActor::kBomb: initAndUpdateMapState(record, false, true); break;
    case MapStateActor::kMonster:
    case MapStateActor::kMarchingMonster: initAndUpdateMapState(record, true, true); break;
    default: break;
    }
}

void GameMapScene::OnUpdateMapNpcInfo(const protocol::World2ClientUpdateMapNpcInfo& record) {
    if (record.npc.mapId == GameData::Instance()->mapId && record.op == kRemoved)
        deleteNpcMapBuild(record.npc.camp);
}

namespace {

template <class Record>
void wandererPush(GameMapScene& board, uint8_t op, uint8_t leaving, const Record& record,
                  void (OtherActor::*setUp)(GameMapScene&, const Record&)) {
    constexpr uint8_t kArrives = 1;
    if (op == kArrives) {
        // A pawn the board has already is not made twice.
        if (board.GetActorForCamp(record.camp) || !board.scene())
            return;
        auto pawn = OtherActor::create();
        board.addPawn(pawn);
        ((*pawn).*setUp)(board, record);
        return;
    }
    if (op != kRemoved)
        return;
    auto* pawn = dynamic_cast<OtherActor*>(board.GetActorForCamp(record.camp));
    if (!pawn)
        return;
    pawn->removePending = true;
    if (leaving != kOnlyMarked)
        pawn->FailoutMapAction();
}

} // namespace

void GameMapScene::OnUpdateMapHeroInfo(const protocol::World2ClientUpdateMapHeroInfo& record) {
    wandererPush(*this, record.op, record.leaving, record.hero, &OtherActor::initWithHeroInfo);
}

void GameMapScene::OnUpdateMapThiefInfo(const protocol::World2ClientUpdateMapThiefInfo& record) {
    wandererPush(*this, record.op, record.leaving, record.thief, &OtherActor::initWithThiefInfo);
}

void GameMapScene::addPawn(engine::Ref<OtherActor> pawn) {
    placeOtherActor(std::move(pawn));
}

// --- Announcements -----------------------------------------------------------------------------------------

void GameMapScene::OnPromptUpdateResult(const protocol::World2ClientPromptUpdate& record) {
    UIManager& ui = *UIManager::Instance();
    if (record.type == static_cast<int16_t>(protocol::PromptType::BarLine)) {
        auto* bar = ui.layer<UIPrompLayer>(UITYPE_PROMP);
        if (bar && scene() && scene() == engine::Director::shared().runningScene())
            bar->AddMessage(record.text);
        return;
    }
    if (record.type != static_cast<int16_t>(protocol::PromptType::BoardText))
        return;
    if (helpMode != HELP_NONE) {
        engine::logInfo("guild mode,no sys announce...");
        return;
    }
    engine::logInfo("annouce string length = {}", record.text.size());
    if (record.text.empty())
        return;
    if (bossTalkRunning) {
        heldAnnouncement = record.text; // the last one, as an open board would show it last
        return;
    }
    openAnnouncement(record.text);
}

void GameMapScene::openAnnouncement(const std::string& text) {
    UIManager& ui = *UIManager::Instance();
    ui.createUI(UITYPE_GONGGAO, scene());
    if (ui.getLayer(UITYPE_GONGGAO) && hooks.showAnnouncement)
        hooks.showAnnouncement(text);
}

// --- Fights
// -------------------------------------------------------------------------------------------------

void GameMapScene::initFightResult() {
    fightReportReady = true;
    initEnterFight();
}

void GameMapScene::initFightResult(const protocol::Msg_FightReportInfo& report) {
    fightReportReady = true;
    // A monster square's fight opens from the landing, and is fought as a battle point's.
    if (report.Type == kMonsterFight)
        GameData::Instance()->fightReport.Type = kBattlePointFight;
    if (report.Type == kBattlePointFight || report.Type == kPvpFight)
        initEnterFight();
}

void GameMapScene::initEnterFight() {
    if (!fightReportReady)
        return;
    // The report is played now, whatever its point: a later landing must not play it again. Nor is there
    // a landing left waiting for a fight, however this one came: a later refusal ends no move.
    fightReportReady = false;
    GameData::Instance()->moveBattlePending = false;
    changeGameState(GAMEMAPSTATE_FIGHT);
    UIManager& ui = *UIManager::Instance();
    ui.createUI(UITYPE_FIGHT, scene());
    const BattlePointInfo* point = BattleInfoManager::Instance()->FindBattlePointInfo(
        static_cast<uint16_t>(GameData::Instance()->battlePointId));
    if (!point)
        return;
    GameMain::Instance()->playerBackGroundMusic(
        point->kind == BattlePointInfo::kBossKind ? "res/music/bossfight.mp3" : "res/music/fight.mp3", true);
    if (!ui.getLayer(UITYPE_FIGHT_BATTLE))
        GameData::Instance()->fightFlags.fromBoard = false;
}

// --- The end of the player's move ------------------------------------------------------------------------

int GameMapScene::sendMoveEnd() {
    PlayerActor* player = playerActor();
    if (player)
        player->isActing = false;
    // A rolled move opens a round: the other pawns play their turns first, and the display comes on when
    // the round hands the board back. Without a roll (the board's entry) no round follows.
    roundAwaited = playerMoveOpen;
    roundAwaitedFor = 0;
    playerMoveOpen = false;
    if (!roundAwaited)
        UIManager::Instance()->setSysUILayerEnable(true);
    if (player && player->specialMapOver && player->getSprite()) {
        player->specialMapOver = false;
        engine::Ref<engine::Action> box = UIManager::Instance()->reliveSystemMsgBox(uiText("changTeShuMap"));
        player->getSprite()->run(engine::sequence(box ? box : engine::delay(kNoBoxPause),
                                                  engine::call([weak = player->weak<PlayerActor>()] {
                                                      if (auto pawn = weak.lock())
                                                          pawn->showChangTeShuMapCallBack();
                                                  })));
    }
    return sendEndCurrentAct();
}

void GameMapScene::sendMoveStart() {
    movePending = true;
    NetPlayerMove();
}
