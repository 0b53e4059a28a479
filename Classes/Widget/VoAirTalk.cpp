/*
 * Picks a line for a speech bubble from the talk tables and plays the bubble's pop, hold and
 * close. Talk type and value give a trigger id, the index chooses one of the trigger's groups, and
 * a random draw takes a sentence from that group; the monster line skips this chain and comes from
 * its team. A failed lookup gives an empty text, not an error. init builds the bubble hidden; the
 * action that relive returns shows it and ends in dead.
 */
#include "Widget/VoAirTalk.h"

#include "Config/AirTalkManager.h"
#include "Config/MonTeamManager.h"
#include "Config/TextFormat.h"
#include "Widget/UIType.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"

namespace {

constexpr std::string_view kBubbleFrame = "map_showtextback.png";
constexpr engine::Size kTextBox{170, 60};
constexpr float kTextSize = FONT_SIZE_24 - 2;
constexpr engine::Point kBubbleShare{0.36f, 0.55f};
constexpr int kValueDigits = 100;
constexpr int kLastTalkIndex = TalkTrigger::kGroups;
/// The trigger of a talk type without a rule of its own is this plus the type.
constexpr int kPlainTriggerBase = 3000;
constexpr int kBossAnswerTrigger = 3730;

/// The trigger a talk type and value say, or -1 for none.
int triggerOf(TALKTYPE type, int value) {
    // Only the last two digits reach the card triggers: a card use with value 1207 asks for
    // trigger 3907. The tutorial type takes the whole value instead.
    const int digits = value % kValueDigits; // keeps the sign of the value
    switch (type) {
    case TALKTYPE_CARD_USE: return 3900 + digits;
    case TALKTYPE_CARD_SUCCESS: return 3800 + digits;
    case TALKTYPE_CARD_FAIL: return 3700 + digits;
    case TALKTYPE_CARD_SELF_SUCCESS: return 3500 + digits;
    case TALKTYPE_CARD_SELF_FAIL: return 3400 + digits;
    case TALKTYPE_TUTORIAL: return value;
    case TALKTYPE_BOSS_ANSWER: return kBossAnswerTrigger;
    default: return kPlainTriggerBase + type;
    }
}

std::string bounded(std::string_view text) {
    return formatTextWithin(kComposedTextLimit, "%s", text);
}

} // namespace

bool VoAirTalk::init() {
    return init(TALKTYPE_NONE, -1, 0);
}

bool VoAirTalk::init(TALKTYPE type, int index, int value) {
    auto bubble = engine::Sprite::create(kBubbleFrame);
    background = bubble.get();
    const engine::Size size = bubble->contentSize();
    setContentSize(size);
    auto label = VoLabelTTF::create(GetString(type, index, value), kTextBox, engine::HAlign::Center,
                                    engine::VAlign::Center, kLabelFont, kTextSize);
    label->setColor(engine::kBlack);
    textLabel = label.get();
    bubble->setPosition(size.at(kBubbleShare));
    label->setPosition(size.width * 0.5f, kTextHeight);
    addChild(std::move(bubble));
    // The text hangs under the picture, not under this node, so scaling the picture scales the
    // text with it.
    background->addChild(std::move(label));
    changeState(TALK_HIDE);
    return true;
}

// For the monster line the index is a team id and the value is unused; for the other types it is a
// position from 0 to 7 in the trigger, and one outside that range gives an empty text.
std::string VoAirTalk::GetString(TALKTYPE type, int index, int value) {
    if (type == TALKTYPE_MONSTER) {
        const MonTeamInfo* team = MonTeamManager::Instance()->FindMonTeamInfo(static_cast<uint16_t>(index));
        return team ? bounded(team->talk) : std::string();
    }
    const auto triggerId = static_cast<uint16_t>(triggerOf(type, value));
    const TalkTrigger* trigger = AirTalkManager::Instance()->FindTalkTrigger(triggerId);
    if (!trigger || index < 0 || index > kLastTalkIndex)
        return {};
    // Position 0 is the trigger's own id, 1 to 7 its groups.
    const uint16_t groupId = index == 0 ? trigger->id : trigger->groupIds[static_cast<size_t>(index - 1)];
    const TalkRandomText* group = AirTalkManager::Instance()->FindTalkRandomText(groupId);
    if (!group || group->count == 0)
        return {};
    // The empty group was turned away above, as a modulo by 0 is undefined. A draw of 17 in a
    // group of 5 picks sentence 2.
    const auto pick = static_cast<size_t>(engine::chance().next()) % group->count;
    const GameTextInfo* sentence = AirTalkManager::Instance()->FindGameTextInfo(group->sentenceIds[pick]);
    return sentence ? bounded(sentence->text) : std::string();
}

void VoAirTalk::SetString(std::string_view text) {
    textLabel->setString(text);
}

void VoAirTalk::SetString(TALKTYPE type, int index, int value) {
    SetString(GetString(type, index, value));
}

const std::string& VoAirTalk::text() const {
    return textLabel->getString();
}

void VoAirTalk::changeState(TALKSTATE state) {
    talkState = state;
    if (state == TALK_SHOW) {
        setVisible(true);
        // Starts from nothing, because the first step of relive scales the picture up to 1.
        background->setScale(0);
        background->setOpacity(engine::kOpaque);
    } else if (state == TALK_HIDE) {
        setVisible(false);
    }
}

// The caller has to run the returned action; until then the bubble stands visible at scale 0. With
// the default times it lasts 0.1 + 1.5 + 0.1 = 1.7 seconds.
engine::Ref<engine::Action> VoAirTalk::relive() {
    if (getTime() == 0) {
        changeState(TALK_HIDE);
        return nullptr;
    }
    changeState(TALK_SHOW);
    // The action holds only a weak handle, so it does not own the bubble, and its last step does
    // nothing if the bubble is already gone.
    const engine::Weak<VoAirTalk> self = handle<VoAirTalk>();
    return engine::targeted(background->handle(),
                            engine::sequence(engine::scaleTo(inTime, 1), engine::delay(holdTime),
                                             engine::scaleTo(outTime, 0), engine::call([self] {
                                                 if (auto bubble = self.lock())
                                                     bubble->dead();
                                             })));
}

void VoAirTalk::dead() {
    background->stopAllActions();
    removeFromParent(true);
}
