/*
 * Turns touches into button presses: a touch claimed in `touchBegan` sets the pressed state, moves
 * keep it in step with whether the finger is on the button, and the end of the touch runs the
 * action. The pressed state changes in `press` alone, which picks the picture through `showState`
 * and zooms the node. `init` must come before the setters for size, colour and opacity, as they
 * write to the picture it creates. Touches arrive only between `onEnter` and `onExit`.
 */
#include "engine/controls/Button.h"

#include "engine/actions/Actions.h"
#include "engine/controls/ScrollView.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <limits>

namespace engine {
namespace {

// The picture lies under everything the game adds to the button, whatever its depth.
constexpr int kBackgroundDepth = std::numeric_limits<int>::min() / 2;
constexpr int kZoomActionTag = 0x2001;
constexpr float kZoomSeconds = 0.05f;

} // namespace

Button::Button() {
    setAnchor(anchors::kCenter);
}

bool Button::init(std::string_view frameName, std::string_view highlightedName) {
    auto& frames = SpriteFrames::shared();
    return init(frames.frame(frameName), highlightedName.empty() ? nullptr : frames.frame(highlightedName));
}

bool Button::init(Ref<SpriteFrame> normal, Ref<SpriteFrame> highlighted) {
    normalFrame = std::move(normal);
    highlightedFrame = std::move(highlighted);
    auto picture = NineSlice::create(normalFrame);
    normalPicture = picture.get();
    addChild(std::move(picture), kBackgroundDepth);
    setPreferredSize(normalFrame ? normalFrame->size : Size{});
    return true;
}

void Button::setPreferredSize(Size size) {
    setContentSize(size);
    normalPicture->setContentSize(size);
    normalPicture->setPosition(size.center());
}

void Button::setBackground(std::string_view frameName) {
    normalFrame = SpriteFrames::shared().frame(frameName);
    // With adjusting on, the button keeps its present size and only the picture changes.
    if (normalFrame && !adjusts)
        setPreferredSize(normalFrame->size);
    showState();
}

void Button::setHighlightedBackground(std::string_view frameName) {
    highlightedFrame = SpriteFrames::shared().frame(frameName);
    showState();
}

void Button::showState() {
    // Without a highlighted picture the normal one serves for both states.
    Ref<SpriteFrame> shown = normalFrame;
    if (pressed && highlightedFrame)
        shown = highlightedFrame;
    if (normalPicture->frame() != shown)
        normalPicture->setFrame(shown);
}

void Button::setTouchPriority(int newPriority) {
    priority = newPriority;
    Director::shared().touches().setPriority(*this, priority);
}

void Button::setEnabled(bool enable) {
    enabled = enable;
    // Disabling in the middle of a touch releases the button at once, and `touchEnded` then finds
    // it unpressed and runs no action.
    if (!enabled)
        press(false, false);
    showState();
}

void Button::setColor(Color color) {
    Node::setColor(color);
    normalPicture->setColor(color);
}

void Button::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    normalPicture->setOpacity(opacity);
}

bool Button::hits(Point world) const {
    const Affine toWorld = nodeToWorld();
    // Scaled to nothing (about to grow in, or shrunk away), it covers no point; its inverse would take every
    // point to its corner.
    if (toWorld.determinant() == 0)
        return false;
    const Point local = toWorld.inverse().apply(world);
    // The test is made in the button's own space, so a rotated or scaled button is hit where it is
    // drawn and not in a box around it.
    if (!Rect{{}, contentSize()}.contains(local))
        return false;
    // What a table or a clipping node around the button cuts away cannot be touched either.
    for (const Node* up = parent(); up; up = up->parent()) {
        if (const auto* view = dynamic_cast<const ScrollView*>(up); view && view->isClipping())
            if (!view->viewRectInWorld().contains(world))
                return false;
        if (const auto* clip = dynamic_cast<const ClippingNode*>(up); clip && clip->isClipping())
            if (!clip->nodeToWorld().apply(Rect{{}, clip->contentSize()}).contains(world))
                return false;
    }
    return true;
}

void Button::press(bool down, bool animated) {
    // Moves report the same state again and again; without this check each one would restart the
    // zoom.
    if (pressed == down)
        return;
    pressed = down;
    showState();
    if (!zooms)
        return;
    if (down)
        unpressedScale = {scaleX(), scaleY()};
    // An unfinished zoom would go on writing the scale against the new one.
    stopActionByTag(kZoomActionTag);
    const float zoom = down ? kZoomOnPress : 1;
    if (animated)
        run(scaleTo(kZoomSeconds, unpressedScale.x * zoom, unpressedScale.y * zoom))->setTag(kZoomActionTag);
    else
        setScale(unpressedScale.x * zoom, unpressedScale.y * zoom);
}

bool Button::touchBegan(const Touch& touch) {
    if (!enabled || !isShownOnScreen() || !hits(touch.location))
        return false;
    press(true);
    return true;
}

void Button::touchMoved(const Touch& touch) {
    // A finger that slides off releases the button, and one that slides back on presses it again,
    // all within the same touch.
    if (enabled)
        press(hits(touch.location));
}

void Button::touchEnded(const Touch& touch) {
    // The action may drop the last other reference to the button, so this one keeps it alive until
    // the method returns.
    const Ref<Node> keep = handle();
    // Read before `press(false)` clears it.
    const bool wasPressed = pressed;
    press(false);
    if (wasPressed && enabled && hits(touch.location) && upInside) {
        // A copy: the action may replace the button's action, or remove the button.
        const auto action = upInside;
        action(*this);
    }
}

void Button::touchCancelled(const Touch&) {
    press(false);
}

void Button::onEnter() {
    Director::shared().touches().add(*this, priority, true);
    Node::onEnter();
}

void Button::onExit() {
    Director::shared().touches().remove(*this);
    // Released without animation, so that a button taken away under the finger is at its normal
    // scale straight away if it is shown again.
    press(false, false);
    Node::onExit();
}

} // namespace engine
