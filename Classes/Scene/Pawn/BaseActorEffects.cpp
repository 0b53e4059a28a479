// The steps a pawn's turn shows: tip boxes and talk bubbles, a card in use and its effect on a pawn or on
// land, and the effects of the card states. A piece the pack or the tables lack gives a short pause.

#include "Config/CardInfoManager.h"
#include "Config/EffectInfoManager.h"
#include "Game/GameData.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/PawnRules.h"
#include "Scene/Pawn/BaseActor.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIManager.h"
#include "Widget/VoAirTalk.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

#include <fmt/format.h>

namespace {

// Builds the actions a turn shows without playing them: nearly every method returns one action,
// which the caller puts in its step list and runs later. A card or state effect first looks up its
// table rows, then creates a hidden sprite and attaches it, and the returned action shows, moves
// and finally removes it. Positions, facings and rows are therefore read when the step is built,
// not when it plays. Where a row, pawn or sprite is not there, the method returns a short delay,
// so callers can push the result untested. Card effects own their sprite through the action alone,
// while a card state also records its node in effectSprite.
constexpr float kNoBoxPause = 0.1f;
constexpr float kNoEffectPause = 0.1f;
constexpr float kStatePause = 0.05f;
constexpr float kShortPause = 0.01f;
constexpr float kBurstSeconds = 1;
constexpr float kBurstScale = 5;
// 1800 degrees is 5 x 360. The burst passes it to rotateTo as a target angle, the flights to
// rotateBy as a relative turn.
constexpr float kFiveTurns = 1800;
constexpr float kFlightSeconds = 2;
constexpr float kRunnerStepSeconds = 0.8f;
constexpr float kRunnerAfter = 0.5f;
constexpr float kRunnerEnd = 0.3f;
constexpr float kRunnerScale = 2;
constexpr float kDropSeconds = 1;
constexpr float kDropAfter = 0.2f;
constexpr float kStateSlide = 1;
constexpr float kStateHold = 0.2f;
constexpr float kStateAfter = 0.5f;
constexpr float kStateShowPause = 0.3f;
constexpr float kBubbleShareX = 1.0f / 3;
constexpr float kBubbleShareY = 0.8f;

// Cards by their table key (a card item's id modulo 100).
constexpr int kFallingCard = 15;
constexpr int kSoaringCard = 16;
constexpr int kSpinningCard = 17;
constexpr int kJumpCard = 14;
constexpr int kRunnerCard = 13;
constexpr int kLandDropCard = 3;
constexpr int kShieldBlocker = 12;
constexpr int kMirrorBlocker = 21;
constexpr int kReflectedCard = 22;
// This and the next two are effect ids for loadedEffect, not card keys like the constants above.
constexpr uint16_t kFallingCardEnd = 222;
constexpr uint16_t kRunnerAcross = 205; // facings up and left
constexpr uint16_t kRunnerAlong = 223;  // facings down and right

// Reduces an item id to its table key: 20012 and 21012 both give 12, so both count as
// kShieldBlocker.
constexpr int kCardKeys = CardInfo::kItemIdsPerCard;

/// The card's row and its effect, with the effect's frames loaded.
struct CardEffect {
    // Both pointers refer to rows owned by the config managers. A card whose effect row is not
    // found keeps card set and effect null, and the test below then reports the pair as not
    // usable.
    const CardInfo* card = nullptr;
    const EffectInfo* effect = nullptr;

