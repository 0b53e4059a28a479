/*
 * Puts a marker's picture on its board tile and animates its arrival and removal. A successful
 * init comes first, because it sets the board and the picture that the other methods work on. The
 * show and hide sequences run on the picture, while their camera step is redirected to the board's
 * object layer. Both hide sequences end in releaseThis, which takes the marker out of the board
 * and the scene.
 */
#include "Scene/Board/MapStateActor.h"

#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/BoardGeometry.h"
#include "Scene/Pawn/BaseActor.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

namespace {

constexpr float kPictureBelowCentre = 14;
constexpr float kCameraSeconds = 0.7f;
constexpr float kCameraStillSeconds = 0.3f;
constexpr float kBlinkSeconds = 1;
constexpr int kBlinks = 4;
constexpr float kFadeSeconds = 1;
constexpr int kLocalCamp = 1;

} // namespace

const char* MapStateActor::pictureOf(int16_t kind) {
    switch (kind) {
    case kRoadblock: return "map_luzhang.png";
    case kBomb: return "map_zhadan.png";
    case kMonster: return "other25_1.png";
    case kStillMonster: return "monster.png";
    case kMarchingMonster: return "other26_1.png";
    default: return nullptr;
    }
}

bool MapStateActor::init(GameMapScene& scene, const protocol::World2ClientUpdateMapStateInfo& push) {
    if (!Layer::init())
        return false;
    board = &scene;
    updateOp = push.op;
    stateInfo = push.marker;
    const char* frame = pictureOf(stateInfo.kind);
    const rules::BoardShape& shape = board->shape();
    // Failing here leaves stateInfo filled but no picture, so later methods test the picture
    // before using it.
    if (!frame || !shape.containsIndex(stateInfo.square))
        return false;
    picture = engine::Sprite::create(frame);
    const rules::TilePoint at = shape.tileOf(stateInfo.square);
    tileX = at.x;
    tileY = at.y;
    picture->setAnchor(engine::anchors::kBottom);
    // Depth is column plus row: tile (3, 4) gets 7, the same as every tile on its diagonal.
    picture->setVertexZ(static_cast<float>(tileX + tileY));
    picture->setPosition(
        board->tileToPosition(tileX, tileY) +
        engine::Point{shape.tileWidth * 0.5f, shape.tileHeight * 0.5f - kPictureBelowCentre});
    picture->setFlipX(board->isMonsterDirection(tileX, tileY));
    return true;
}

engine::Ref<engine::Action> MapStateActor::MoveMapViewToThis() {
    engine::Node* layer = board->getObjectLayer();
    if (!layer || !picture)
        return engine::delay(kCameraStillSeconds);
    const engine::Size window = engine::Director::shared().designSize();
    const float zoom = board->zoom();
    const engine::Point at = picture->position();
    const float height = picture->contentSize().height;
    // The layer moves opposite to the picture: with a window 960 wide, zoom 1 and the picture at x
    // 700, the layer goes to 480 - 700 = -220.
    const engine::Point target{window.width / 2 - zoom * at.x,
                               window.height / 2 - zoom * at.y - zoom * (window.height / 2 - height)};
    const float seconds = at == layer->position() ? kCameraStillSeconds : kCameraSeconds;
    return engine::targeted(layer->handle(), engine::moveTo(seconds, target));
}

// The callback holds the marker weakly, so a running reveal doesn't keep it alive; if the marker
// has gone, the last step does nothing. That step forces the picture visible, whatever state the
// blink left it in.
engine::Ref<engine::Action> MapStateActor::GetShowAction() {
    return engine::targeted(picture,
                            engine::sequence(MoveMapViewToThis(), engine::blink(kBlinkSeconds, kBlinks),
                                             engine::call([self = weak<MapStateActor>()] {
                                                 if (auto marker = self.lock())
                                                     marker->setVisibleShow();
                                             })));
}

void MapStateActor::runShowAction() {
    if (picture)
        picture->run(GetShowAction());
}

engine::Ref<engine::Action> MapStateActor::GetHideAction() {
    // The step holds the marker until it has faded.
    return engine::targeted(
        picture, engine::sequence(engine::fadeOut(kFadeSeconds),
                                  engine::call([self = handle<MapStateActor>()] { self->releaseThis(); })));
}

void MapStateActor::runHideAction() {
    if (!picture)
        return;
    // An empty delay stands in for the camera's return, so the sequence keeps its shape when the
    // local camp has no actor.
    engine::Ref<engine::Action> back = engine::delay(0);
    if (BaseActor* player = board->GetActorForCamp(kLocalCamp))
        back = player->showMoveViewToSprite(kLocalCamp);
    // The camera visits the marker before the fade and returns only after it; the strong handle
    // keeps the marker alive until releaseThis has run.
    picture->run(engine::sequence(MoveMapViewToThis(), engine::fadeOut(kFadeSeconds), back,
                                  engine::call([self = handle<MapStateActor>()] { self->releaseThis(); })));
}

void MapStateActor::setVisibleShow() {
    if (picture)
        picture->setVisible(true);
}

void MapStateActor::releaseThis() {
    stopAllActions();
    // The board gets a reference to this marker, so it is told before the nodes are detached.
    board->forgetMapState(*this);
    if (picture)
        picture->removeFromParent(true);
    removeFromParent(true);
}
