/*
 * Brings a thief or a general onto the board, shows its arrival, and takes it off again when it is
 * struck or leaves. Both kinds share one set-up, and afterwards the figure tells them apart. Two
 * paths read removePending: the player's pawn collects a strike from a wanderer that has it set,
 * and the end of the wanderer's own walk turns it into a departure. Both paths finish in
 * CallBackFunctionOver, where the board deletes the pawn by its camp.
 */
#include "Scene/Pawn/OtherActor.h"

#include "Config/ItemInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/SecretHeroBox.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"

namespace {

constexpr engine::Color kThiefNameColour{255, 255, 0};
constexpr float kFadeSeconds = 2;
constexpr int kLocalCamp = 1;
constexpr auto kThiefArrives = static_cast<MSGTYPE>(24);
constexpr auto kGeneralArrives = static_cast<MSGTYPE>(22);
constexpr auto kThiefTalk = static_cast<TALKTYPE>(17);
constexpr auto kGeneralTalk = static_cast<TALKTYPE>(32);
constexpr auto kStruckThiefTalk = static_cast<TALKTYPE>(40);
constexpr auto kLeavingThiefTalk = static_cast<TALKTYPE>(35);
constexpr int kGoldReward = 0;
constexpr int kHeroPointReward = 1;
constexpr int kItemReward = 2;
constexpr int kCardReward = 3;
constexpr int kExpReward = 4;

/// The comment of the general's box by the hero push's code: 1 and above a hero won, -1 and -2 none.
int secretHeroKind(int code) {
    if (code >= 1)
        return SecretHeroBox::kWon;
    if (code == -1)
        return SecretHeroBox::kMissed;
    if (code == -2)
        return SecretHeroBox::kKept;
    // Zero means no box: StrikeActorAction tests the result, so a code of 0 or -3 opens nothing.
    return 0;
}

} // namespace

void OtherActor::initWithHeroInfo(GameMapScene& scene, const protocol::Msg_MapHeroInfo& record) {
    initWanderer(scene, record, false);
}

void OtherActor::initWithThiefInfo(GameMapScene& scene, const protocol::Msg_MapThiefInfo& record) {
    initWanderer(scene, record, true);
}

void OtherActor::initWanderer(GameMapScene& scene, const protocol::MapWandererInfo& record, bool thief) {
    // The general's arrival switches the system interface layer off. setIsTouchCallBack, the last
    // step of InMapShow, switches it on again if the board is quiet by then.
    if (!thief)
        UIManager::Instance()->setSysUILayerEnable(false);
    removePending = false;
    // isThief reads this figure, so it has to be set before InMapShow chooses the messages and the
    // talk.
    figure = thief ? rules::kThiefFigure : rules::kGeneralFigure;
    camp = record.camp;
    actorType = thief ? kThiefType : kGeneralType;
    actorDirection = static_cast<MoveDirectionType>(record.facing);
    initBase(scene);

    const engine::Size size = sprite->contentSize();
    nameLabel = VoLabelTTF::create(uiText(thief ? "xiaotou" : "shenmiwujiang"), kLabelFont, FONT_SIZE_28);
    if (thief)
        nameLabel->setColor(kThiefNameColour);
    nameLabel->setPosition(size.width / 2, size.height);
    sprite->addChild(nameLabel);

    const rules::BoardShape& shape = board->shape();
    // A square off the map is only logged: the tile keeps its earlier value, and the pawn is
    // placed and announced all the same.
    if (shape.containsIndex(record.square)) {
        tileX = record.square % shape.columns;
        tileY = record.square / shape.columns;
    } else {
        engine::logWarning("wanderer {} stands on tile {}, off the map", camp, record.square);
    }
    placeOnBoard();
    actorType = thief ? kThiefType : kGeneralType;
    InMapShow();
}

void OtherActor::hasSprieMoveEnd(std::vector<outdata>& cells) {
    BaseActor::hasSprieMoveEnd(cells);
    board->pawnWalking = false;
    // The flag is lowered before the departure starts, so a later walk end can't start it again.
    // The return skips SetNextActorState on this path.
    if (removePending) {
        removePending = false;
        FailoutMapAction();
        return;
    }
    SetNextActorState();
}

