/*
 * Shows a talking panel or a slim text strip whose sentence comes from the talk tables. The
 * GetString overloads turn a tip, an event, a board message or a tutorial step into a trigger id,
 * which leads to a group, a sentence and its filled-in text. Most relive overloads return a timed
 * action for the caller to run; the tutorial one starts its own animation and stays until a tap.
 * Both routes close through dead(), which takes effect once.
 */
#include "Widget/SystemMessageBox.h"

#include "Config/AirTalkManager.h"
#include "Config/HeroInfoManager.h"
#include "Config/TextFormat.h"
#include "Widget/MessageHoverLayer.h"
#include "Widget/UIHelpers.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr engine::Size kBoxSize{800, 50};
constexpr std::string_view kBackFrame = "sysMesBoxBackNew.png";
constexpr std::string_view kGuideFrame = "playerhelphead.png";
constexpr engine::Point kBackAt{400, 25};
constexpr engine::Point kPortraitAt{70, 102};
constexpr float kPortraitScale = 0.75f;
constexpr engine::Size kTextBox{390, 82};
constexpr engine::Point kTextAt{375, 92};
constexpr float kTextSize = FONT_SIZE_26 - 2;
constexpr int kSlimTextDepth = 1;

// The tap mark of the tutorial dialogue.
constexpr std::string_view kTapAtlas = "skill/other38.plist";
constexpr std::string_view kTapFrame = "other38_1.png";
constexpr std::string_view kTapAnimation = "other38";
constexpr int kTapFrames = 2;
constexpr float kTapFrameDelay = 0.3f;
constexpr engine::Point kTapShare{0.9f, 0.1f};
constexpr int kTapDepth = 3;
// The speaker's name plate.
constexpr std::string_view kPlateFrame = "textBack.png";
constexpr float kPlateScale = 1.15f;
constexpr engine::Point kPlateAt{69, -20};
constexpr engine::Size kPlateText{110, 28};
/// The tutorial step whose dialogue names the player first.
constexpr int kNamingStep = 70;

// Talk triggers of the tips.
constexpr int kTipBase = 7000;
constexpr int kTipAboveNine = 900;
constexpr int kTipBaseAboveNine = 7013;
constexpr int kTipForZero = 7019;
constexpr int kTipSecondRow = 7014;
constexpr int kTipFive = 7020;
constexpr int kTipSix = 7021;
constexpr int kRandEventBase = 2000;
constexpr int kDuelBase = 2018;
constexpr int kDebateBase = 2019;
constexpr int kRivalStep = 9;
constexpr int kBoardEventBase = 1000;
constexpr int kCardEventBase = 1700;
constexpr int kLastDigits = 100;

// Ties tutorial steps to who speaks them. With a base of 8200 and a value of 3 the trigger is
// 8203.
struct Speaker {
    std::span<const int> steps;
    /// 0: the step's own value is the trigger.
    int triggerBase;
    std::string_view portrait;
    /// 0: no name plate.
    int hero;
};

// No step stands in two of these lists; speakerOf stops at the first match, so a repeated step
// would take the earlier speaker.
constexpr std::array kDirectSteps{84,  88,  92,  95,  98,  101, 104, 108, 109, 113, 117,
                                  122, 127, 130, 134, 136, 138, 139, 141, 145, 150};
constexpr std::array kGuideSteps{16, 17, 24, 28, 33, 46, 53, 56, 59, 62, 66, 74, 76, 78};
constexpr std::array kGeneralSteps{21, 22, 34, 41, 42, 51, 70};
constexpr std::array kAdviserSteps{50, 69};
constexpr std::array kFirstRivalSteps{4, 7};
constexpr std::array kSecondRivalSteps{5};
constexpr std::array kThirdRivalSteps{6};
const std::array<Speaker, 7> kSpeakers{{
    {kDirectSteps, 0, kGuideFrame, 0},
    {kGuideSteps, 8100, kGuideFrame, 0},
    {kGeneralSteps, 8200, "hero_7.png", 7},
    {kAdviserSteps, 8300, "hero_30.png", 3001},
    {kFirstRivalSteps, 8400, "hero_54.png", 54},
    {kSecondRivalSteps, 8500, "hero_62.png", 62},
    {kThirdRivalSteps, 8600, "hero_68.png", 68},
}};