    explicit operator bool() const { return card && effect; }
};

// The atlas is added before the row is returned, because callers go straight on to name its
// frames, either through effectPass or as a sprite made from "<animation>_1.png". Returns null,
// and adds no atlas, when the id has no row.
const EffectInfo* loadedEffect(uint16_t id) {
    const EffectInfo* effect = EffectInfoManager::Instance()->FindSkillEffectInfo(id);
    if (effect)
        engine::SpriteFrames::shared().addAtlas(fmt::format("skill/{}.plist", effect->animation));
    return effect;
}

// Takes a full item id and reduces it itself, so callers must pass the id and not the key alone.
CardEffect cardEffect(int cardId) {
    CardEffect found;
    found.card = CardInfoManager::Instance()->FindCardInfo(cardId % kCardKeys);
    if (found.card)
        found.effect = loadedEffect(static_cast<uint16_t>(found.card->effectId));
    return found;
}

/// One pass of an effect's frames.
engine::Ref<engine::Action> effectPass(const EffectInfo& effect) {
    return createFrameAction(effect.animation, effect.frameCount, effect.secondsPerFrame, false);
}

// The step holds only a weak reference, so an action waiting in a queue does not keep the node
// alive through this callback. It belongs at the end of a sequence, after the last step that moves
// or animates the node.
engine::Ref<engine::Action> removal(const engine::Ref<engine::Node>& node) {
    return engine::call(
        [weak = engine::Weak<engine::Node>(node)] { BaseActor::removeSprite(weak.lock().get()); });
}

} // namespace

// --- Tip boxes ---------------------------------------------------------------------------------------------

namespace {

// The UI may hand back an empty action. Swapping it for a 0.1 second delay keeps a null out of the
// step lists.
engine::Ref<engine::Action> orPause(const engine::Ref<engine::Action>& action) {
    return action ? action : engine::delay(kNoBoxPause);
}

// Writes the one shared text slot in GameData, so each call replaces the texts and numbers of the
// one before. Longer texts are cut at kTextLimit; shorter ones pass whole, since substr clamps its
// count.
void leaveTexts(std::string_view first, std::string_view second, int firstNumber, int secondNumber) {
    SysBoxText& texts = GameData::Instance()->sysBoxText;
    texts.first = std::string(first.substr(0, SysBoxText::kTextLimit));
    texts.second = std::string(second.substr(0, SysBoxText::kTextLimit));
    texts.firstNumber = firstNumber;
    texts.secondNumber = secondNumber;
}

} // namespace

// Opens no box; it is a 0.01 second step for places that need an action.
engine::Ref<engine::Action> BaseActor::showSystemBox() {
    return engine::delay(kShortPause);
}

engine::Ref<engine::Action> BaseActor::showSystemBox(std::string_view text) {
    return orPause(UIManager::Instance()->reliveSystemMsgBox(text));
}

// The texts must be left in GameData before the message is asked for, since reliveSystemMsg
// receives only the type and the value. Both happen while the step is built, not when it plays.
engine::Ref<engine::Action> BaseActor::showSystemBox(std::string_view text1, std::string_view text2,
                                                     int number1, int number2, MSGTYPE type, int value) {
    leaveTexts(text1, text2, number1, number2);
    return orPause(UIManager::Instance()->reliveSystemMsg(type, value));
}

// Same order as the MSGTYPE version. The enum type of the argument decides which reliveSystemMsg
// is called, so a cast at the call site changes the kind of box even when the number stays the
// same.
engine::Ref<engine::Action> BaseActor::showSystemBox(std::string_view text1, std::string_view text2,
                                                     int number1, int number2, RandEventType type,
                                                     int value) {
    leaveTexts(text1, text2, number1, number2);
    return orPause(UIManager::Instance()->reliveSystemMsg(type, value));
}

// Tips carry their content in the tip key or in the text, and leave the shared sysBoxText slot
// untouched.
engine::Ref<engine::Action> BaseActor::showSystemTip(eSystemTip tip, int value) {
    return orPause(UIManager::Instance()->reliveSystemMsg(tip, value));
}

engine::Ref<engine::Action> BaseActor::showSystemTip(std::string_view text) {
    return orPause(UIManager::Instance()->reliveSystemMsg(text));
}

// --- Talk bubbles ------------------------------------------------------------------------------------------

