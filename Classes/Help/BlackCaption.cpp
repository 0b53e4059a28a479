/*
 * Shows a black full-window caption at three points of the player help, typing its text step by
 * step and then waiting for a touch. init reads the help counter once, and that value picks the
 * text, the layout and the ending. tick drives the states: TYPING reveals text until TYPED shows
 * the arrow, a touch then leads to CLOSING, for one caption by way of SWEEPING, and CLOSING runs
 * the next help step. The states share elapsed and interval, so one that needs a full wait must
 * reset them.
 */
#include "Help/BlackCaption.h"

#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Help/PlayerHelpManager.h"
#include "Widget/EffectTool.h"
#include "Widget/UIHelpers.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/base/Utf8.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace {

// The counter values at which the three captions open.
constexpr int32_t kOpening = 1;
constexpr int32_t kAfterFirstBattle = 11;
constexpr int32_t kEndOfFirstMap = 82;

constexpr engine::Color kBlack{0, 0, 0, 255};
constexpr engine::Color kWhiteText{255, 255, 255};
constexpr engine::Color kBlackText{0, 0, 0};
constexpr engine::Size kCaptionBox{588, 164};
constexpr engine::Size kScrollBox{468, 164};
constexpr float kCaptionHeight = 0.44f;
constexpr engine::Point kScrollAt{0.5f, 0.54f};
constexpr int kLabelOverScroll = 1;

constexpr std::string_view kArrowAtlas = "skill/other38.plist";
constexpr std::string_view kArrowFrame = "other38_1.png";
constexpr std::string_view kArrowAnimation = "other38";
constexpr int kArrowFrames = 2;
constexpr float kArrowFrameDelay = 0.3f;
constexpr engine::Point kArrowAt{0.85f, 0.2f};

constexpr float kSweepOutside = 10;
constexpr int kSweepDepth = 20;
constexpr int kBurstDepth = 21;

} // namespace

bool BlackCaption::init() {
    if (!BaseUILayer::init())
        return false;
    const engine::Size window = GameData::Instance()->winSize;
    counter = PlayerHelpManager::Instance()->getNowHelpType();
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // Must come before setStrValue and sweep, which lay things out by contentSize().
    setContentSize(window);
    setLayerLocation(LOCATION_CENTER);

    auto black = engine::LayerColor::create(kBlack, window);
    black->setPosition(0, 0);
    backdropColour = black.get();
    addChild(std::move(black));

    // The caption for counter 82 gets its label in setStrValue, together with the scroll it lies
    // on.
    if (counter != kEndOfFirstMap) {
        auto label = VoLabelTTF::create("", kCaptionBox, engine::HAlign::Left, engine::VAlign::Top,
                                        kLabelFont, FONT_SIZE_30);
        label->setColor(kWhiteText);
        label->setPosition(window.width / 2, window.height * kCaptionHeight);
        captionLabel = label.get();
        addChild(std::move(label));
    }

    engine::SpriteFrames::shared().addAtlas(kArrowAtlas);
    auto arrow = engine::Sprite::create(kArrowFrame);
    arrow->run(
        engine::repeatForever(createFrameAction(kArrowAnimation, kArrowFrames, kArrowFrameDelay, false)));
    arrow->setPosition(window.at(kArrowAt));
    // Hidden until the text is out; touchBegan takes its visibility as the sign that a touch
    // counts.
    arrow->setVisible(false);
    arrowSprite = arrow.get();
    addChild(std::move(arrow));

    setStrValue();
    return true;
}