// Null for a step in no list, which leaves the dialogue without text, tap mark or name plate.
const Speaker* speakerOf(int step) {
    for (const Speaker& speaker : kSpeakers)
        if (std::ranges::find(speaker.steps, step) != speaker.steps.end())
            return &speaker;
    return nullptr;
}

// Follows only the first group of a trigger. Null when the trigger or its group is unknown, which
// the callers turn into an empty sentence.
const TalkRandomText* firstGroup(int triggerId) {
    const AirTalkManager& talk = *AirTalkManager::Instance();
    const TalkTrigger* trigger = talk.FindTalkTrigger(static_cast<uint16_t>(triggerId));
    return trigger ? talk.FindTalkRandomText(trigger->groupIds[0]) : nullptr;
}

std::string firstSentence(int triggerId) {
    const TalkRandomText* group = firstGroup(triggerId);
    return group ? SystemMessageBox::getStringValue(group->sentenceIds[0]) : std::string();
}

std::string randomSentence(int triggerId) {
    const TalkRandomText* group = firstGroup(triggerId);
    // An empty group must stop here, since the remainder below would divide by zero.
    if (!group || group->count == 0)
        return {};
    // Converted to unsigned before the remainder, so the index stays within 0 to count - 1.
    const auto pick = static_cast<size_t>(engine::chance().next()) % group->count;
    return SystemMessageBox::getStringValue(group->sentenceIds[pick]);
}

} // namespace