engine::Ref<engine::Action> BaseActor::ShowSpriteAirTalk(int ofCamp, int value, TALKTYPE type) {
    // The speaker is the pawn of ofCamp, which need not be this one: a card's user also builds the
    // bubble of its target.
    BaseActor* pawn = pawnOfCamp(ofCamp);
    if (!pawn || !pawn->sprite)
        return engine::delay(kNoBoxPause);
    // Figures past the last hero figure speak with the bubble of figure 1.
    const int speaker = pawn->figure <= rules::kLastHeroFigure ? pawn->figure : 1;
    auto bubble = VoAirTalk::create(type, speaker, value);
    if (!bubble)
        return engine::delay(kNoBoxPause);
    bubble->setAnchor(engine::anchors::kBottom);
    // The bubble becomes a child of the sprite, so its position is in the sprite's own coordinates
    // and it moves along with the pawn. On a sprite 90 wide and 100 high its bottom centre sits at
    // (30, 80).
    const engine::Size size = pawn->sprite->contentSize();
    bubble->setPosition(size.width * kBubbleShareX, size.height * kBubbleShareY);
    pawn->sprite->addChild(bubble);
    return orPause(bubble->relive());
}

// Speaks from the pawn's icon instead of its sprite on the map, with the same fallback to figure 1
// and no value to show.
engine::Ref<engine::Action> BaseActor::ShowIconAirTalk(TALKTYPE type) {
    if (!heroIcon)
        return engine::delay(kNoBoxPause);
    auto bubble = VoAirTalk::create(type, figure <= rules::kLastHeroFigure ? figure : 1, 0);
    if (!bubble)
        return engine::delay(kNoBoxPause);
    bubble->setAnchor(engine::anchors::kBottom);
    heroIcon->addChild(bubble);
    // Binding to heroIcon makes the action play on the icon even when the sequence around it runs
    // on another node.
    return engine::targeted(heroIcon, orPause(bubble->relive()));
}

// --- A card in use -----------------------------------------------------------------------------------------

engine::Ref<engine::Action> BaseActor::showUseCardEffect(int cardId) {
    // Only the icon is needed here, so this looks up the card row alone: a card without an effect
    // row still gets its burst.
    const CardInfo* card = CardInfoManager::Instance()->FindCardInfo(cardId % kCardKeys);
    if (!card || !sprite)
        return engine::delay(kNoEffectPause);
    auto icon = engine::Sprite::create(card->icon + ".png");
    // The icon goes in the object layer, not on the pawn, so it starts from the sprite's position
    // there plus half its height and does not follow a pawn that moves.
    icon->setPosition(sprite->position() + engine::Point{0, sprite->contentSize().height * 0.5f});
    icon->setVisible(false);
    objectLayer()->addChild(icon, GameMapScene::kEffectOrder);
    // Growth to five times the size, the spin and the fade run together for one second. Removal
    // has to come after the spawn, or it would cut the burst off.
    return engine::targeted(icon, engine::sequence(engine::show(),
                                                   engine::spawn(engine::scaleTo(kBurstSeconds, kBurstScale),
                                                                 engine::rotateTo(kBurstSeconds, kFiveTurns),
                                                                 engine::fadeOut(kBurstSeconds)),
                                                   removal(icon)));
}

namespace {

/// The sprite a card's effect plays on, at the feet of a pawn, hidden until its step.
engine::Ref<engine::Sprite> effectSpriteOn(const CardInfo& card, engine::Sprite& figureSprite) {
    auto made = engine::Sprite::create(card.icon + ".png");
    // The position can be copied as it stands because the effect is added to the figure's own
    // parent, where both share one coordinate space.
    made->setPosition(figureSprite.position());
    made->setAnchor(engine::anchors::kBottom);
    made->setVisible(false);
    if (figureSprite.parent())
        figureSprite.parent()->addChild(made, GameMapScene::kEffectOrder);
    return made;
}

} // namespace

