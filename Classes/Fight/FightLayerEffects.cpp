// The battle scene's effects: casts, projectiles, hits and stuns from the effect tables, the soldier
// groups charging, and the marker over the acting fighter. The soldiers' charge times the hit step.

#include "Config/EffectInfoManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/TextFormat.h"
#include "Fight/FightLayer.h"
#include "Fight/FightLinks.h"
#include "Widget/EffectTool.h"
#include "Widget/SkillEffect.h"
#include "Widget/UIHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace {
// The values index a team's effectIds and times, and createEffect compares them by order, so they
// cannot be renumbered freely.
enum Phase { Cast = 0, Projectile = 1, FirstHit = 2, SecondHit = 3 };
constexpr engine::Point kMarkerLeftOffset{22, -24};
constexpr engine::Point kMarkerRightOffset{-26, -24};
constexpr float kMarkerBelowFigure = 20;
constexpr float kProjectileStart = 0.5f;
constexpr int kProjectileDepth = 10;
constexpr float kBurstHeight = 0.5f;
constexpr int kLeftSoldierEffect = 252;
constexpr int kSoldierEffectsPerTroop = 2;

// Effects come in pairs per troop, left side first: troop 0 uses 252 and 253, troop 1 uses 254 on
// the left and 252 + 1 + 2 = 255 on the right.
const EffectInfo* soldierEffect(const BaseHeroInfo& hero, bool left) {
    return EffectInfoManager::Instance()->FindSkillEffectInfo(
        uint16_t(kLeftSoldierEffect + (left ? 0 : 1) + kSoldierEffectsPerTroop * hero.troop));
}

std::string soundFile(const EffectInfo& effect) {
    return formatTextWithin(kStoredTextLimit, "res/music/%s.mp3", effect.sound);
}

// A node's position is given in its parent's space, so the parent converts it; a node without a
// parent keeps its position as it is.
engine::Point worldPosition(const engine::Node& node) {
    return node.parent() ? node.parent()->toWorldSpace(node.position()) : node.position();
}
} // namespace

// Plays one phase of an effect group on a card. The marker moves before the tables are consulted,
// so a cast without an effect still points at its fighter.
void FightLayer::createEffect(int group, engine::Node& card, engine::Point at, int phase, bool left) {
    if (phase == Cast) {
        const engine::Point p = worldPosition(card);
        const engine::Size size = card.contentSize();
        const engine::Point offset = left ? kMarkerLeftOffset : kMarkerRightOffset;
        // A left card at (100, 200) sized 80 by 120 puts the marker at x = 100 + 40 + 22 = 162 and
        // y = 200 + 60 - 24 = 236.
        placeMarker({p.x + size.width / 2 + offset.x, p.y + size.height / 2 + offset.y});
    }
    const EffectTeam* team = EffectInfoManager::Instance()->FindSkillEffectTeam(uint16_t(group));
    // The phase is checked against the slot count before it is used as an index; an id of 0 marks
    // an empty slot.
    if (!team || phase < 0 || phase >= EffectTeam::kSlots || team->effectIds[size_t(phase)] == 0)
        return;
    const EffectInfo* effect =
        EffectInfoManager::Instance()->FindSkillEffectInfo(team->effectIds[size_t(phase)]);
    if (!effect)
        return;
    // Cast and projectile are mirrored for the right side, the two hit phases for the left.
    const bool mirrored = left ? phase >= FirstHit : phase <= Projectile;
    auto node = SkillEffect::create(effect->animation, effect->frameCount, effect->secondsPerFrame,
                                    team->times[size_t(phase)], effect->repeats, mirrored, 0.0f, ownActions);
    if (!node)
        return;
    playSoundFile(soundFile(*effect));
    node->setPosition(at);
    // The group number doubles as the child's tag, which is how stopStunEffect finds a running
    // stun again.
    card.addChild(node, 0, group);
}

void FightLayer::playStunEffect(engine::Node& card, My_FightEventType special, bool left) {
    if (special != My_FightEventType::Stun && special != My_FightEventType::StunAndCritical)
        return;
    // A second stun takes the place of the first, which would otherwise run for ever.
    stopStunEffect(card);
    createEffect(FightStage::kStunGroup, card, card.contentSize().at({0.5f, 0.5f}), SecondHit, left);
}

void FightLayer::stopStunEffect(engine::Node& card) {
    if (auto* stun = card.childByTag<SkillEffect>(FightStage::kStunGroup))
        stun->dead();
}

// The flag must be cleared for each action: left set, it would keep a card without soldiers from
// ever starting its hit step.
void FightLayer::attackDelay() {
    hitScheduled = false;
    doSoldierAction(order.actorOnLeft(), fighterIndex(report, order.actor));
}