// The steps are only put together here and play when the caller runs them, but the general's box
// is created during this very call. Call it only for a strike that will really be played.
// engine::targeted keeps the steps on this pawn's sprite, even when another pawn's sprite runs the
// whole sequence.
engine::Ref<engine::Action> OtherActor::StrikeActorAction() {
    StepList steps{showMoveViewToSprite(camp)};
    if (!isThief()) {
        steps.push_back(showSystemBox());
        // The box opens as the walk starts, over the board.
        GameData& data = *GameData::Instance();
        if (const int kind = secretHeroKind(data.heroUpdateCode)) {
            UIManager::Instance()->createUI(UITYPE_SECRET_HERO, board->scene());
            if (auto* box = UIManager::Instance()->layer<SecretHeroBox>(UITYPE_SECRET_HERO))
                box->setFace(kind, data.lastHeroId);
        }
    } else {
        steps.push_back(
            showSystemBox(formatText(uiText("getMapThief"), Player::Instance()->getPlayerBaseInfo().name)));
        steps.push_back(ShowSpriteAirTalk(camp, 0, kStruckThiefTalk));
        steps.push_back(callback([](BaseActor& pawn) { static_cast<OtherActor&>(pawn).ShowAllItem(); }));
    }
    // Deleting the pawn has to come last, because the steps before it play on its sprite and
    // ShowAllItem reads its board.
    steps.push_back(callback([](BaseActor& pawn) { static_cast<OtherActor&>(pawn).CallBackFunctionOver(); }));
    return engine::targeted(sprite, engine::sequence(std::move(steps)));
}

void OtherActor::FailoutMapAction() {
    // The view goes to the wanderer for its farewell and its two-second fade, then back to the
    // player's pawn. The pawn is deleted only after that, as its own sprite runs the sequence.
    sprite->run(engine::sequence(
        showMoveViewToSprite(camp),
        isThief() ? ShowSpriteAirTalk(camp, 0, kLeavingThiefTalk) : showSystemBox(), DisappearanceAction(),
        showMoveViewToSprite(kLocalCamp),
        callback([](BaseActor& pawn) { static_cast<OtherActor&>(pawn).CallBackFunctionOver(); })));
}

void OtherActor::InMapShow() {
    const bool thief = isThief();
    sprite->run(engine::sequence(
        showSystemBox("", "", 0, 0, thief ? kThiefArrives : kGeneralArrives, 0), showMoveViewToSprite(camp),
        ShowSpriteAirTalk(camp, 0, thief ? kThiefTalk : kGeneralTalk), showMoveViewToSprite(kLocalCamp),
        callback([](BaseActor& pawn) { static_cast<OtherActor&>(pawn).setIsTouchCallBack(); })));
}

void OtherActor::ShowAllItem() {
    GameData& data = *GameData::Instance();
    UIManager& ui = *UIManager::Instance();
    engine::Node* where = board->scene();
    // Announces one counter and skips it at zero or below. With actorGold 50 and the other rewards
    // at 0, one message and one gold animation appear.
    auto gain = [&](int value, const char* word, int reward) {
        if (value <= 0)
            return;
        ui.addMsgLayer(MSGBOX_HOVER_TEXT, where, formatText("%s%d%s", uiText("get"), value, uiText(word)));
        board->showGetItemAnimation(reward, 0);
    };
    gain(data.actorGold, "jinbi", kGoldReward);
    gain(data.actorHeroPoint, "jianghun", kHeroPointReward);
    gain(data.actorExp, "jingyan", kExpReward);
    if (data.pendingActorItem > 0)
        if (const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(data.pendingActorItem)) {
            ui.addMsgLayer(MSGBOX_HOVER_TEXT, where, formatText("%s%s", uiText("get"), item->name));
            board->showGetItemAnimation(kCardReward, data.pendingActorItem);
            board->showGetItemAnimation(kItemReward, data.pendingActorItem);
        }
    // All four are cleared together, shown or not. A second thief struck in the same walk then
    // finds zeros and doesn't announce the same gains again.
    data.actorGold = data.actorHeroPoint = data.actorExp = data.pendingActorItem = 0;
    // Held by reference, so the 0 written after the message reaches the store and the mission is
    // announced once.
    int32_t& mission = data.strikeMissionDone();
    if (const MissionInfo* row = MissionInfoManager::Instance()->FindMissionInfo(mission)) {
        ui.addMsgLayer(MSGBOX_HOVER_TEXT, where, formatText(uiText("successMission"), row->name));
        mission = 0;
    }
}

engine::Ref<engine::Action> OtherActor::DisappearanceAction() const {
    return engine::fadeOut(kFadeSeconds);
}

void OtherActor::setIsTouchCallBack() {
    // The end of a show of its own: in the middle of a round the display stays as the round has it.
    if (board->isQuiet())
        UIManager::Instance()->setSysUILayerEnable(true);
}

void OtherActor::CallBackFunctionOver() {
    board->deleteNpcMapBuild(camp);
}