// Plays a card that took effect on the pawn of ofCamp. All lookups are checked before the effect
// sprite is made, so that first early return leaves nothing on the map.
engine::Ref<engine::Action> BaseActor::ShowUseCardAnimationSuccess(int cardId, int ofCamp) {
    const CardEffect found = cardEffect(cardId);
    BaseActor* target = pawnOfCamp(ofCamp);
    if (!found || !target || !target->sprite)
        return engine::delay(kNoEffectPause);
    auto effect = effectSpriteOn(*found.card, *target->sprite);
    // Keeps the feet position, because the falling card moves the sprite away from it before its
    // steps are built.
    const engine::Point at = effect->position();
    StepList steps{engine::show()};
    switch (cardId % kCardKeys) {
    case kFallingCard: {
        const EffectInfo* end = loadedEffect(kFallingCardEnd);
        if (!end) {
            // The sprite is already attached by now. Returning without removing it would leave a
            // hidden node on the layer, since no action would ever take it off.
            removeSprite(effect.get());
            return engine::delay(kNoEffectPause);
        }
        // The fall starts at the top edge of the visible screen, given in map coordinates,
        // directly above the target. It ends at the middle of the screen, where effect 222 plays,
        // and not at the feet.
        effect->setPosition(at.x, board->screenTopInMap());
        steps.push_back(engine::spawn(engine::repeatForever(effectPass(*found.effect)),
                                      engine::moveTo(kFlightSeconds, {at.x, board->screenMiddleInMap()})));
        steps.push_back(effectPass(*end));
        break;
    }
    // These two send the card's icon itself spinning off the top of the screen in two seconds. The
    // frames of their effect row are not used, yet the row must exist to pass the check above.
    case kSoaringCard:
    case kSpinningCard:
        steps.push_back(engine::spawn(engine::moveTo(kFlightSeconds, {at.x, board->screenTopInMap()}),
                                      engine::rotateBy(kFlightSeconds, kFiveTurns)));
        break;
    case kJumpCard:
        steps.push_back(effectPass(*found.effect));
        // Called on the pawn that uses the card, whichever camp ofCamp names.
        steps.push_back(showUpdateMapMoveAction());
        break;
    default: steps.push_back(effectPass(*found.effect)); break;
    }
    steps.push_back(removal(effect));
    // targeted makes the show, move and frame steps act on the effect sprite, although the caller
    // runs the whole list elsewhere.
    return engine::targeted(effect, engine::sequence(std::move(steps)));
}

// Plays a card that was stopped. For certain pairs of card and blocker the blocker's effect is
// shown; otherwise the card's own animation plays as if nothing stood in its way.
engine::Ref<engine::Action> BaseActor::ShowUseCardAnimationFaile(int cardId, int blockerId, int ofCamp) {
    const CardEffect found = cardEffect(cardId);
    BaseActor* target = pawnOfCamp(ofCamp);
    if (!found || !target || !target->sprite)
        return engine::delay(kNoEffectPause);
    const CardEffect blocker = cardEffect(blockerId);
    const int card = cardId % kCardKeys;
    const int blockedBy = blockerId % kCardKeys;
    // True for three pairs: 15 stopped by 12, 22 stopped by 12, and 22 stopped by 21. For
    // instance, a card with key 22 and blocker 21021 gives 21021 % 100 = 21, so it needs the
    // blocker's rows.
    const bool needsBlocker =
        (card == kFallingCard && blockedBy == kShieldBlocker) ||
        (card == kReflectedCard && (blockedBy == kShieldBlocker || blockedBy == kMirrorBlocker));
    // Only the pairs above depend on the blocker's rows; for others they may be missing. Testing
    // here, before the sprite exists, means there is nothing to clean up.
    if (needsBlocker && !blocker)
        return engine::delay(kNoEffectPause);
    auto effect = effectSpriteOn(*found.card, *target->sprite);
    const engine::Point at = effect->position();
    StepList steps{engine::show()};
    // Same fall as on success, but the blocker's effect takes the place of effect 222 at its end.
    if (card == kFallingCard && blockedBy == kShieldBlocker) {
        effect->setPosition(at.x, board->screenTopInMap());
        steps.push_back(engine::spawn(engine::repeatForever(effectPass(*found.effect)),
                                      engine::moveTo(kFlightSeconds, {at.x, board->screenMiddleInMap()})));
        steps.push_back(effectPass(*blocker.effect));
    } else if (card == kReflectedCard && needsBlocker) {
        // Against blocker 12 the blocker's effect plays at the top of the screen; against 21 the
        // sprite stays at the target's feet.
        if (blockedBy == kShieldBlocker)
            effect->setPosition(at.x, board->screenTopInMap());
        steps.push_back(effectPass(*blocker.effect));
    } else if (card == kSoaringCard || card == kSpinningCard) {
        // Identical to the flight on success, so a stopped card of these two kinds differs only in
        // the boxes and talk the caller adds.
        steps.push_back(engine::spawn(engine::moveTo(kFlightSeconds, {at.x, board->screenTopInMap()}),
                                      engine::rotateBy(kFlightSeconds, kFiveTurns)));
    } else {
        // Also takes card 15 stopped by something other than 12. The jump card lands here too, and
        // showUpdateMapMoveAction is left out, so a stopped jump moves nothing.
        steps.push_back(effectPass(*found.effect));
    }
    steps.push_back(removal(effect));
    return engine::targeted(effect, engine::sequence(std::move(steps)));
}

