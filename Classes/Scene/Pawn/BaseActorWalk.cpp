// The walks: a move reply's walk with its dice and the meetings at its end, the tutorial's walk, and the
// jump to another tile that a card plays.

#include "Config/ItemInfoManager.h"
#include "Config/MissionInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/MapStateActor.h"
#include "Scene/Board/Rules/PawnRules.h"
#include "Scene/Pawn/BaseActor.h"
#include "Widget/UISlots.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/tilemap/TileMap.h"

#include <fmt/format.h>

namespace {

// Turns a move into one list of timed actions and afterwards settles where the pawn stands.
// walkSteps advances tileX, tileY and actorDirection while it builds, so these fields hold the end
// of the walk before its first step is played, and the checks built after it look at the end tile.
// A server walk finishes in hasSprieMoveEnd, which can correct the pawn against lastMove, while
// the tutorial's walk finishes in helpMoveOver. A jump writes the same lastMove and can share that
// end.
constexpr int kDiceFaces = 6;
constexpr float kDiceFrameSeconds = 0.1f;
constexpr float kDiceBefore = 0.2f;
constexpr float kDiceAfter = 0.8f;
constexpr float kDiceBelowFigure = 120;
constexpr engine::Point kDiceAway{-100, -100};
constexpr float kJumpSeconds = 0.15f;
constexpr float kShortPause = 0.01f;
constexpr float kNoticePause = 0.1f;
// One tile takes four walk frames: at a frame delay of 0.1 s a step lasts 0.4 s.
constexpr int kWalkStepFrames = 4;

/// The talk of a marker that a pawn stops on.
constexpr int kBombTalk = 20007;
constexpr int kRoadblockTalk = 20011;
constexpr TALKTYPE kMarkerTalkType = TALKTYPE_CARD_SUCCESS;
constexpr int16_t kRoadblock = 11;
constexpr int16_t kBomb = 12;
constexpr int16_t kMonsterMarker = 13;
constexpr int kItemReward = 2;
constexpr int kCardReward = 3;
constexpr int kNoPendingItem = -1;
constexpr int kLocalCamp = 1;

} // namespace

// Builds one action per tile and moves the pawn's logical place along as it goes. Call it once per
// walk: a second call would start from the end of the first, though nothing has been seen to move
// yet.
StepList BaseActor::walkSteps(int steps, bool serverWalk) {
    StepList list;
    const rules::BoardShape& shape = board->shape();
    const std::vector<outdata>& cells = board->getCells();
    rules::WalkBoard walk;
    walk.width = shape.columns;
    walk.height = shape.rows;
    // The lambdas hold the shape and the cells by reference, which works because the walk board
    // does not outlive this method.
    walk.road = [&](rules::TilePoint at) { return rules::hasRoad(cells, shape, at); };
    // Only a server walk gets this rule: a city road cell whose dataA has battle point info counts
    // as a turning point. A local walk leaves it unset.
    if (serverWalk)
        walk.turnsBack = [&](rules::TilePoint at) {
            const outdata* cell = board->cellAt(shape.indexOf(at));
            return cell && cell->isRoad() && cell->kind() == MapBlockType::City &&
                   PlayerBattleInfo::Instance()->FindBattlePointInfo(cell->dataA) != nullptr;
        };
    // The mask keeps the facing within 0 to 3 before the cast.
    const auto path = rules::walkSteps(walk, {tileX, tileY}, static_cast<rules::Facing>(actorDirection & 3),
                                       steps, serverWalk ? rules::WalkKind::Server : rules::WalkKind::Local);
    const float stepSeconds = kWalkStepFrames * walkFrameDelay;
    for (const rules::WalkStep& step : path) {
        const int facing = static_cast<int>(step.facing);
        const rules::FacingArt art = rules::facingArt(facing);
        StepList parts{callback([facing](BaseActor& pawn) { pawn.hasoneanimationEnd(facing); }),
                       engine::moveTo(stepSeconds, GetSpritePosition(step.tile.x, step.tile.y))};
        // With art for the facing, the move and the walk cycle run side by side as one part.
        // Without it the plain move stays, so the figure glides but still arrives on time.
        if (auto walking = getActionForName(art.back ? "back" : "front"))
            parts[1] = engine::spawn(parts[1], engine::animate(walking));
        parts.push_back(callback([](BaseActor& pawn) { pawn.resetViewRect(); }));
        list.push_back(engine::sequence(std::move(parts)));
        // The target position above is already fixed in the action, so the fields can go ahead to
        // this tile. After the loop they name the last one.
        tileX = step.tile.x;
        tileY = step.tile.y;
        actorDirection = static_cast<MoveDirectionType>(facing);
    }
    return list;
}