void BlackCaption::setStrValue() {
    const engine::Size window = contentSize();
    if (counter == kEndOfFirstMap) {
        auto label = VoLabelTTF::create("", kScrollBox, engine::HAlign::Left, engine::VAlign::Top, kLabelFont,
                                        FONT_SIZE_30);
        label->setPosition(window.width / 2, window.height / 2);
        captionLabel = label.get();
        addChild(std::move(label));
        auto scroll = engine::Sprite::create("juanzhou.png");
        scroll->setPosition(window.at(kScrollAt));
        addChild(std::move(scroll));
        // The label was added before the scroll and would be drawn beneath it, so it is raised to
        // depth 1.
        reorderChild(captionLabel, kLabelOverScroll);
        captionLabel->setColor(kBlackText);
    }
    const std::string_view key = counter == kOpening            ? "gamestart1"
                                 : counter == kAfterFirstBattle ? "gamestart2"
                                                                : "gamestart3";
    captionText = uiText(key);
    // The two later captions greet the player by name; the name is data, never a format.
    if (counter == kAfterFirstBattle || counter == kEndOfFirstMap)
        captionText = formatText(captionText, Player::Instance()->getPlayerBaseInfo().name);
    // Counted in bytes after the name is filled in, to match shownLength.
    textLength = captionText.size();
}

void BlackCaption::updateText() {
    shownLength += kBytesPerTick;
    // The test is strict: 12 bytes at six a step are complete on the second step, but TYPED
    // follows on the third.
    if (shownLength > textLength) {
        captionLabel->setString(captionText);
        captionState = TYPED;
        return;
    }
    // The pace stays six bytes a tick, but a character is shown only once it is whole.
    captionLabel->setString(engine::cutToBytes(captionText, shownLength));
    elapsed = 0;
}

void BlackCaption::dead() {
    // A fresh wait of kClosingInterval starts here, whatever time had gathered.
    captionState = CLOSING;
    interval = kClosingInterval;
    elapsed = 0;
}

void BlackCaption::tick(float seconds) {
    elapsed += seconds;
    switch (captionState) {
    case TYPING:
        if (elapsed >= interval)
            updateText();
        break;
    // Repeated on each tick, so a touch must leave TYPED as it hides the arrow, or the arrow would
    // return.
    case TYPED: arrowSprite->setVisible(true); break;
    case SWEEPING:
        if (elapsed >= interval)
            sweep();
        break;
    case CLOSING:
        // The flag keeps runLogicHelp to a single run if more ticks arrive, and is set before the
        // call because the caption may be gone after it.
        if (elapsed >= interval && !advanced) {
            // The step this runs closes the caption.
            advanced = true;
            PlayerHelpManager::Instance()->runLogicHelp();
        }
        break;
    }
}

void BlackCaption::sweep() {
    const engine::Size window = contentSize();
    // The first call starts the effect and later ones only poll it; elapsed is not reset, so once
    // due, this runs on every tick.
    if (!sweepStarted) {
        sweepStarted = true;
        captionLabel->setString("");
        // The sweep takes its time even where the sparks cannot be drawn.
        movingEmitter = EffectTool::CreateEffect(EFFECT_CAPTION_GLOW);
        // A plain node stands in when there is no emitter, so that the move still runs and the
        // state can end.
        engine::Ref<engine::Node> sweeper =
            movingEmitter ? engine::Ref<engine::Node>(movingEmitter) : engine::Node::create();
        sweeper->setPosition(window.width + kSweepOutside, window.height + kSweepOutside);
        sweepMove = engine::moveTo(kSweepSeconds, {-window.width, -window.height});
        sweeper->run(sweepMove);
        sweepNode = sweeper.get();
        addChild(std::move(sweeper), kSweepDepth);
        if (auto burst = EffectTool::CreateEffect(EFFECT_CAPTION_BURST)) {
            burst->setPosition(window.width / 2, window.height / 2);
            addChild(std::move(burst), kBurstDepth);
        }
        return;
    }
    if (!sweepMove->isDone())
        return;
    sweepMove.reset();
    sweepNode->removeFromParent();
    sweepNode = nullptr;
    movingEmitter.reset();
    dead();
}

// Returns true in each case, so touches are taken even while the text is typing, when they change
// nothing. Hiding the arrow makes a second touch count for nothing.
bool BlackCaption::touchBegan(const engine::Touch&) {
    if (!arrowSprite->isVisible())
        return true;
    arrowSprite->setVisible(false);
    // Counter 11 sweeps first; 1 and 82 go straight to closing.
    if (counter == kAfterFirstBattle)
        captionState = SWEEPING;
    else
        dead();
    return true;
}
