// The pawn's core: its figure and animations, its facing, its place and depth on the board, the camera
// that follows it, the icons of its states, the labour and prison buildings, and its release.

#include "Scene/Board/BoardActions.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/PawnRules.h"
#include "Scene/Pawn/BaseActor.h"
#include "Widget/UISlots.h"
#include "Widget/UIType.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/tilemap/TileMap.h"

#include <fmt/format.h>

namespace {

constexpr int kAnimationFrames = 4;
/// State icons stand in a row above the name, this far from the figure's left and this far apart.
constexpr float kStateIconsLeft = 60;
constexpr float kStateIconGap = 5;
constexpr float kReleaseFadeSeconds = 2;
/// Pawns of camps above this (thieves and generals) leave at once; the others fade out first.
constexpr int kLastFadingCamp = 3;

} // namespace

BaseActor::BaseActor() {
    lastMove.result = protocol::ResultCode::Success;
}

BaseActor::~BaseActor() = default;

// Needs figure to be set already and can run again on the same pawn, so it first lets go of what
// an earlier set-up made. It only creates the sprites; placeOnBoard puts the figure and the dice
// on the object layer afterwards.
void BaseActor::initBase(GameMapScene& scene) {
    actionDictionary.clear();
    sprite.reset();
    diceSprite.reset();
    heroIcon.reset();
    effectSprite.reset();
    valueLabel.reset();
    isMoving = isActing = moveEndReceived = false;
    walkFrameDelay = kWalkFrameDelay;
    checkEndPoint = true;
    scheduleUpdate(0);

    board = &scene;
    actionQueue.clear();
    objectStates.clear();
    actionIndex = 0;

    // The atlas must be in before loadAction, which looks its frames up by name and passes over
    // those it doesn't find.
    engine::SpriteFrames::shared().addAtlas(fmt::format("heroanimation/hero{}animation.plist", figure));
    // The delay is handed over here, so a later change of walkFrameDelay needs the animations
    // loaded again. Four walking frames of 0.08 make a cycle of 0.32 seconds, four idle ones of
    // 0.25 a full second.
    loadAction("front", fmt::format("hero{}_front", figure), 0, 1, kAnimationFrames, walkFrameDelay);
    loadAction("back", fmt::format("hero{}_back", figure), 0, 1, kAnimationFrames, walkFrameDelay);
    loadAction("frontDai", fmt::format("hero{}_front_dai", figure), 0, 1, kAnimationFrames, kIdleFrameDelay);
    loadAction("backDai", fmt::format("hero{}_back_dai", figure), 0, 1, kAnimationFrames, kIdleFrameDelay);

    sprite = engine::Sprite::create(fmt::format("hero{}_front1.png", figure));
    // The position is the middle of the figure's lower edge, which is why cameraTargetOf adds half
    // the height.
    sprite->setAnchor(engine::anchors::kBottom);
    sprite->setVisible(true);
    // The dice and the effect sprite need some frame to start with and stay hidden for now. Hero
    // figures lend their icon; other figures use their first front frame and keep heroIcon null.
    std::string lastFrame = fmt::format("hero{}_front1.png", figure);
    if (figure >= 1 && figure <= rules::kLastHeroFigure) {
        lastFrame = fmt::format("heroIcon_{}.png", figure);
        heroIcon = engine::Sprite::create(lastFrame);
        heroIcon->setAnchor(engine::anchors::kBottomLeft);
    }
    diceSprite = engine::Sprite::create(lastFrame);
    diceSprite->setAnchor(engine::anchors::kBottomLeft);
    diceSprite->setVisible(false);
    auto placeholder = engine::Sprite::create(lastFrame);
    placeholder->setAnchor(engine::anchors::kBottomLeft);
    placeholder->setVisible(false);
    effectSprite = placeholder;

    objStateSteps.clear();
    randomEventSteps.clear();
    // Comes last because it needs the sprite, the board and the loaded idle animations.
    resetRunDaiJiAnimation();
}

std::string BaseActor::name() const {
    return nameLabel ? nameLabel->getString() : std::string();
}

// --- Animations and facing -----------------------------------------------------------------------------

void BaseActor::loadAction(const std::string& name, const std::string& prefix, int, int first, int last,
                           float delay) {
    // Both ends count: prefix hero3_front with 1 to 4 asks for hero3_front1.png to
    // hero3_front4.png. A missing frame shortens the animation instead of stopping the set-up.
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    for (int number = first; number <= last; ++number)
        if (auto frame = engine::SpriteFrames::shared().frame(fmt::format("{}{}.png", prefix, number)))
            frames.push_back(std::move(frame));
    addAction(name, engine::Animation::create(std::move(frames), delay, 1, true));
}