// Starts the charge of the visible soldier groups and schedules the hit step once, on the first
// group that can carry it. If the card, hero or effect is missing, the scene itself carries the
// step, so the action still reaches its hit.
void FightLayer::doSoldierAction(bool left, int index) {
    engine::Node* card = cardAt(left, index);
    const auto& list = left ? report.ATeam : report.BTeam;
    const BaseHeroInfo* hero =
        card ? HeroInfoManager::Instance()->FindHeroInfo(list[size_t(index)].Id) : nullptr;
    const EffectInfo* effect = hero ? soldierEffect(*hero, left) : nullptr;
    auto charge = [&] {
        return createFrameAction(effect->animation, effect->frameCount, effect->secondsPerFrame, true);
    };
    if (engine::Node* first = card ? card->childByTag(kFirstSoldiersTag) : nullptr;
        first && first->isVisible() && hero) {
        stopStunEffect(*card);
        if (effect) {
            // createAttackFly runs while the sequence is being put together, so the projectiles
            // are created as the charge begins. Only its returned flight time is waited out after
            // the charge, before the hit step.
            play(*first,
                 engine::sequence(charge(), engine::delay(createAttackFly(left, index)), attackCallFunc()));
            hitScheduled = true;
        }
    }
    if (engine::Node* second = card ? card->childByTag(kSecondSoldiersTag) : nullptr;
        second && second->isVisible() && hero && effect) {
        // The first group already carries the hit step; a second sequence would launch the
        // projectiles and strike again.
        if (hitScheduled) {
            play(*second, charge());
        } else {
            play(*second,
                 engine::sequence(charge(), engine::delay(createAttackFly(left, index)), attackCallFunc()));
            hitScheduled = true;
        }
    }
    // A card without soldiers has no charge whose end would start the hit step.
    if (!hitScheduled) {
        hitScheduled = true;
        play(*this, engine::sequence(engine::delay(createAttackFly(left, index)), attackCallFunc()));
    }
}

// Sends one projectile to each valid target and returns the flight time for the caller to wait.
// Without a projectile effect it returns 0, and the hit follows with no added delay.
float FightLayer::createAttackFly(bool left, int actorIndex) {
    const EffectTeam* team = EffectInfoManager::Instance()->FindSkillEffectTeam(order.effectGroup);
    const EffectInfo* effect = EffectInfoManager::Instance()->FindSlotEffect(order.effectGroup, Projectile);
    if (!team || !effect)
        return 0;
    for (const FightTargetEntry& target : order.targets) {
        // Position -1 is an unused entry and is skipped, whereas a target that cannot be found
        // ends the loop.
        if (target.position == -1)
            continue;
        const int index = targetIndex(target);
        if (index < 0)
            break;
        createAttackFlyEffect(left, actorIndex, index);
    }
    // Played once for the whole volley, however many targets it has.
    playSoundFile(soundFile(*effect));
    return team->times[Projectile];
}

// The target is looked up on the side opposite the actor. The marker and the burst belong to the
// actor's figure and appear even when the target has no figure to fly to.
void FightLayer::createAttackFlyEffect(bool left, int actorIndex, int targetIndex) {
    const EffectTeam* team = EffectInfoManager::Instance()->FindSkillEffectTeam(order.effectGroup);
    const EffectInfo* effect = EffectInfoManager::Instance()->FindSlotEffect(order.effectGroup, Projectile);
    if (!team || !effect)
        return;
    const float flight = team->times[Projectile];
    auto projectile = SkillEffect::create(effect->animation, effect->frameCount, effect->secondsPerFrame,
                                          flight, effect->repeats, !left, kProjectileStart, ownActions);
    if (!projectile)
        return;
    engine::Node* actorCard = cardAt(left, actorIndex);
    engine::Node* figure = actorCard ? actorCard->childByTag(kFigureTag) : nullptr;
    if (!figure)
        return;
    const engine::Point from = worldPosition(*figure);
    placeMarker({from.x, from.y - kMarkerBelowFigure});
    if (auto burst = EffectTool::CreateEffect(EFFECT_FLYING_ATTACK)) {
        burst->setPosition(figure->contentSize().width / 2, kBurstHeight);
        figure->addChild(burst);
        burst->resetSystem();
    }
    engine::Node* targetCard = cardAt(!left, targetIndex);
    engine::Node* targetFigure = targetCard ? targetCard->childByTag(kFigureTag) : nullptr;
    if (!targetFigure)
        return;
    const engine::Point to = worldPosition(*targetFigure);
    // Start and end are both converted from world space into this layer's space, because the
    // projectile becomes the layer's child and not a card's.
    projectile->setPosition(toNodeSpace(from));
    engine::Node& flying = *projectile;
    addChild(projectile, kProjectileDepth);
    // The move waits the same 0.5 seconds that the effect was given as its start, then lasts the
    // flight time: a flight of 0.3 arrives after 0.8 seconds.
    play(flying, engine::sequence(engine::delay(kProjectileStart), engine::moveTo(flight, toNodeSpace(to))));
}

// Takes a world position and needs the marker to exist already, as it is used without a null test.
void FightLayer::placeMarker(engine::Point world) {
    marker->setVisible(true);
    marker->setPosition(toNodeSpace(world));
}