// Chooses among three shows: the runner and the drop work from the pawn's own place and ignore
// landKey, while the other land cards play on the land it names.
engine::Ref<engine::Action> BaseActor::ShowUseCardAnimationForLand(int cardId, int landKey) {
    const CardEffect found = cardEffect(cardId);
    if (!found || !sprite)
        return engine::delay(kNoEffectPause);
    const rules::BoardShape& shape = board->shape();
    const int card = cardId % kCardKeys;
    if (card == kRunnerCard) {
        // A runner along the road ahead, clearing the markers on its way.
        const EffectInfo* runner = found.effect;
        bool mirrored = false;
        switch (actorDirection) {
        case MOVE_UP:
        case MOVE_LEFT: runner = loadedEffect(kRunnerAcross); break;
        case MOVE_DOWN:
        case MOVE_RIGHT: runner = loadedEffect(kRunnerAlong); break;
        }
        // Two frame sets serve four facings: up is 205 mirrored, left is 205 plain, down is 223
        // mirrored and right is 223 plain.
        mirrored = actorDirection == MOVE_UP || actorDirection == MOVE_DOWN;
        // found.effect was checked at the top, so only the lookup of 205 or 223 can have come back
        // empty.
        if (!runner)
            return engine::delay(kNoEffectPause);
        auto effect = engine::Sprite::create(fmt::format("{}_1.png", runner->animation));
        effect->setPosition(sprite->position());
        effect->setAnchor(engine::anchors::kBottom);
        effect->setScale(kRunnerScale);
        effect->setFlipX(mirrored);
        effect->setVisible(false);
        objectLayer()->addChild(effect, GameMapScene::kEffectOrder);
        // The loop runs on the node itself and not in the returned sequence, so the frames keep
        // cycling while the steps below move the sprite from tile to tile.
        effect->run(engine::repeatForever(effectPass(*runner)));
        StepList steps{engine::show()};
        // Masking with 3 keeps the facing within 0 to 3 before the cast. front() relies on
        // candidates returning at least one tile.
        const rules::TilePoint ahead =
            rules::candidates({tileX, tileY}, static_cast<rules::Facing>(actorDirection & 3)).front();
        // The runner repeats this first step in a straight line and does not follow bends. From
        // (4, 4) with (5, 4) ahead the stride is (1, 0), so (6, 4) comes next, until hasRoad
        // fails. With no road ahead it only appears, waits and goes.
        const rules::TilePoint stride{ahead.x - tileX, ahead.y - tileY};
        for (rules::TilePoint at = ahead; rules::hasRoad(board->getCells(), shape, at);
             at = {at.x + stride.x, at.y + stride.y}) {
            // The index is copied into the callback, because the loop variable has moved on by the
            // time the step plays. The marker goes after the move, when the runner has reached its
            // tile.
            const int tile = shape.indexOf(at);
            steps.push_back(engine::moveTo(kRunnerStepSeconds, GetSpritePosition(at.x, at.y)));
            steps.push_back(callback([tile](BaseActor& pawn) { pawn.releaseMapStateObject(tile); }));
        }
        steps.push_back(engine::delay(kRunnerAfter));
        steps.push_back(removal(effect));
        // A last pause with the runner already gone. Three road tiles take 3 x 0.8 + 0.5 + 0.3 =
        // 3.2 seconds in all.
        steps.push_back(engine::delay(kRunnerEnd));
        return engine::targeted(effect, engine::sequence(std::move(steps)));
    }
    if (card == kLandDropCard) {
        // A drop on the pawn's own land.
        const outdata* cell = board->cellAt(GetSpriteIndexForTile());
        // dataB is used as a board index, the tile where the effect lands, so it is checked
        // against the shape before tileToPosition sees it.
        if (!cell || !shape.containsIndex(cell->dataB))
            return engine::delay(kNoEffectPause);
        // The sprite is anchored at its bottom centre, so half a tile is added to centre it: a
        // tile 100 wide shifts it by 50. The last branch anchors at the bottom left and needs no
        // shift.
        const engine::Point point =
            board->tileToPosition(cell->dataB) + engine::Point{shape.tileWidth * 0.5f, 0};
        auto effect = engine::Sprite::create(fmt::format("{}_1.png", found.effect->animation));
        // Starts half a window height above the landing point, which it reaches in one second.
        effect->setPosition(point + engine::Point{0, windowSize().height * 0.5f});
        effect->setAnchor(engine::anchors::kBottom);
        effect->setVisible(false);
        objectLayer()->addChild(effect, GameMapScene::kEffectOrder);
        return engine::targeted(
            effect, engine::sequence(engine::show(), engine::elasticIn(engine::moveTo(kDropSeconds, point)),
                                     effectPass(*found.effect), engine::delay(kDropAfter), removal(effect)));
    }
    // The key is not a cell index yet. Once translated, cellAt gives null when it finds no cell,
    // and the same dataB check as for the drop follows.
    const int index = board->GetIndexForBuilderInfoMsg(landKey);
    const outdata* cell = board->cellAt(index);
    if (!cell || !shape.containsIndex(cell->dataB))
        return engine::delay(kNoEffectPause);
    auto effect = engine::Sprite::create(found.card->icon + ".png");
    effect->setPosition(board->tileToPosition(cell->dataB));
    effect->setAnchor(engine::anchors::kBottomLeft);
    effect->setVisible(false);
    objectLayer()->addChild(effect, GameMapScene::kEffectOrder);
    return engine::targeted(effect,
                            engine::sequence(engine::show(), effectPass(*found.effect), removal(effect)));
}

