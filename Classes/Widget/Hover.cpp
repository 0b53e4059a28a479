/*
 * Two floating texts built on one scheme: init makes a label and starts its whole animation, while
 * runLogic separately adds up the time the owner passes in and marks the node dead. The animation
 * and the age are thus two clocks. Pausing stops only the label's actions, so the owner must also
 * stop calling runLogic to hold the age.
 */
#include "Widget/Hover.h"

#include "Widget/UIType.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace {

constexpr std::string_view kNumberFont = "font/hover.png";
constexpr engine::Size kGlyph{22, 22};
constexpr char kFirstGlyph = '0';

constexpr float kRiseDelay = 0.3f;
constexpr engine::Point kRise{10, 50};
constexpr float kBlink = 0.0001f;

constexpr engine::Color kNormalAttackColour{255, 43, 43};
constexpr engine::Color kSkillColour{43, 172, 255};
constexpr engine::Color kStunColour{255, 43, 255};
constexpr engine::Color kCriticalColour{255, 0, 0};
constexpr engine::Color kStunAndCriticalColour{255, 255, 0};
constexpr float kSpecialScale = 1.5f;
constexpr float kSpecialGrowth = 2.5f;
constexpr float kGrowSeconds = 2.07f;
constexpr float kSnapPause = 0.05f;
constexpr float kSnapSeconds = 0.08f;

constexpr float kCaptionOpen = 0.3f;
constexpr float kCaptionHold = 0.8f;
constexpr float kCaptionSlit = 0.1f;
/// The caption is white over a bright battlefield: a dark ring behind it keeps it readable.
constexpr engine::Color kCaptionRing{40, 20, 12};
constexpr float kCaptionRingWidth = 1.5f;
constexpr int kBehind = -1;

} // namespace

bool Hover::init(std::string_view text, My_FightType fightType, My_FightEventType eventType) {
    auto label = engine::AtlasLabel::create(text, kNumberFont, kGlyph, kFirstGlyph);
    if (!label)
        return false;
    numberLabel = label.get();
    setContentSize(label->contentSize());
    label->setAnchor(engine::anchors::kCenter);
    label->setPosition(contentSize().center());
    addChild(label);
    setAnchor(engine::anchors::kCenter);

    using namespace engine;
    // Rise and fade are separate actions running side by side, so each needs the same delay to
    // stay in step.
    label->run(sequence(delay(kRiseDelay), moveBy(lifeTime, kRise)));
    // The number is hidden during the delay by the zero opacity set below, then appears
    // practically at once and fades for the rest of its life.
    label->run(sequence(delay(kRiseDelay), fadeIn(kBlink), fadeOut(lifeTime)));
    label->setOpacity(0);

    // Other fight types keep the label's own colour.
    if (fightType == My_FightType::NormalAttack)
        label->setColor(kNormalAttackColour);
    else if (fightType == My_FightType::Skill)
        label->setColor(kSkillColour);

    Color special{};
    // The event is handled after the fight type, so its colour wins: a critical skill hit is red,
    // not blue. Ordinary events end here with the plain size.
    switch (eventType) {
    case My_FightEventType::Stun: special = kStunColour; break;
    case My_FightEventType::Critical: special = kCriticalColour; break;
    case My_FightEventType::StunAndCritical: special = kStunAndCriticalColour; break;
    default: return true;
    }
    label->setColor(special);
    label->setScale(kSpecialScale);
    // Growth starts at once, without the delay of the rise, and needs the scale of 1.5 set just
    // before as its starting point.
    label->run(sequence(scaleTo(kGrowSeconds, kSpecialGrowth), delay(kSnapPause),
                        scaleTo(kSnapSeconds, kSpecialScale)));
    return true;
}

void Hover::pause() {
    numberLabel->pauseSchedulerAndActions();
}

void Hover::resume() {
    numberLabel->resumeSchedulerAndActions();
}

// Calls dead() again on every call past the limit until the owner removes the node, so an override
// must bear repeats.
void Hover::runLogic(float seconds) {
    elapsed += seconds;
    if (elapsed >= lifeTime)
        dead();
}

// The label is what is seen, so it gets the colour too. Needs a successful init, since the label
// is null before it.
void Hover::setColor(engine::Color colour) {
    Node::setColor(colour);
    numberLabel->setColor(colour);
}

bool SkillHover::init(std::string_view text) {
    auto label = VoLabelTTF::create(text, kLabelFont, FONT_SIZE_36);
    if (!label)
        return false;
    nameLabel = label.get();
    // Puts the label's lower left corner on the node's origin: a label of 120 by 40 is centred at
    // (60, 20).
    label->setPosition(label->contentSize().center());
    // Four dark copies, shifted 1.5 to each diagonal, form the ring. As children of the label they
    // squash and stretch with it, and the negative depth draws them behind it.
    for (const float dx : {-kCaptionRingWidth, kCaptionRingWidth})
        for (const float dy : {-kCaptionRingWidth, kCaptionRingWidth}) {
            auto ring = VoLabelTTF::create(text, kLabelFont, FONT_SIZE_36);
            if (!ring)
                return false;
            ring->setColor(kCaptionRing);
            ring->setPosition(label->contentSize().center() + engine::Point{dx, dy});
            label->addChild(ring, kBehind);
        }
    addChild(label);
    setAnchor(engine::anchors::kCenter);

    using namespace engine;
    // Starts as a slit without width, widens, opens, holds, flattens and vanishes: 0.3 + 0.3 + 0.8
    // + 0.3 + 0.3 = 2.0 s, exactly kLifeTime. Change these times and the lifetime together.
    label->setScale(0, kCaptionSlit);
    label->run(sequence(scaleTo(kCaptionOpen, 1, kCaptionSlit), scaleTo(kCaptionOpen, 1, 1),
                        delay(kCaptionHold), scaleTo(kCaptionOpen, 1, kCaptionSlit),
                        scaleTo(kCaptionOpen, 0, 0)));
    return true;
}

void SkillHover::pause() {
    nameLabel->pauseSchedulerAndActions();
}

void SkillHover::resume() {
    nameLabel->resumeSchedulerAndActions();
}

void SkillHover::runLogic(float seconds) {
    elapsed += seconds;
    if (elapsed >= lifeTime)
        dead();
}

void SkillHover::setColor(engine::Color colour) {
    Node::setColor(colour);
    nameLabel->setColor(colour);
}
