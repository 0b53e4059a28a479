/*
 * Shows the newest chat line in a strip that slides by moving the whole layer. The position
 * doubles as the slide's state: the toggle reads x to decide which way to go, while the chat state
 * is kept apart in charState. A press on the strip opens the chat window and parks this layer off
 * screen until it is told the window has closed.
 */
#include "Scene/UILayer/SysUILayer/CharSmallLayer.h"

#include "Scene/UILayer/SysUILayer/ChatRules.h"
#include "Widget/UIBuilders.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"

namespace {

constexpr int kButtonPriority = -12;
constexpr int kLayerPriority = -11;
constexpr engine::Point kSlidOut{-600, 0};
constexpr engine::Point kInView{0, 0};
// With x at -500 this is neither below kSlidOutBelow nor above kInViewAbove, so touchCharMove does
// nothing for a layer resting here.
constexpr engine::Point kOutOfView{-500, -500};
/// Beyond these the strip counts as slid out, or as in view; in between it is moving.
constexpr float kSlidOutBelow = -500;
constexpr float kInViewAbove = -100;
constexpr float kSlideSeconds = 0.5f;

} // namespace

bool CharSmallLayer::init() {
    if (!BaseUILayer::init())
        return false;
    setContentSize({600, 78});
    setLayerLocation(LOCATION_BOTTOM_LEFT);
    strip = addButton(
        *this, "charsmallback.png", {50, 120}, [this] { touchCharAction(); }, kButtonPriority);
    strip->setAnchor(engine::anchors::kBottomLeft);
    strip->setVisible(false);
    line = addLabel(*strip, "", {15, 5}, FONT_SIZE_28, engine::kBlack);
    line->setAnchor(engine::anchors::kBottomLeft);
    // The toggle must stay reachable when the strip is gone: with the layer at -600 its x of 655
    // puts it at 55.
    toggle = addButton(
        *this, "12345679.png", {655, 122}, [this] { touchCharMove(); }, kButtonPriority);
    toggle->setAnchor(engine::anchors::kBottomLeft);
    setTouchPriority(kLayerPriority);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void CharSmallLayer::onEnter() {
    BaseUILayer::onEnter();
    setPosition(kSlidOut);
}

void CharSmallLayer::getServerSend(const CharInfoShow* shown) {
    if (!shown)
        return;
    line->setString(chat::stripLine(shown->line));
    line->setColor({shown->red, shown->green, shown->blue});
}

// CHAR_CHOOSING_CHANNEL is recorded but moves nothing.
void CharSmallLayer::changeState(CHARSTATE state) {
    charState = state;
    if (state == CHAR_CLOSED)
        setPosition(kInView);
    else if (state == CHAR_OPEN)
        setPosition(kOutOfView);
}

void CharSmallLayer::touchCharAction() {
    if (auto* window = ui::layer<CharLayer>(UITYPE_CHAR))
        window->changeState(CHAR_OPEN);
    changeState(CHAR_OPEN);
}

void CharSmallLayer::touchCharMove() {
    const float x = position().x;
    if (x < kSlidOutBelow) {
        // Drops a slide out that is in its last stretch; its closing call would otherwise hide the
        // strip after it has slid back in.
        stopAllActions();
        strip->setVisible(true);
        run(engine::moveTo(kSlideSeconds, kInView));
    } else if (x > kInViewAbove) {
        stopAllActions();
        run(engine::sequence(engine::moveTo(kSlideSeconds, kSlidOut),
                             engine::call([this] { strip->setVisible(false); })));
    }
}

void CharSmallLayer::setLayerTouchEnable(bool on) {
    strip->setEnabled(on);
}
