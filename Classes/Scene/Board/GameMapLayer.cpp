/*
 * Turns touches into map scrolling and tile taps, and forwards timeline callbacks to the board. A
 * touch runs from touchBegan through touchMoved to touchEnded, sharing one flag that tells a drag
 * from a tap. The land and building callbacks first turn the server's lot number into a cell
 * index, and do nothing when no cell matches.
 */
#include "Scene/Board/GameMapLayer.h"

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Scene/Board/GameMapScene.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

bool GameMapLayer::init(GameMapScene& scene) {
    if (!Layer::init())
        return false;
    board = &scene;
    touchMovedFlag = false;
    scheduleOnce(
        "passedMapTip", [this](float) { runPassedMapTip(); }, kPassedMapTipDelay);
    return true;
}

void GameMapLayer::runPassedMapTip() {
    board->showPassedMapTip();
}

void GameMapLayer::registerForTouches() {
    engine::Director::shared().touches().add(*this, kTouchPriority, false);
}

void GameMapLayer::onEnter() {
    Layer::onEnter();
    registerForTouches();
}

void GameMapLayer::onExit() {
    unregisterFromTouches();
    Layer::onExit();
    // The board's content goes with its scene; a later entry has built its own already, and at the end of
    // the game the board may have gone before its scene.
    if (GameMapScene::board() == board && board->getMapLayer() == this)
        board->releaseAll();
}

bool GameMapLayer::touchBegan(const engine::Touch&) {
    // Needed besides the reset in touchEnded, because a cancelled drag leaves the flag set.
    touchMovedFlag = false;
    return true;
}

void GameMapLayer::touchMoved(const engine::Touch& touch) {
    const engine::Point delta = touch.location - touch.previousLocation;
    // A move event without displacement does not count as a drag, so a still finger can still tap.
    if (delta == engine::Point{})
        return;
    // Set before the walking check: dragging while a pawn walks scrolls nothing, yet its release
    // still picks no target.
    touchMovedFlag = true;
    if (board->pawnWalking)
        return;
    board->moveMap(delta);
    // After the scroll, the window of shown tiles is centred again on the screen's middle, not on
    // the finger.
    board->positionSetTileXY(engine::Director::shared().designSize().center());
}

void GameMapLayer::touchEnded(const engine::Touch& touch) {
    // Undoes the zoom before the tile lookup: at zoom 0.5, a touch at x 300 becomes 600.
    const engine::Point onMap = touch.location / board->zoom();
    const engine::Point tile = board->PositionGetTileXY(onMap);
    // A drag never picks a target; the card targeting takes the tap while it shows targets.
    if (!touchMovedFlag && board->hooks.targetTapped)
        board->hooks.targetTapped(tile);
    touchMovedFlag = false;
}

void GameMapLayer::mapInitLandCallBack(const protocol::World2ClientUpdateBuildInfo& record) {
    const int cell = board->GetIndexForBuilderInfoMsg(record.lot.landNumber);
    if (cell >= 0)
        board->initLand(cell, record.lot.owner);
}

void GameMapLayer::mapInitBuildCallBack(const protocol::World2ClientUpdateBuildInfo& record) {
    const int cell = board->GetIndexForBuilderInfoMsg(record.lot.landNumber);
    if (cell < 0)
        return;
    // Building id 0 means the lot has no building now, so the drawn one is removed without its
    // land.
    if (record.lot.buildingId != 0)
        board->initBuild(1, cell, record.lot.buildingId, record.lot.owner);
    else
        board->deleteBuild(cell, false);
}

void GameMapLayer::mapResetLandCallBack(const protocol::World2ClientUpdateBuildInfo& record) {
    const int cell = board->GetIndexForBuilderInfoMsg(record.lot.landNumber);
    if (cell >= 0)
        board->ReSetLand(cell, record.lot.owner);
}

void GameMapLayer::initMapStateCallBack(const protocol::World2ClientUpdateMapStateInfo& record) {
    board->initAndUpdateMapState(record, true, true);
}

void GameMapLayer::playerSoundEffectCallBack(int effect) {
    GameMain::Instance()->playerEffact(static_cast<SoundEffectType>(effect));
}

void GameMapLayer::releaseThisSprite(engine::Node* node) {
    if (!node)
        return;
    // Removal comes last, since it may release the final reference and leave the pointer dangling.
    node->stopAllActions();
    node->removeFromParent(true);
}

void GameMapLayer::touchOKAction() {
    if (board->hooks.targetConfirmed)
        board->hooks.targetConfirmed();
}

void GameMapLayer::touchCancelAction() {
    if (board->hooks.targetCancelled)
        board->hooks.targetCancelled();
}
