/*
 * Slides one strip, made of the "on" picture, the "off" picture and the thumb, under a clip of the
 * switch's own size. The strip stands at x = 0 for on and at `-slideLength` for off, and `setOn`
 * brings it to one of the two. A touch either flips the state as a tap or drags the strip and
 * takes the nearer side on release. Only a touch that changes the state calls the `changed`
 * callback; `setOn` from code does not. `init` must come first, as it creates the strip.
 */
#include "engine/controls/Switch.h"

#include "engine/actions/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr int kSlideActionTag = 0x2003;
// A finger that travels this far drags the switch rather than tapping it.
constexpr float kDragThreshold = 7;

enum Depth { kBackgrounds, kLabels, kThumb };

} // namespace

bool Switch::init(std::string_view maskFrame, std::string_view onFrame, std::string_view offFrame,
                  std::string_view thumbFrame, Ref<Node> onLabel, Ref<Node> offLabel) {
    auto& frames = SpriteFrames::shared();
    const Ref<SpriteFrame> mask = frames.frame(maskFrame);
    const Size size = mask ? mask->size : Size{};
    setAnchor(anchors::kCenter);
    setContentSize(size);

    // The slider holds both backgrounds with the thumb between them; the switch shows only what lies in its
    // own rectangle, the shape of the mask.
    auto thumb = Sprite::create(thumbFrame);
    const float thumbWidth = thumb->contentSize().width;
    slideLength = std::max(0.0f, size.width - thumbWidth);
    // The thumb's centre, where the two pictures meet. With a mask 80 wide and a thumb 30 wide,
    // `slideLength` is 50 and the joint is at 65: on, the thumb covers 50 to 80; off, the strip
    // has moved by -50 and it covers 0 to 30.
    const Point joint{size.width - thumbWidth / 2, size.height / 2};
    slider = Node::create();
    auto onPart = Sprite::create(onFrame);
    onPart->setAnchor(anchors::kRight);
    onPart->setPosition(joint);
    slider->addChild(std::move(onPart), kBackgrounds);
    auto offPart = Sprite::create(offFrame);
    offPart->setAnchor(anchors::kLeft);
    offPart->setPosition(joint);
    slider->addChild(std::move(offPart), kBackgrounds);
    if (onLabel) {
        // Centred in the part the thumb leaves free when on, 0 to 50 in the example above.
        onLabel->setPosition(slideLength / 2, size.height / 2);
        slider->addChild(std::move(onLabel), kLabels);
    }
    if (offLabel) {
        // Centred likewise for off: 50 + 55 = 105 on the strip, which shows at 55, the middle of
        // 30 to 80.
        offLabel->setPosition(slideLength + (size.width + thumbWidth) / 2, size.height / 2);
        slider->addChild(std::move(offLabel), kLabels);
    }
    thumb->setPosition(joint);
    slider->addChild(std::move(thumb), kThumb);
    addChild(slider);
    return true;
}

void Switch::setOn(bool turnOn, bool animated) {
    on = turnOn;
    const Point place{on ? 0 : -slideLength, 0};
    // A slide still running would pull the strip away from the new place.
    slider->stopActionByTag(kSlideActionTag);
    if (animated)
        slider->run(moveTo(kSlideSeconds, place))->setTag(kSlideActionTag);
    else
        slider->setPosition(place);
}

void Switch::setTouchPriority(int newPriority) {
    priority = newPriority;
    Director::shared().touches().setPriority(*this, priority);
}

bool Switch::touchBegan(const Touch& touch) {
    if (!enabled_ || !isShownOnScreen() ||
        !nodeToWorld().apply(Rect{{}, contentSize()}).contains(touch.location))
        return false;
    touchStart = toNodeSpace(touch.location);
    dragged = false;
    // The finger takes over the strip wherever an unfinished slide had brought it.
    slider->stopActionByTag(kSlideActionTag);
    return true;
}

void Switch::touchMoved(const Touch& touch) {
    const Point local = toNodeSpace(touch.location);
    // Below the threshold `touchStart` is kept, so the travel adds up and the first drag step
    // makes up for all of it.
    if (!dragged && std::abs(local.x - touchStart.x) < kDragThreshold)
        return;
    dragged = true;
    const float moved = local.x - touchStart.x;
    touchStart = local;
    slider->setPosition(std::clamp(slider->position().x + moved, -slideLength, 0.0f), 0);
}

void Switch::touchEnded(const Touch&) {
    const Ref<Node> keep = handle();
    // With a `slideLength` of 50, a strip let go at -20 turns on and one at -30 turns off. `on`
    // still holds the state from before the touch here.
    const bool next = dragged ? slider->position().x > -slideLength / 2 : !on;
    const bool changes = next != on;
    // Called even when the state stays the same, to bring a half-dragged strip back to its end.
    setOn(next, true);
    if (changes && changed)
        changed(*this);
}

void Switch::onEnter() {
    Director::shared().touches().add(*this, priority, true);
    Node::onEnter();
}

void Switch::onExit() {
    Director::shared().touches().remove(*this);
    Node::onExit();
}

void Switch::visit(Canvas& canvas, const Affine& parentToWorld) {
    if (!isVisible())
        return;
    // The strip is wider than the switch; without the clip, the hidden side would show next to it.
    canvas.pushClip(parentToWorld * nodeToParent(), contentSize());
    Node::visit(canvas, parentToWorld);
    canvas.popClip();
}

} // namespace engine