// Places the dice at once, but shows it only when the returned action runs. A walk must therefore
// build this before the figure moves, as the place is taken from the figure's present position.
engine::Ref<engine::Action> BaseActor::diceStep(int face, bool serverWalk) {
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    for (int number = 1; number <= kDiceFaces; ++number)
        frames.push_back(engine::SpriteFrames::shared().frame(fmt::format("diceframe_{}.png", number)));
    frames.push_back(engine::SpriteFrames::shared().frame(fmt::format("dicedot_{}.png", face)));
    // Frames that were not found are dropped, so a missing picture shortens the roll and no null
    // frame reaches the sprite or the animation.
    std::erase(frames, nullptr);
    // The dice is left showing the face, which the roll then puts back when it ends.
    for (const auto& frame : frames)
        diceSprite->setFrame(frame);
    // The dice is placed half a window to the left of the figure and 120 below it. In a window 960
    // wide, a figure at (800, 500) puts it at (320, 380).
    diceSprite->setPosition(sprite->position() - engine::Point{windowSize().width * 0.5f, kDiceBelowFigure});
    // With all seven frames found, the roll takes 0.2 + 7 * 0.1 + 0.8 = 1.7 s before the dice is
    // hidden.
    StepList roll{engine::delay(kDiceBefore), engine::show(),
                  engine::call([] { GameMain::Instance()->playerEffact(SoundEffectType::DiceRoll); }),
                  engine::animate(engine::Animation::create(std::move(frames), kDiceFrameSeconds, 1, true)),
                  engine::delay(kDiceAfter)};
    // The mission notice comes after the final pause and before the dice is hidden, so it is up
    // before the walk starts.
    if (serverWalk)
        roll.push_back(callback([](BaseActor& pawn) { pawn.showSuccessMission(); }));
    roll.push_back(engine::hide());
    // The pawn runs the list, so the roll is aimed at the dice; otherwise showing, hiding and
    // animating would act on the figure.
    return engine::targeted(diceSprite, engine::sequence(std::move(roll)));
}

void BaseActor::moveSprite(const protocol::World2ClientPlayerMoveResult& record) {
    // Kept for the end of the walk, where checkMoveEndPoint compares the pawn with the square and
    // facing stored here.
    lastMove = record;
    board->positionSetTileXY(windowSize().center());
    isMoving = true;
    board->pawnWalking = true;
    // A pawn let go by labour or jail walks before the state's end is pushed: it leaves the building
    // from its own square, in sight.
    if (record.steps > 0 && sprite && !sprite->isVisible() &&
        (isHeroHasState(CARDSTATE_PRISON) || isHeroHasState(CARDSTATE_LABOUR))) {
        sprite->setPosition(GetSpritePosition(tileX, tileY));
        reSpriteOrderZVertexZ(camp);
        sprite->setVisible(true);
    }

    StepList steps;
    steps.push_back(callback([](BaseActor& pawn) { pawn.stopDaiJiAnimation(); }));
    // The roll goes in front, so the figure stays idle while the dice turns and stops idling only
    // when it sets off. A dice of 0 means a move without a roll.
    if (record.dice != 0)
        steps.insert(steps.begin(), diceStep(record.dice, true));
    // This has to come before the checks below: they look at tileX and tileY, which walkSteps sets
    // to the end tile. With no steps they look at the tile the pawn is on.
    if (record.steps > 0)
        for (auto& step : walkSteps(record.steps, true))
            steps.push_back(std::move(step));
    // What waits at the end is read now, before the pawn has moved.
    steps.push_back(CheckMoveEndMapState());
    steps.push_back(CheckMoveEndMapHeroThiefNPC());
    steps.push_back(showPlayerNpcGold());
    steps.push_back(showPlayerNpcCard());
    steps.push_back(callback([](BaseActor& pawn) { pawn.hasSprieMoveEnd(); }));
    runSteps(std::move(steps));
    isMoving = true;
}

void BaseActor::moveSprite(int steps) {
    board->positionSetTileXY(windowSize().center());
    isMoving = true;
    StepList list{diceStep(steps, false), callback([](BaseActor& pawn) { pawn.stopDaiJiAnimation(); })};
    // A count below 1 still walks one tile.
    for (auto& step : walkSteps(std::max(steps, 1), false))
        list.push_back(std::move(step));
    list.push_back(callback([](BaseActor& pawn) { pawn.resetRunDaiJiAnimation(); }));
    list.push_back(callback([](BaseActor& pawn) { pawn.helpMoveOver(); }));
    runSteps(std::move(list));
}