bool SystemMessageBox::init() {
    if (!BaseUILayer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setContentSize(kBoxSize);
    setLayerLocation(LOCATION_CENTER);
    // Stays hidden until one of the relive overloads presents it.
    setVisible(false);

    auto back = engine::Sprite::create(kBackFrame);
    back->setPosition(kBackAt);
    panel = back.get();
    auto face = engine::Sprite::create(kGuideFrame);
    face->setScale(kPortraitScale);
    face->setPosition(kPortraitAt);
    speaker = face.get();
    // Portrait and text are children of the panel, so scaling the panel scales the whole box.
    back->addChild(std::move(face));
    auto label =
        VoLabelTTF::create("", kTextBox, engine::HAlign::Left, engine::VAlign::Center, kLabelFont, kTextSize);
    label->setColor(kTextColour);
    label->setPosition(kTextAt);
    textLabel = label.get();
    back->addChild(std::move(label));
    addChild(std::move(back));
    return true;
}

// --- Texts -------------------------------------------------------------------------------------------------

std::string SystemMessageBox::getStringValue(int sentenceId) {
    const GameTextInfo* sentence =
        AirTalkManager::Instance()->FindGameTextInfo(static_cast<uint16_t>(sentenceId));
    if (!sentence)
        return {};
    const UIHooks& hooks = UIManager::Instance()->hooks();
    // Without the hook the names are blank, and the sentence is still built.
    const TipTexts texts = hooks.tipTexts ? hooks.tipTexts() : TipTexts{};
    using Filling = GameTextInfo::Filling;
    switch (static_cast<Filling>(sentence->formatKind)) {
    // A sentence without fillings goes in as an argument, so a percent sign in it is printed as it
    // is. In the other cases the sentence is itself the format, and formatKind must match its
    // placeholders.
    case Filling::None: return formatText("%s", sentence->text);
    case Filling::NameAndNumber: return formatText(sentence->text, texts.first, texts.firstNumber);
    case Filling::Name: return formatText(sentence->text, texts.first);
    case Filling::Number: return formatText(sentence->text, texts.firstNumber);
    case Filling::TwoNames: return formatText(sentence->text, texts.first, texts.second);
    }
    // Reached by a formatKind outside the enumeration.
    return {};
}

std::string SystemMessageBox::GetString(eSystemTip tip, int value) {
    const auto kind = static_cast<int>(tip);
    // For LandBought and Built a value of 5 gives 7005, 0 gives 7019 and 903 gives 7013 + 3 =
    // 7016. Otherwise the value is ignored and kinds 2 to 4 give 7016 to 7018.
    int trigger = 0;
    if (tip == eSystemTip::LandBought || tip == eSystemTip::Built)
        trigger = value > kTipAboveNine ? kTipBaseAboveNine + value % 10
                  : value == 0          ? kTipForZero
                                        : kTipBase + value;
    else if (kind >= 2 && kind <= 4)
        trigger = kTipSecondRow + kind;
    else if (kind == 5)
        trigger = kTipFive;
    else if (kind == 6)
        trigger = kTipSix;
    else
        return {};
    return firstSentence(trigger);
}

std::string SystemMessageBox::GetString(RandEventType type, int value) {
    const auto kind = static_cast<int>(type);
    // Duel and debate triggers interleave and step down by nine: a value of 1 gives 2009 for a
    // duel and 2010 for a debate.
    if (type == RandEventType::Duel)
        return randomSentence(kDuelBase - kRivalStep * value);
    if (type == RandEventType::Debate)
        return randomSentence(kDebateBase - kRivalStep * value);
    return randomSentence(kRandEventBase + kind);
}

std::string SystemMessageBox::GetString(MSGTYPE type, int value) {
    // Only the last two digits of a card's value count: 1205 gives 1705. The other types ignore
    // the value.
    if (type == MSGTYPE::UseCard)
        return randomSentence(kCardEventBase + value % kLastDigits);
    return randomSentence(kBoardEventBase + static_cast<int>(type));
}

// Does more than look up a text: it makes the box answer taps and dresses the panel for the
// speaker. Each call for a listed step adds another tap mark, so it is meant to run once per box.
std::string SystemMessageBox::GetString(eNewPlayerHelpType help, int value) {
    // Every dialogue waits for a tap, so that one whose text is missing can still be closed.
    helpTalk = 1;
    const int step = static_cast<int>(help);
    const Speaker* speaking = speakerOf(step);
    if (!speaking)
        return {};
    const int trigger = speaking->triggerBase == 0 ? value : speaking->triggerBase + value;
    // Remembered for touchEnded, which compares it with kQuietTalk; the steps with a base of their
    // own leave it unchanged.
    if (speaking->triggerBase == 0)
        talkTextId = value;

    // Loaded before the tap mark and its animation ask for their frames.
    engine::SpriteFrames::shared().addAtlas(kTapAtlas);
    auto tapMark = engine::Sprite::create(kTapFrame);
    tapMark->run(engine::repeatForever(createFrameAction(kTapAnimation, kTapFrames, kTapFrameDelay, false)));
    tapMark->setPosition(panel->contentSize().at(kTapShare));
    panel->addChild(std::move(tapMark), kTapDepth);

    if (speaking->hero != 0) {
        speaker->setFrame(speaking->portrait);
        speaker->setFlipX(true);
        auto plate = engine::Sprite::create(kPlateFrame);
        plate->setScale(kPlateScale);
        plate->setPosition(kPlateAt);
        const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(speaking->hero);
        // An unknown hero still gets a plate, with no name on it.
        auto name =
            VoLabelTTF::create(hero ? std::string_view(hero->name) : std::string_view(), kPlateText,
                               engine::HAlign::Center, engine::VAlign::Center, kLabelFont, FONT_SIZE_18);
        name->setPosition(plate->contentSize().center());
        plate->addChild(std::move(name));
        // The plate inherits the portrait's scale and is drawn at 0.75 * 1.15 = 0.8625 of its
        // size.
        speaker->addChild(std::move(plate));
    } else {
        speaker->setFrame(kGuideFrame);
    }

    std::string sentence = firstSentence(trigger);
    if (step == kNamingStep) {
        const UIHooks& hooks = UIManager::Instance()->hooks();
        sentence = formatText("%s%s", hooks.playerName ? hooks.playerName() : std::string(), sentence);
    }
    return sentence;
}

void SystemMessageBox::SetString(std::string_view text) {
    textLabel->setString(text);
}

const std::string& SystemMessageBox::text() const {
    return textLabel->getString();
}

// --- Presentations -----------------------------------------------------------------------------------------

engine::Ref<engine::Action> SystemMessageBox::asStep(engine::Ref<engine::Node> target,
                                                     engine::Ref<engine::Action> timeline) {
    // The token lets the box notice a timeline that was dropped before its end. Both callbacks
    // hold it and the box only observes it, so once the action is destroyed the token expires and
    // watchStep closes the box.
    auto token = std::make_shared<const bool>(true);
    stepToken = token;
    const engine::Weak<SystemMessageBox> self = handle<SystemMessageBox>();
    schedule("watch", [this](float) { watchStep(); });
    return engine::sequence(engine::call([self, token] {
                                if (auto box = self.lock()) {
                                    // Runs when the step's turn comes, which may be long after the
                                    // action was built, so touches are not switched on earlier.
                                    box->stepStarted = true;
                                    box->setTouchEnabled(box->touchesInStep);
                                }
                            }),
                            engine::targeted(std::move(target), std::move(timeline)),
                            engine::call([self, token] {
                                if (auto box = self.lock())
                                    box->dead();
                            }));
}

void SystemMessageBox::watchStep() {
    if (!finished && stepToken.expired())
        dead();
}

engine::Ref<engine::Action> SystemMessageBox::reliveBox(std::string_view text) {
    SetString(text);
    setVisible(true);
    // Starts at nothing, grows over inTime, raises the backdrop, holds, then shrinks over outTime;
    // asStep closes the box afterwards.
    panel->setScale(0);
    panel->setOpacity(engine::kOpaque);
    using namespace engine;
    const Weak<SystemMessageBox> self = handle<SystemMessageBox>();
    return asStep(panel->handle(), sequence(scaleTo(inTime, 1), call([self] {
                                                if (auto box = self.lock())
                                                    box->show();
                                            }),
                                            delay(holdTime), scaleTo(outTime, 0)));
}

engine::Ref<engine::Action> SystemMessageBox::relive(MSGTYPE type, int value) {
    return reliveBox(GetString(type, value % kLastDigits));
}

engine::Ref<engine::Action> SystemMessageBox::relive(RandEventType type, int value) {
    return reliveBox(GetString(type, value));
}

// Uses the slim strip in place of the portrait panel. It never calls show(), so no backdrop goes
// up and dead() leaves the UI manager alone.
engine::Ref<engine::Action> SystemMessageBox::relive(std::string_view text) {
    panel->setVisible(false);
    speaker->setVisible(false);
    auto label = VoLabelTTF::create(text, kLabelFont, FONT_SIZE_24);
    // From here on SetString and text() work on the strip's label, no longer on the one in the
    // hidden panel.
    textLabel = label.get();
    const float width = messageStripWidth(label->contentSize().width);
    setContentSize({width, MessageHoverLayer::kHeight});
    // Placed again because the content size has just changed from that of the full box.
    setLayerLocation(LOCATION_CENTER);
    label->setPosition(contentSize().center());
    addChild(std::move(label), kSlimTextDepth);
    addMessageBack(*this, width, false);
    setVisible(true);
    // Only the height is animated: the strip unfolds from a flat line at full width and folds
    // back.
    setScaleY(0);
    holdTime = kSlimHold;
    using namespace engine;
    return asStep(handle(), sequence(scaleTo(inTime, 1, 1), delay(holdTime), scaleTo(outTime, 1, 0)));
}

engine::Ref<engine::Action> SystemMessageBox::relive(eSystemTip tip, int value) {
    // A tip without a sentence still shows a strip, at the shortest width: 0 + 80 is raised to
    // 280.
    return relive(std::string_view(GetString(tip, value)));
}

// Runs on the panel directly, without asStep, so no timer or watcher ends it and the box stays
// until a tap. The result is always 0.
int SystemMessageBox::relive(eNewPlayerHelpType help, int value) {
    SetString(GetString(help, value));
    setVisible(true);
    panel->setScale(0);
    panel->setOpacity(engine::kOpaque);
    setTouchEnabled(true);
    const engine::Weak<SystemMessageBox> self = handle<SystemMessageBox>();
    panel->run(engine::sequence(engine::scaleTo(inTime, 1), engine::call([self] {
                                    if (auto box = self.lock())
                                        box->show();
                                })));
    return 0;
}

void SystemMessageBox::show() {
    // The backdrop goes up once; the flag also tells dead() that the UI manager has to be
    // informed.
    if (backdropUp)
        return;
    backdropUp = true;
    setLayerBlackBack();
}

void SystemMessageBox::dead() {
    if (finished)
        return;
    // Set before anything is torn down, because a tap, the end of the timeline and the watcher can
    // each lead here.
    finished = true;
    unschedule("watch");
    panel->stopAllActions();
    removeFromParent(true);
    // Closed as a dialog is closed, so that the page below shows its backdrop again.
    if (backdropUp)
        UIManager::Instance()->removeUI(UITYPE_SYSTEM_MESSAGE_BOX);
}

void SystemMessageBox::touchEnded(const engine::Touch&) {
    // Only the tutorial GetString sets this, so taps on other boxes do not close them.
    if (helpTalk != 1)
        return;
    // The quiet dialogue closes without moving the tutorial on.
    if (talkTextId != kQuietTalk) {
        const UIHooks& hooks = UIManager::Instance()->hooks();
        if (hooks.advanceTutorial)
            hooks.advanceTutorial();
    }
    dead();
}