void BaseActor::addAction(const std::string& name, engine::Ref<engine::Animation> animation) {
    actionDictionary[name] = std::move(animation);
}

// Null for a name that was not loaded, so callers test before they animate.
engine::Ref<engine::Animation> BaseActor::getActionForName(const std::string& name) const {
    const auto found = actionDictionary.find(name);
    return found == actionDictionary.end() ? nullptr : found->second;
}

// Puts the pawn at rest. The old idle loop is stopped by its tag, so loops don't pile up and the
// sprite's other actions go on. The walking marks of the board and the pawn are cleared even when
// there is no sprite, which also ends the camera following in update.
void BaseActor::resetRunDaiJiAnimation() {
    if (sprite) {
        // Two sets of pictures, front and back, serve four facings; flipping makes up the rest.
        const rules::FacingArt art = rules::facingArt(actorDirection);
        sprite->setFlipX(art.flipped);
        sprite->stopActionByTag(kIdleActionTag);
        if (auto idle = getActionForName(art.back ? "backDai" : "frontDai")) {
            auto forever = engine::repeatForever(engine::animate(idle));
            forever->setTag(kIdleActionTag);
            sprite->run(forever);
        }
    }
    if (board)
        board->pawnWalking = false;
    isMoving = false;
}

void BaseActor::stopDaiJiAnimation() {
    if (sprite && sprite->actionByTag(kIdleActionTag))
        sprite->stopActionByTag(kIdleActionTag);
}

// Turning also means standing still: the idle loop starts and isMoving becomes false, so a caller
// that turns a walking pawn has to set isMoving again.
void BaseActor::setActorDirection(MoveDirectionType facing) {
    actorDirection = facing;
    resetRunDaiJiAnimation();
}

// Sets a single standing picture and leaves actorDirection alone. A running idle loop would soon
// replace the picture, so it should be stopped beforehand.
void BaseActor::hasoneanimationEnd(int facing) {
    if (!sprite)
        return;
    const rules::FacingArt art = rules::facingArt(facing);
    sprite->setFrame(fmt::format("hero{}_{}1.png", figure, art.back ? "back" : "front"));
    sprite->setFlipX(art.flipped);
}

// --- Place and camera ------------------------------------------------------------------------------------

engine::Point BaseActor::GetSpritePosition(int x, int y) const {
    return rules::pawnStand(board->shape(), {x, y});
}

// Tiles are numbered row by row: with 20 columns, column 3 of row 2 is 2 * 20 + 3 = 43.
int BaseActor::GetSpriteIndexForTile() const {
    return tileY * board->shape().columns + tileX;
}

// Needs initBase first, for the board and both sprites. The position is set before the rest
// because draw order, vertex depth and the dice's place are all taken from it.
void BaseActor::placeOnBoard() {
    sprite->setPosition(GetSpritePosition(tileX, tileY));
    sprite->setAliasFiltering(true);
    objectLayer()->addChild(sprite, rules::pawnOrder(board->shape(), sprite->position().y));
    sprite->setVertexZ(rules::pawnDepth(board->shape(), sprite->position().y));
    objectLayer()->addChild(diceSprite, GameMapScene::kDiceOrder);
    diceSprite->setPosition(sprite->position());
}

// Works on the pawn of the given camp, which need not be this one. Both values depend on the
// figure's height on the board, so they are renewed after it moves.
void BaseActor::reSpriteOrderZVertexZ(int ofCamp) {
    BaseActor* pawn = pawnOfCamp(ofCamp);
    if (!pawn || !pawn->sprite)
        return;
    engine::Sprite& figureSprite = *pawn->sprite;
    figureSprite.setVertexZ(rules::pawnDepth(board->shape(), figureSprite.position().y));
    const int order = rules::pawnOrder(board->shape(), figureSprite.position().y);
    // This runs on each frame of a walk, so the layer's children are reordered only when the order
    // has changed.
    if (figureSprite.parent() && figureSprite.zOrder() != order)
        figureSprite.parent()->reorderChild(&figureSprite, order);
}

