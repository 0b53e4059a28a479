/*
 * Turns the message type and text kept by the UI manager into a one-line strip and ages it frame
 * by frame. Building measures the text first, since the strip's width follows from it, and then
 * goes straight to the hold state. From there tick moves hold to shrink and then raises the dead
 * flag, with one elapsed counter timing both stages. The width rule and the three-piece background
 * are free functions, which the slim form of SystemMessageBox uses too.
 */
#include "Widget/MessageHoverLayer.h"

#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace {

constexpr std::string_view kBackLeft = "messageback1.png";
constexpr std::string_view kBackMiddle = "messageback2.png";
constexpr std::string_view kBackRight = "messageback3.png";
constexpr int kTextDepth = 1;

/// The word each gain type puts after its amount.
std::string_view unitKey(MessageBoxType type) {
    switch (type) {
    case MSGBOX_GET_GOLD: return "jinbi";
    case MSGBOX_GET_EXP: return "jingyan";
    case MSGBOX_GET_RENOWN: return "weiwang";
    case MSGBOX_GET_SOLDIER: return "bingyuan1";
    case MSGBOX_GET_HEROSOUL: return "jianghun";
    default: return {};
    }
}

/// The fixed text of the refusal types.
std::string_view refusalKey(MessageBoxType type) {
    switch (type) {
    case MSGBOX_NO_MONEY: return "nomoney";
    case MSGBOX_NO_GOLD: return "nogold";
    case MSGBOX_NO_HERO: return "nohero";
    case MSGBOX_NO_BAG: return "nobag";
    case MSGBOX_FIGHT_NO_HERO: return "fightnohero";
    case MSGBOX_NO_SOLDIER: return "nosoldier";
    default: return {};
    }
}

constexpr MessageBoxType kPlainGet{16};

} // namespace

float messageStripWidth(float textWidth) {
    const float screen = engine::Director::shared().designSize().width;
    // A text 100 wide wants 180 and gets 280; one 400 wide gets 480 if the screen is at least that
    // wide.
    const float wanted = textWidth + MessageHoverLayer::kTextMargin;
    return wanted > screen ? screen : std::max(wanted, MessageHoverLayer::kShortestWidth);
}

void addMessageBack(engine::Node& strip, float width, bool middleCentred) {
    auto left = engine::Sprite::create(kBackLeft);
    left->setAnchor(engine::anchors::kBottomLeft);
    const float end = left->contentSize().width;
    auto middle = engine::Sprite::create(kBackMiddle);
    const float own = middle->contentSize().width;
    // The middle piece fills what the two ends leave: with a width of 280, ends of 20 and a piece
    // 40 wide the scale is 240 / 40 = 6. A piece without width is not scaled, as that would divide
    // by zero.
    if (own > 0)
        middle->setScaleX((width - 2 * end) / own);
    if (middleCentred) {
        middle->setAnchor(engine::anchors::kBottom);
        middle->setPosition(width / 2, 0);
    } else {
        middle->setAnchor(engine::anchors::kBottomLeft);
        middle->setPosition(end, 0);
    }
    auto right = engine::Sprite::create(kBackRight);
    right->setAnchor(engine::anchors::kBottomRight);
    right->setPosition(width, 0);
    strip.addChild(std::move(left));
    strip.addChild(std::move(middle));
    strip.addChild(std::move(right));
}

bool MessageHoverLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    setLayerLocation(LOCATION_CENTER);
    auto label = VoLabelTTF::create("", kLabelFont, FONT_SIZE_24);
    // Kept as a plain pointer because the label itself is moved into the layer further down, and
    // initText writes through it before that.
    textLabel = label.get();
    initText();
    const float width = messageStripWidth(label->contentSize().width);
    setContentSize({width, kHeight});
    setLayerLocation(LOCATION_CENTER);
    label->setPosition(width / 2, kHeight / 2);
    addChild(std::move(label), kTextDepth);
    addMessageBack(*this, width, true);
    changeState(HOVER_HOLD);
    return true;
}

void MessageHoverLayer::initText() {
    const UIManager& manager = *UIManager::Instance();
    const MessageBoxType type = manager.msgBoxType();
    const std::string& stored = manager.msgBoxText();
    std::string text;
    if (const std::string_view unit = unitKey(type); !unit.empty())
        text = formatText("%s%s%s", uiText("get"), stored, uiText(unit));
    else if (const std::string_view refusal = refusalKey(type); !refusal.empty())
        text = uiText(refusal);
    else if (type == MSGBOX_GET_ITEM || type == kPlainGet)
        text = formatText("%s%s", uiText("get"), stored);
    else
        text = formatText("%s", stored);
    textLabel->setString(text);
}

const std::string& MessageHoverLayer::text() const {
    return textLabel->getString();
}

void MessageHoverLayer::tick(float delta) {
    if (paused)
        return;
    // Not reached while paused, so time spent hidden does not count towards the hold.
    elapsed += delta;
    switch (hoverState) {
    case HOVER_SHOW: changeState(HOVER_HOLD); break;
    case HOVER_HOLD:
        if (elapsed > holdTime) {
            changeState(HOVER_SHRINK);
            // Shrinking is measured from its own start: at 0.15 s of 0.3 s the height is half.
            elapsed = 0;
        }
        break;
    case HOVER_SHRINK:
        setScaleY((shrinkTime - elapsed) / shrinkTime);
        if (elapsed > shrinkTime) {
            dead();
            elapsed = 0;
        }
        break;
    case HOVER_WAIT: break;
    }
}

// A strip paused 1.0 s into its hold keeps that count and has about 0.8 s left once resumed.
void MessageHoverLayer::pause() {
    paused = true;
    changeState(HOVER_WAIT);
}

void MessageHoverLayer::resume() {
    paused = false;
    if (hoverState == HOVER_WAIT)
        changeState(HOVER_SHOW);
}

void MessageHoverLayer::changeState(MSGHOVERSTATE state) {
    hoverState = state;
    switch (state) {
    case HOVER_WAIT:
        paused = true;
        setVisible(false);
        break;
    case HOVER_SHOW:
        paused = false;
        setVisible(true);
        break;
    // Announced on entering the hold, so it comes during init and again when a resumed strip
    // returns from HOVER_SHOW.
    case HOVER_HOLD: UIManager::Instance()->setIsCanNewMsgHover(true); break;
    case HOVER_SHRINK: break;
    }
}

void MessageHoverLayer::pushUp() {
    // One strip height up per call: after two calls it stands 100 higher.
    setPosition(position() + engine::Point{0, kHeight});
}