void BaseActor::hasSprieMoveEnd() {
    // The figure stands idle before the kind's end runs, which may start the next pawn's walk.
    resetRunDaiJiAnimation();
    hasSprieMoveEnd(board->getCells());
}

// Shared by walks and jumps. The correction comes before the idle animation is started again, so
// the figure idles with its final facing.
void BaseActor::hasSprieMoveEnd(std::vector<outdata>&) {
    isMoving = false;
    diceSprite->setPosition(kDiceAway);
    if (checkEndPoint)
        checkMoveEndPoint();
    resetRunDaiJiAnimation();
    // The flag skips the correction for one end only; it is set again here, so the next walk is
    // checked as usual.
    checkEndPoint = true;
}

void BaseActor::checkMoveEndPoint() {
    const rules::BoardShape& shape = board->shape();
    const int width = shape.columns;
    // Squares are numbered row by row: on a board 20 wide, tile (5, 3) is 3 * 20 + 5 = 65. Square
    // and facing must both match, or the pawn is set down anew; a square outside the board is
    // ignored.
    const bool inPlace = lastMove.endSquare == tileY * width + tileX && lastMove.facing == actorDirection;
    if (!inPlace && shape.containsIndex(lastMove.endSquare)) {
        const rules::TilePoint end = shape.tileOf(lastMove.endSquare);
        tileX = end.x;
        tileY = end.y;
        const engine::Point at = rules::pawnCentre(shape, end);
        sprite->setPosition(at);
        reSpriteOrderZVertexZ(camp);
        const engine::Size window = windowSize();
        const float zoom = board->zoom();
        // Puts the middle of the figure in the middle of the window. At x 1000, zoom 0.5, a figure
        // 100 wide and a window 960 wide, this gives -(500 + 25 - 480) = -45. Map and object layer
        // get the same offset, or the pawns would slide off their tiles.
        const engine::Point camera{
            -(at.x * zoom + sprite->contentSize().width * 0.5f * zoom - window.width * 0.5f),
            -(at.y * zoom + sprite->contentSize().height * 0.5f * zoom - window.height * 0.5f)};
        if (board->getTileMap())
            board->getTileMap()->setPosition(camera);
        objectLayer()->setPosition(camera);
        actorDirection = static_cast<MoveDirectionType>(lastMove.facing);
    }
    board->positionSetTileXY(windowSize().center());
}

engine::Ref<engine::Action> BaseActor::CheckMoveEndMapHeroThiefNPC() {
    return engine::delay(kShortPause);
}

// --- The jump ----------------------------------------------------------------------------------------------

void BaseActor::UpdateMapMoveInfoResult(const protocol::World2ClientUpdateMapMoveInfoResult& record) {
    lastMapMove = record;
    // The jump's goal replaces the last walk's, so a later end check does not send the pawn back
    // to where that walk ended. The facing changes now, the tile only in the middle of the jump.
    lastMove.endSquare = record.square;
    lastMove.facing = record.facing;
    actorDirection = static_cast<MoveDirectionType>(record.facing);
}

// The figure narrows to nothing in 0.15 s, changes tile while it has no width, and widens again in
// 0.15 s, so it is not seen sliding across the board.
engine::Ref<engine::Action> BaseActor::showUpdateMapMoveAction() {
    return engine::sequence(
        HideSpriteAction(), callback([](BaseActor& pawn) { pawn.middleFunctionAction(); }),
        ShowSpriteAction(), callback([](BaseActor& pawn) { pawn.StartHideToShowActionOver(); }));
}

engine::Ref<engine::Action> BaseActor::HideSpriteAction() const {
    return engine::scaleTo(kJumpSeconds, 0, 1);
}

engine::Ref<engine::Action> BaseActor::ShowSpriteAction() const {
    return engine::scaleTo(kJumpSeconds, 1, 1);
}

void BaseActor::middleFunctionAction() {
    const rules::BoardShape& shape = board->shape();
    // A square outside the board leaves the pawn on its tile; the idle animation and the view are
    // still renewed.
    if (shape.containsIndex(lastMapMove.square)) {
        const rules::TilePoint at = shape.tileOf(lastMapMove.square);
        tileX = at.x;
        tileY = at.y;
        sprite->setPosition(GetSpritePosition(tileX, tileY));
    }
    resetRunDaiJiAnimation();
    MoveViewToSprite(camp);
}