// Where the object layer must stand for the figure's middle to be at the window's centre. In a
// window of 800 by 480 at zoom 1, a figure 100 high at (1000, 600) gives 400 - 1000 = -600 and 240
// - 600 - 50 = -410. Without such a pawn the layer's present place is returned, so the camera
// stays.
engine::Point BaseActor::cameraTargetOf(int ofCamp) const {
    BaseActor* pawn = pawnOfCamp(ofCamp);
    if (!pawn || !pawn->sprite)
        return objectLayer() ? objectLayer()->position() : engine::Point{};
    const engine::Sprite& figureSprite = *pawn->sprite;
    const engine::Size window = windowSize();
    const float zoom = board->zoom();
    return {window.width * 0.5f - figureSprite.position().x * zoom,
            window.height * 0.5f - figureSprite.position().y * zoom -
                figureSprite.contentSize().height * 0.5f * zoom};
}

// Jumps there at once; showMoveViewToSprite is the gliding form for use in a sequence.
void BaseActor::MoveViewToSprite(int ofCamp) {
    if (!board || !objectLayer() || !pawnOfCamp(ofCamp))
        return;
    reSpriteOrderZVertexZ(ofCamp);
    objectLayer()->setPosition(cameraTargetOf(ofCamp));
    // During a walk this is left to update, which does it after the tile map has caught up with
    // the layer.
    if (!isMoving)
        board->positionSetTileXY(windowSize().center());
}

engine::Ref<engine::Action> BaseActor::showMoveViewToSprite(int ofCamp) {
    engine::Node* layer = objectLayer();
    // A pause stands in when there is nothing to follow, so the caller can put the result into a
    // sequence untested.
    if (!layer || !pawnOfCamp(ofCamp))
        return engine::delay(kCameraStillSeconds);
    reSpriteOrderZVertexZ(ofCamp);
    // The duration, unlike the target, is settled now: 0.7 seconds if the camera is off the pawn
    // as the step is built, otherwise 0.3.
    const bool moves = cameraTargetOf(ofCamp) != layer->position();
    // The target is taken when the step plays, so that a step queued before a walk follows the pawn.
    auto where = [self = weak<BaseActor>(), ofCamp]() {
        auto pawn = self.lock();
        return pawn ? pawn->cameraTargetOf(ofCamp) : engine::Point{};
    };
    // The sequence runs on a sprite but this step has to move the object layer, so it carries its
    // own target.
    return engine::targeted(layer->handle(), std::make_shared<MoveToWhenStarted>(
                                                 moves ? kCameraSeconds : kCameraStillSeconds, where));
}

void BaseActor::SetPosition(engine::Point position) {
    if (sprite)
        sprite->setPosition(position);
}

engine::Point BaseActor::GetPosition() const {
    return sprite ? sprite->position() : engine::Point{};
}

void BaseActor::setVisibleFalseCampCallBack(int ofCamp) {
    if (BaseActor* pawn = pawnOfCamp(ofCamp); pawn && pawn->sprite)
        pawn->sprite->setVisible(false);
}

void BaseActor::removeSprite(engine::Node* target) {
    if (!target)
        return;
    target->stopAllActions();
    target->removeFromParent();
}

// Other states are ignored. The figure is hidden and moved to the building's tile, where the
// camera will then find it; tileX and tileY keep their values.
void BaseActor::setJianYuYiGongPosition(int state) {
    if (state != CARDSTATE_LABOUR && state != CARDSTATE_PRISON)
        return;
    sprite->setVisible(false);
    const int tile = state == CARDSTATE_LABOUR ? board->yiGongTile : board->jianYuTile;
    // Without a valid tile for the building the figure is still hidden but stays where it was.
    if (board->shape().containsIndex(tile)) {
        const rules::TilePoint at = board->shape().tileOf(tile);
        sprite->setPosition(GetSpritePosition(at.x, at.y));
        reSpriteOrderZVertexZ(camp);
    }
    // The board hears of it only if the state's record is already in objectStates, so the record
    // has to be added first.
    if (const protocol::Msg_ObjectStateInfo* record = GetHeroStateInfo(static_cast<CardStateType>(state)))
        board->updateJianYuVec(UpdateType::Add, *record, camp);
}

