// The battle scene's playback: one action at a time, in the order of the resolved events, with a pause
// between actions, then the result page.

#include "Config/HeroInfoManager.h"
#include "Config/TextFormat.h"
#include "Fight/FightLayer.h"
#include "Fight/FightLinks.h"
#include "Game/GameData.h"
#include "Widget/Hover.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace {
// Both the shake and the red flashing wait this long, so they start together on a struck card.
constexpr float kHitReactionDelay = 0.4f;
constexpr float kShakeDistance = 10;
constexpr engine::Color kHitTint{255, 0, 0};
constexpr float kHpBarSeconds = 0.8f;
constexpr float kMpBarSeconds = 0.5f;
constexpr float kSoldierLossDelay = 0.35f;
// Short enough to look like a jump. The soldiers' fade and move are still actions, so they can be
// queued behind a delay.
constexpr float kInstant = 0.0001f;
constexpr float kSecondSoldiersLeftX = 60;
constexpr float kSecondSoldiersRightX = 85;
constexpr float kSecondSoldiersCloseY = 60;
constexpr int kFloatingDepth = 10;
constexpr float kCaptionRise = 0.7f;

} // namespace

// While fightPlayOn is off, nothing here advances: floating numbers, captions and the state timer
// all halt together and later go on from where they stopped.
void FightLayer::tick(float seconds) {
    GameData& data = *GameData::Instance();
    if (!data.fightPlayOn)
        return;
    // The iterator steps forward only when nothing was erased, because erase already returns the
    // element after the removed one. A dead number leaves its parent node first, then this list.
    for (auto it = hovers.begin(); it != hovers.end();) {
        (*it)->runLogic(seconds);
        if ((*it)->isDead()) {
            (*it)->removeFromParent();
            it = hovers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = captions.begin(); it != captions.end();) {
        (*it)->runLogic(seconds);
        if ((*it)->isDead()) {
            (*it)->removeFromParent();
            it = captions.erase(it);
        } else {
            ++it;
        }
    }
    // Only Wait and End run on time. Parse passes straight into Act, and Act is left when
    // attackEnd is called, usually by the callback at the end of a shake.
    switch (fightState) {
    case Wait:
        timer += seconds;
        if (timer > waitTime) {
            timer = 0;
            changeFightState(Parse);
        }
        break;
    case End:
        timer += seconds;
        if (timer > endDelay) {
            // With a tutorial running, the fight hands over to its next step and the result page
            // is not opened from here.
            if (data.helpRunning) {
                runTutorialStep();
                return;
            }
            UIManager& ui = *UIManager::Instance();
            // The result page goes onto this layer's parent, so it is created while this layer
            // still hangs there. After the removal no member of this layer is touched.
            ui.createUI(UITYPE_FIGHT_END, parent());
            ui.removeUI(UITYPE_FIGHT);
            ui.setMsgHoverResume();
        }
        break;
    case Parse:
    case Act: break;
    }
}

// Enters a state and does its entry work at once, so calls nest: Parse reads an order, switches to
// Act and starts the animation within one call. If nobody is hit, attackHit and attackEnd run
// inside it too, and the chain stops at Wait or End.
void FightLayer::changeFightState(FightState state) {
    // Set before the switch because the cases may change the state again. Nothing after the switch
    // writes it, so the innermost change is the one that stays.
    fightState = state;
    switch (state) {
    case Parse:
        if (nextEvent >= fightEvents.size())
            return changeFightState(End);
        // The order is restarted for the tick of the next unread event before readOrder fills it.
        currentTick = fightEvents[nextEvent].tick;
        order.begin(currentTick);
        parseNextOrder();
        break;
    case Act: doAction(); break;
    case End: timer = 0; break;
    case Wait: break;
    }
}

void FightLayer::parseNextOrder() {
    // Passes the shown fighters of both sides along with the event list and the read position,
    // then lets finishedOneOrder start the action.
    readOrder(fightEvents, nextEvent, order, report, shownA, shownB);
    finishedOneOrder();
}

void FightLayer::finishedOneOrder() {
    changeFightState(Act);
}

void FightLayer::doAction() {
    const bool left = order.actorOnLeft();
    // An order without an actor has a negative number. It becomes index -1, for which cardAt
    // returns null, so the hit is applied without an attack animation.
    const int index = order.actor < 0 ? -1 : fighterIndex(report, order.actor);
    engine::Node* card = cardAt(left, index);
    // An action without an actor on show has no animation to end it.
    if (!card)
        return attackHit();
    createAction(*card, left, order.actorKind);
}

// Plays one card's part in an action. doAction calls it for the actor with the attack kinds,
// attackHit for each struck target with the order's hit kind.
void FightLayer::createAction(engine::Node& card, bool left, My_FightType kind) {
    switch (kind) {
    case My_FightType::NormalAttack:
    case My_FightType::Skill: {
        attackDelay();
        createEffect(order.effectGroup, card, card.contentSize().at({0.5f, 0.5f}), 0, left);
        // A normal attack is done here; only a skill goes on to show its name.
        if (kind != My_FightType::Skill)
            break;
        const auto& list = left ? report.ATeam : report.BTeam;
        const int index = fighterIndex(report, order.actor);
        // The index in the report's list is also the index of the card and its overhead. An
        // unknown actor gives no hero and so no caption, and the action itself runs on.
        const BaseHeroInfo* hero =
            index < 0 ? nullptr : HeroInfoManager::Instance()->FindHeroInfo(list[size_t(index)].Id);
        if (!hero || !card.parent())
            break;
        auto caption = SkillHover::create(hero->skillName);
        if (!caption)
            break;
        // Where the caption would rise over the card's own bars and name, which stand above its figure,
        // it stays just under the bars, over the acting hero's head.
        float captionY = card.position().y + card.boundingBox().size.height * kCaptionRise;
        if (const engine::Node* overhead = (left ? overheadsA : overheadsB)[size_t(index)]) {
            // Finds the lowest edge among the bars and name labels, in the overhead's own space,
            // starting from the overhead's full height.
            float barsBottom = overhead->contentSize().height;
            for (const auto& part : overhead->children())
                barsBottom = std::min(barsBottom, part->boundingBox().origin.y);
            // Overhead and caption share one parent, so adding the overhead's position puts the
            // edge into the caption's space. For a card at y 100 and 180 high, the first height is
            // 100 + 126 = 226; with the bars' bottom at 140 and a name 20 high the limit is 100 +
            // 140 - 20 = 220, and 220 is used.
            captionY = std::min(captionY,
                                overhead->position().y + barsBottom - caption->name().contentSize().height);
        }
        caption->setPosition(card.position().x, captionY);
        card.parent()->addChild(caption, kFloatingDepth);
        captions.push_back(caption);
        break;
    }
    case My_FightType::NormalHit:
    case My_FightType::SkillHit: {
        // A struck card first moves towards its own side's edge: 10 to the left for the left side,
        // 10 to the right for the other.
        const engine::Point shake{left ? -kShakeDistance : kShakeDistance, 0};
        const engine::Point back{-shake.x, 0};
        // Builds a new action at each call, as card and overhead each run their own. On the left
        // one round goes to -10, 0, +10 and back to 0, so repeating it never shifts the card from
        // its place.
        const auto shaking = [&] {
            return engine::sequence(engine::delay(kHitReactionDelay),
                                    engine::repeat(engine::sequence(engine::moveBy(shakeStep, shake),
                                                                    engine::moveBy(shakeStep, back),
                                                                    engine::moveBy(shakeStep, back),
                                                                    engine::moveBy(shakeStep, shake)),
                                                   shakeRepeats));
        };
        // The end of the shake is what moves the playback on. With three targets attackEnd runs
        // three times; the later calls find the fallen already hidden and the state already Wait
        // or End.
        play(card, engine::sequence(shaking(), attackEndCallFunc()));
        // The overhead is a sibling of the card, not its child, so it needs the same shake to keep
        // the bars over the figure.
        if (engine::Node* overhead = overheadOf(card, left))
            play(*overhead, shaking());
        // The tint goes to the sprites themselves, and soldiers may be absent. One flash takes two
        // shake steps against four for a shake round, so the flashing ends halfway through the
        // shake, on white, which restores the plain colours.
        for (int tag : {kFigureTag, kFirstSoldiersTag, kSecondSoldiersTag})
            if (engine::Node* part = card.childByTag(tag))
                play(*part, engine::sequence(
                                engine::delay(kHitReactionDelay),
                                engine::repeat(engine::sequence(engine::tintTo(shakeStep, kHitTint),
                                                                engine::tintTo(shakeStep, engine::kWhite)),
                                               shakeRepeats)));
        const engine::Point centre = card.contentSize().at({0.5f, 0.5f});
        createEffect(order.effectGroup, card, centre, 2, left);
        createEffect(order.effectGroup, card, centre, 3, left);
        break;
    }
    case My_FightType::ActionEnd: break;
    }
}

// Shows the outcome of the current order on its targets. Nothing is calculated as combat here:
// health and rage after the blow come from the target entries.
void FightLayer::attackHit() {
    const bool targetsLeft = !order.actorOnLeft();
    bool anyHit = false;
    for (const FightTargetEntry& target : order.targets) {
        // Position -1 marks an entry without a target; the entries after it are still looked at.
        if (target.position == -1)
            continue;
        const int index = targetIndex(target);
        engine::Node* card = cardAt(targetsLeft, index);
        if (!card)
            break;
        anyHit = true;
        createAction(*card, targetsLeft, order.hitKind);
        ShownFighter& shown = shownOf(targetsLeft)[size_t(index)];
        // The loss is the difference between what is shown and what the event recorded: 500 shown
        // and 380 after gives 120, and shown.hp becomes 380. This must precede scaleHpSprite,
        // which reads the new value.
        decreaseHp(shown.hp, *card, shown.hp - target.hpAfter, target.special);
        shown.rage = target.rageAfter;
        scaleHpSprite(targetsLeft, index, true);
        playStunEffect(*card, target.special, targetsLeft);
    }
    // Redraws the mp bars of both sides, not just those of the targets, once all entries are in.
    updateHeroMp();
    // Without a hit there is no shake whose end moves the playback on.
    if (!anyHit)
        attackEnd();
}

// Changes the caller's health value through the reference and floats the amount over the card.
// Health stops at 0, while the number shows the amount as passed: 30 less 50 leaves 0 and shows
// 50.
void FightLayer::decreaseHp(int32_t& hp, engine::Node& card, int32_t amount, My_FightEventType special) {
    hp = std::max(hp - amount, 0);
    auto number = Hover::create(formatText(";%d", amount), order.actorKind, special);
    if (!number || !card.parent())
        return;
    // The number is a child of the card's parent, so it neither shakes nor disappears with the
    // card.
    number->setPosition(card.position().x + card.contentSize().width / 2,
                        card.position().y + card.boundingBox().size.height / 2);
    card.parent()->addChild(number, kFloatingDepth);
    hovers.push_back(number);
}

// Brings the health bar and the soldiers into line with the shown health. buildCard calls it
// without animation, attackHit with it; the soldiers' losses are played in both cases, so a
// fighter who starts wounded loses his too.
void FightLayer::scaleHpSprite(bool left, int index, bool animate) {
    engine::Node* card = cardAt(left, index);
    if (!card)
        return;
    const ShownFighter& shown = shownOf(left)[size_t(index)];
    // Not checked for null: buildCard stores the fill before the card, so a card found above has
    // one.
    engine::Sprite* fill = (left ? hpFillsA : hpFillsB)[size_t(index)];
    const float ratio = hpBarRatio(shown.hp, shown.maxHp);
    if (animate)
        play(*fill, engine::scaleTo(kHpBarSeconds, ratio, fill->scaleY()));
    else
        fill->setScaleX(ratio);
    engine::Node* first = card->childByTag(kFirstSoldiersTag);
    engine::Node* second = card->childByTag(kSecondSoldiersTag);
    if (FightStage::losesFirstSoldiers(shown.hp, shown.maxHp)) {
        if (first)
            play(*first, engine::sequence(engine::delay(kSoldierLossDelay), engine::fadeOut(kInstant)));
        // The second group moves up from y 42 to y 60 to close the gap. The target is absolute, so
        // repeating this at later hits leaves it in the same place.
        if (second)
            play(*second, engine::sequence(
                              engine::delay(kSoldierLossDelay),
                              engine::moveTo(kInstant, {left ? kSecondSoldiersLeftX : kSecondSoldiersRightX,
                                                        kSecondSoldiersCloseY})));
    }
    if (FightStage::losesSecondSoldiers(shown.hp) && second)
        play(*second, engine::sequence(engine::delay(kSoldierLossDelay), engine::fadeOut(kInstant)));
}

void FightLayer::updateHeroMp() {
    for (bool left : {true, false})
        for (int index = 0; index < kShownFighters; ++index) {
            engine::Sprite* fill = (left ? mpFillsA : mpFillsB)[size_t(index)];
            const ShownFighter& shown = shownOf(left)[size_t(index)];
            // Slots without a fighter have no fill, and the bars of the fallen are left as they
            // are.
            if (fill && shown.hp > 0)
                play(*fill,
                     engine::scaleTo(kMpBarSeconds, FightStage::mpBarRatio(shown.rage), fill->scaleY()));
        }
}

// Closes an action: counts the living, hides the fallen, then chooses between a pause and the end.
void FightLayer::attackEnd() {
    std::array<int, 2> living{};
    for (bool left : {true, false})
        for (int index = 0; index < kShownFighters; ++index) {
            const ShownFighter& shown = shownOf(left)[size_t(index)];
            if (shown.hp > 0) {
                ++living[left ? 0 : 1];
                continue;
            }
            engine::Node* card = cardAt(left, index);
            // Taken once for each fallen fighter, since the card is invisible afterwards. The
            // overhead has to be hidden separately.
            if (shown.maxHp > 0 && card && card->isVisible()) {
                stopStunEffect(*card);
                card->setVisible(false);
                if (engine::Node* overhead = overheadOf(*card, left))
                    overhead->setVisible(false);
            }
        }
    // The end is final: a shake that ends after the end button changes nothing.
    if (fightState == End)
        return;
    const bool bothStand = living[0] != 0 && living[1] != 0;
    // The fight goes on only if both sides have someone standing and events remain. With 3 against
    // 0 it ends even if events are left, and with 3 against 2 it ends once the last event is read.
    changeFightState(bothStand && nextEvent < fightEvents.size() ? Wait : End);
}

void FightLayer::touchOverAction() {
    // With no delay, the first tick in End with any time passed opens the result. The value stays
    // 0 even when the tutorial takes the press.
    endDelay = 0;
    // In the tutorial's scripted fights the tutorial may take the press and move on itself; the playback
    // then runs on under whatever it shows.
    if (tutorialTakesEndButton()) {
        GameData::Instance()->fightPlayOn = true;
        return;
    }
    changeFightState(End);
}

engine::Node* FightLayer::cardAt(bool left, int index) const {
    // The unsigned comparison rejects both ends at once: -1 turns into a huge number and yields
    // null like an index that is too high.
    return unsigned(index) < unsigned(kShownFighters) ? cardsOf(left)[size_t(index)] : nullptr;
}

engine::Node* FightLayer::overheadOf(const engine::Node& card, bool left) const {
    const Cards& cards = cardsOf(left);
    // Cards and overheads are stored under the same index, so finding the card by its address
    // gives its overhead. A card of the other side gives null.
    for (size_t index = 0; index < cards.size(); ++index)
        if (cards[index] == &card)
            return (left ? overheadsA : overheadsB)[index];
    return nullptr;
}

int FightLayer::targetIndex(const FightTargetEntry& target) const {
    // The targets stand on the side opposite the actor's.
    const bool targetsLeft = !order.actorOnLeft();
    // Positions on the right side carry an offset: kSideBPosition + 4 is slot 4 there, while on
    // the left position 4 is slot 4 already. A negative slot gives -1, for which cardAt has no
    // card.
    const int slot = targetsLeft ? target.position : target.position - FightGrid::kSideBPosition;
    if (slot < 0)
        return -1;
    return getIndexWithPos(targetsLeft ? report.ATeam : report.BTeam, slot);
}

void FightLayer::play(engine::Node& node, engine::Ref<engine::Action> action) {
    // The manager is set before the action starts, so the action is driven by the fight's own
    // scheduler and not by the shared one.
    node.setActionManager(ownActions);
    node.run(std::move(action));
}

engine::Ref<engine::Action> FightLayer::attackCallFunc() {
    return callBack(&FightLayer::attackHit);
}

engine::Ref<engine::Action> FightLayer::attackEndCallFunc() {
    return callBack(&FightLayer::attackEnd);
}

engine::Ref<engine::Action> FightLayer::callBack(void (FightLayer::*step)()) {
    // The action holds only a weak reference. A strong one would form a ring, with the layer
    // owning the manager, the manager the action and the action the layer. If the layer is gone
    // the step is skipped, otherwise the lock keeps it alive during the call.
    return engine::call([weak = weak<FightLayer>(), step] {
        if (auto self = weak.lock())
            ((*self).*step)();
    });
}