// --- Card states -------------------------------------------------------------------------------------------

namespace {

// One card state's look. The labour and prison states return before offset and showPause are read,
// so their rows leave those at the defaults.
struct StateEffect {
    CardStateType state;
    // Must be loaded before firstFrame is used, since that frame is looked up by name.
    const char* atlas;
    const char* firstFrame;
    uint16_t effectId;
    engine::Point offset; // on the figure, for the states that stay on it
    // When the state is shown as a step of play, holds the queue for 0.3 seconds after it appears.
    bool showPause;
};

constexpr StateEffect kStateEffects[] = {
    {CARDSTATE_INVINCIBLE, "skill/card16.plist", "card16_1.png", 214, {-54, -54}, true},
    {CARDSTATE_DAZED, "skill/card17.plist", "card17_1.png", 215, {-36, 0}, false},
    {CARDSTATE_ASTRAY, "skill/card18.plist", "card18_1.png", 216, {-38, 0}, false},
    {CARDSTATE_SEALED, "skill/card10.plist", "card10_1.png", 210, {0, 0}, true},
    {CARDSTATE_LABOUR, "skill/other07.plist", "other07_1.png", 230, {}, false},
    {CARDSTATE_PRISON, "skill/other08.plist", "other08_1.png", 231, {}, false},
};
constexpr float kLabourScale = 2;

} // namespace