void BaseActor::resetStateViewList() {
    if (!sprite)
        return;
    const float nameHeight = nameLabel ? nameLabel->contentSize().height : 0;
    // An icon's tag is kStateIconTag plus its record's index, so tags must be kept in step when
    // records are removed. Icons 30 wide stand at 60, 95 and 130; an index without an icon leaves
    // a gap.
    for (int index = 0; index < static_cast<int>(objectStates.size()); ++index) {
        engine::Node* icon = sprite->childByTag(kStateIconTag + index);
        if (!icon)
            continue;
        icon->setPosition(static_cast<float>(index) * (icon->contentSize().width + kStateIconGap) +
                              kStateIconsLeft,
                          sprite->contentSize().height + nameHeight);
    }
}

// --- The frame ---------------------------------------------------------------------------------------------

void BaseActor::update(float) {
    if (!board || !objectLayer())
        return;
    // Only a walk pulls the camera along on each frame; at other times the layer stays where a
    // camera step or a caller put it.
    if (isMoving)
        MoveViewToSprite(camp);
    engine::TileMap* map = board->getTileMap();
    // The tile map is a node apart from the object layer and has to be brought to the same place,
    // whatever moved the layer. The tile at the centre is worked out again only when that
    // happened.
    if (map && map->position() != objectLayer()->position()) {
        map->setPosition(objectLayer()->position());
        board->positionSetTileXY(windowSize().center());
    }
}

// --- Release -----------------------------------------------------------------------------------------------

void BaseActor::releaseStartAction() {
    // The fade is an action of the sprite, so a pawn without one has to go straight to the
    // release.
    if (camp > kLastFadingCamp || !sprite) {
        releaseThisCallBack();
        return;
    }
    // Steps left from a walk or a turn must not run on into the fade.
    sprite->stopAllActions();
    // The step holds the pawn, so that it lives through its fade though the board has let it go.
    sprite->run(
        engine::sequence(showMoveViewToSprite(camp), engine::fadeOut(kReleaseFadeSeconds),
                         engine::call([self = handle<BaseActor>()] { self->releaseThisCallBack(); })));
}

// Passes over references already reset, so it copes with a pawn that has lost some of its nodes.
// Actions and schedules are stopped before a node leaves its parent, so that they don't go on for
// a node that someone else still holds.
void BaseActor::releaseThisCallBack() {
    auto drop = [](auto& node) {
        if (!node)
            return;
        node->stopAllActions();
        node->unscheduleAll();
        node->removeFromParent();
        node.reset();
    };
    drop(sprite);
    drop(heroIcon);
    drop(diceSprite);
    drop(effectSprite);
    if (valueLabel) {
        valueLabel->removeFromParent();
        valueLabel.reset();
    }
    releaseRound();
    randomEventSteps.clear();
    actionDictionary.clear();
    objStateSteps.clear();
    objectStates.clear();
    // The end of a show of its own (a pawn that left by itself); in the middle of a round the display stays
    // as the round leaves it.
    if (board && board->isQuiet())
        ui::setSysUILayerEnable(true);
    unscheduleAll();
    // Stays last: the parent may hold the final reference to this pawn, and members must not be
    // touched after that.
    removeFromParent();
}

// Drops the steps built for the round and clears its two flags. actionQueue, actionIndex and the
// card states are left as they are.
void BaseActor::releaseRound() {
    useCardSequences.clear();
    builderSequences.clear();
    mapStateSequences.clear();
    randomEventSteps.clear();
    objStateSteps.clear();
    isActing = false;
    moveEndReceived = false;
}

// --- Helpers -----------------------------------------------------------------------------------------------

engine::Ref<engine::Action> BaseActor::callback(std::function<void(BaseActor&)> then) {
    // The weak reference means a queued step doesn't keep the pawn alive. If the pawn is gone the
    // step does nothing and the sequence goes on.
    return engine::call([self = weak<BaseActor>(), then = std::move(then)] {
        if (auto pawn = self.lock())
            then(*pawn);
    });
}

BaseActor* BaseActor::pawnOfCamp(int ofCamp) const {
    return board ? board->GetActorForCamp(ofCamp) : nullptr;
}

engine::Size BaseActor::windowSize() const {
    return engine::Director::shared().designSize();
}

engine::Node* BaseActor::objectLayer() const {
    return board ? board->getObjectLayer() : nullptr;
}

// Without a sprite the steps are dropped, so a callback at their end won't come. An empty list
// becomes a pause of 0, which gives the sequence something to run.
void BaseActor::runSteps(StepList steps) {
    if (!sprite)
        return;
    if (steps.empty())
        steps.push_back(engine::delay(0));
    sprite->run(engine::sequence(std::move(steps)));
}