void BaseActor::StartHideToShowActionOver() {
    // Only the local camp's jump with a landing of 1 runs the end of a walk; other jumps stop once
    // the figure is back.
    if (lastMapMove.camp == kLocalCamp && lastMapMove.landing == 1)
        hasSprieMoveEnd(board->getCells());
}

void BaseActor::resetViewRect() {
    board->positionSetTileXY(windowSize().center());
}

// --- What waits at the end of a walk ---------------------------------------------------------------------

engine::Ref<engine::Action> BaseActor::CheckMoveEndMapState() {
    // Runs while the list is being built, so the marker is chosen now and only its hiding waits
    // for the end of the walk.
    MapStateActor* marker = board->mapStateAt(tileY * board->shape().columns + tileX);
    if (!marker)
        return engine::delay(kShortPause);
    switch (marker->kind()) {
    case kBomb:
        return engine::sequence(marker->GetHideAction(), ShowSpriteAirTalk(camp, kBombTalk, kMarkerTalkType));
    case kRoadblock:
        return engine::sequence(marker->GetHideAction(),
                                ShowSpriteAirTalk(camp, kRoadblockTalk, kMarkerTalkType));
    case kMonsterMarker: {
        GameData& data = *GameData::Instance();
        const BaseItemInfo* item = ItemInfoManager::Instance()->FindItemInfo(data.pendingMapStateItem);
        // Without a known item the pending id is kept and nothing is announced.
        if (!item)
            return engine::delay(kShortPause);
        const int itemId = data.pendingMapStateItem;
        board->showGetItemAnimation(kItemReward, itemId);
        board->showGetItemAnimation(kCardReward, itemId);
        // Cleared after the id has been copied and used, so the same item is not announced again
        // by the next marker. The two animations above are requested at once, not as steps.
        data.pendingMapStateItem = kNoPendingItem;
        return engine::sequence(marker->GetHideAction(),
                                showSystemTip(formatText("%s%s", uiText("get"), item->name)));
    }
    default: return marker->GetHideAction();
    }
}

engine::Ref<engine::Action> BaseActor::showPlayerNpcGold() {
    GameData& data = *GameData::Instance();
    const int value = camp == kLocalCamp ? data.npcGold : data.GetPlayerNpcGold(camp);
    // Only a loss is reported: -50 for camp 1 goes on to the tip, while 0 or a gain gives just the
    // short pause.
    if (value >= 0)
        return engine::delay(kNoticePause);
    data.SetPlayerNpcGold(camp, 0);
    // For camp 1 and -50 the text reads "PlayerCamp==1==-50".
    auto tip = showSystemTip(
        formatText(camp == kLocalCamp ? "Player%s=%d==%d" : "Npc%s=%d==%d", "Camp=", camp, value));
    return tip ? tip : engine::delay(kNoticePause);
}

engine::Ref<engine::Action> BaseActor::showPlayerNpcCard() {
    GameData& data = *GameData::Instance();
    const int value = camp == kLocalCamp ? data.npcCard : data.GetPlayerNpcCard(camp);
    // Unlike gold, cards are reported in both directions; only 0 is passed over.
    if (value == 0)
        return engine::delay(kNoticePause);
    data.SetPlayerNpcCard(camp, 0);
    auto tip = showSystemTip(formatText(camp == kLocalCamp ? "Card======%s=%d==%d" : "NPcCard======%s=%d==%d",
                                        "Camp=", camp, value));
    // A tip that yields no action is replaced by a pause, so the list of steps gets no null entry.
    return tip ? tip : engine::delay(kNoticePause);
}

void BaseActor::showSuccessMission() {
    // Taken by reference, so the 0 written at the end clears the value in the game data and the
    // mission is announced once. An id without a row is left as it is.
    int32_t& mission = GameData::Instance()->moveMissionDone();
    const MissionInfo* row = MissionInfoManager::Instance()->FindMissionInfo(mission);
    if (!row)
        return;
    ui::addMsgLayer(MSGBOX_HOVER_TEXT, board->scene(), formatText(uiText("successMission"), row->name));
    mission = 0;
}

// The hook is optional; when none is set, the tutorial's walk just ends.
void BaseActor::helpMoveOver() {
    if (board->hooks.tutorialWalkDone)
        board->hooks.tutorialWalkDone();
}