// Shows the state on this pawn's sprite; ofCamp serves only the callback in the middle of the
// labour and prison scenes. freeState decides whether a lasting state appears at once or as a step
// of play.
engine::Ref<engine::Action> BaseActor::showCampStateAnimation(int ofCamp, CardStateType state,
                                                              eSpriteFreeState freeState) {
    // A pawn has one state effect at a time. The old one goes before the new state is looked up,
    // so a state that is not in the table clears the current effect and adds none.
    if (effectSprite) {
        effectSprite->stopAllActions();
        effectSprite->removeFromParent();
        effectSprite.reset();
    }
    const StateEffect* kind = nullptr;
    for (const StateEffect& candidate : kStateEffects)
        if (candidate.state == state)
            kind = &candidate;
    if (!kind || !sprite)
        return engine::delay(kStatePause);
    engine::SpriteFrames::shared().addAtlas(kind->atlas);
    const EffectInfo* effect = EffectInfoManager::Instance()->FindSkillEffectInfo(kind->effectId);
    if (!effect)
        return engine::delay(kStatePause);
    auto node = engine::Sprite::create(kind->firstFrame);
    node->setVisible(false);
    // The loop starts on the node directly, so it goes on after the returned action has ended. The
    // lasting states need this, as their action only shows them.
    node->run(engine::repeatForever(effectPass(*effect)));
    effectSprite = node;
    const engine::Point figureAt = sprite->position();
    const float halfWindow = windowSize().width * 0.5f;
    // The pawn forgets the node only while it is still its effect: a state shown since holds its own.
    const auto forget = callback([weak = engine::Weak<engine::Node>(node)](BaseActor& pawn) {
        if (pawn.effectSprite && pawn.effectSprite == weak.lock())
            pawn.effectSprite.reset();
    });

    if (state == CARDSTATE_LABOUR) {
        // Crosses from left to right. With a window 960 wide and the figure at x 500, it starts at
        // 20, stops over the figure, and leaves for 980. The callback runs during the stop, when
        // the node stands over the pawn.
        node->setPosition(figureAt - engine::Point{halfWindow, 0});
        node->setScale(kLabourScale);
        objectLayer()->addChild(node, GameMapScene::kEffectOrder);
        return engine::targeted(
            node, engine::sequence(
                      engine::show(), engine::moveTo(kStateSlide, figureAt), engine::delay(kStateHold),
                      callback([ofCamp](BaseActor& pawn) { pawn.setVisibleFalseCampCallBack(ofCamp); }),
                      engine::moveTo(kStateSlide, figureAt + engine::Point{halfWindow, 0}),
                      engine::delay(kStateAfter), removal(node), forget));
    }
    if (state == CARDSTATE_PRISON) {
        // The mirror of the labour scene, from right to left, and it goes further by the node's
        // own width: 680 instead of 480 for a node 200 wide. The half-second pause comes after the
        // removal here, so the total stays 2.7 seconds.
        node->setPosition(figureAt + engine::Point{halfWindow, 0});
        objectLayer()->addChild(node, GameMapScene::kEffectOrder);
        return engine::targeted(
            node, engine::sequence(
                      engine::show(), engine::moveTo(kStateSlide, figureAt), engine::delay(kStateHold),
                      callback([ofCamp](BaseActor& pawn) { pawn.setVisibleFalseCampCallBack(ofCamp); }),
                      engine::moveTo(kStateSlide,
                                     figureAt - engine::Point{halfWindow + node->contentSize().width, 0}),
                      removal(node), forget, engine::delay(kStateAfter)));
    }
    node->setAnchor(engine::anchors::kBottomLeft);
    node->setPosition(kind->offset);
    // As a child of the figure, the effect follows the pawn, and the offset counts from the
    // sprite's own origin. No step removes it: it stays until the next call of this method
    // replaces or clears it.
    sprite->addChild(node, GameMapScene::kEffectOrder);
    // Outside play the node is made visible while the method runs, so the state shows even if the
    // caller never plays the returned pause.
    if (freeState != SPRITE_STATE_PLAY) {
        node->setVisible(true);
        return engine::delay(kStatePause);
    }
    if (kind->showPause)
        return engine::targeted(node, engine::sequence(engine::show(), engine::delay(kStateShowPause)));
    return engine::targeted(node, engine::show());
}

// Shows nothing; it gives the random event's step list a first step of 0.01 seconds.
engine::Ref<engine::Action> BaseActor::showDownRandomEffect() {
    return engine::delay(kShortPause);
}

// Lets the runner's callbacks, which receive the pawn, reach the board.
void BaseActor::releaseMapStateObject(int tile) {
    board->DeleteMapState(tile);
}
