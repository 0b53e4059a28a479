/*
 * Moves a container node behind a fixed window, and the container's position is itself the scroll
 * offset. A drag moves it through `setContentOffset`, the release hands the last step to
 * `deaccelerate` as the speed of a glide, and `relocateContainer` brings it back inside the edges.
 * These moves all go through `placeContainer`, which stops any running animated scroll and reports
 * through the virtual `scrolled`, the place where a subclass can follow the movement. One finger
 * is tracked at a time, and -1 in `trackedTouch` means none.
 */
#include "engine/controls/ScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A finger must travel this far (design units) before a touch counts as a drag.
constexpr float kDragThreshold = 7;
// After a drag the content glides on, slowing by this share each frame, until it moves less than a unit.
constexpr float kGlideKept = 0.95f;
constexpr float kGlideStop = 1;
// How far past its edges a bouncing view may be dragged, as a share of the view.
constexpr float kBounceShare = 0.2f;
constexpr float kSettleSeconds = 0.15f;
const ScheduleKey kGlideKey = "scrollGlide";
const ScheduleKey kAnimatedScrollKey = "scrollAnimated";
constexpr int kAnimatedScrollTag = 0x2002;

// A single axis gives a signed distance, so callers compare its absolute value; `Both` gives the
// length of the whole move.
float along(ScrollDirection direction, Point distance) {
    switch (direction) {
    case ScrollDirection::Horizontal: return distance.x;
    case ScrollDirection::Vertical: return distance.y;
    case ScrollDirection::Both: break;
    }
    return std::hypot(distance.x, distance.y);
}

Point constrained(ScrollDirection direction, Point distance) {
    switch (direction) {
    case ScrollDirection::Horizontal: return {distance.x, 0};
    case ScrollDirection::Vertical: return {0, distance.y};
    case ScrollDirection::Both: break;
    }
    return distance;
}

} // namespace

ScrollView::ScrollView() = default;

bool ScrollView::init(Size viewSize, Ref<Node> container) {
    if (!Layer::init())
        return false;
    setContainer(container ? std::move(container) : Layer::create());
    setViewSize(viewSize);
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContainer(Ref<Node> container) {
    if (!container)
        return;
    if (content)
        removeChild(content.get());
    content = std::move(container);
    // The offset is read straight from the position, which works only while the position means the
    // container's lower left corner.
    content->setIgnoreAnchorForPosition(false);
    content->setAnchor(anchors::kBottomLeft);
    content->setPosition(0, 0);
    addChild(content);
}

void ScrollView::setViewSize(Size size) {
    view = size;
    // The base method is named outright because this class's own `setContentSize` would resize the
    // content instead.
    Node::setContentSize(size);
}

void ScrollView::setContentSize(Size size) {
    // As a scroll view's size is its view's, the size it is given is its content's.
    if (content)
        content->setContentSize(size);
    else
        Node::setContentSize(size);
}

Point ScrollView::contentOffset() const {
    return content->position();
}

void ScrollView::setContentOffset(Point offset, bool animated) {
    // Drags come through here too and so count as a choice; the glide and the settling call
    // `placeContainer` directly and leave the mark alone.
    offsetChosen = true;
    placeContainer(offset, animated);
}

Point ScrollView::minContainerOffset() const {
    const Size inner = content->contentSize();
    // With a view 200 high, a content 500 high gives -300 at full scale and -50 at half scale. The
    // value is positive when the content is smaller than the view.
    return {view.width - inner.width * content->scaleX(), view.height - inner.height * content->scaleY()};
}

Point ScrollView::maxContainerOffset() const {
    return {0, 0};
}

Point ScrollView::heldInside(Point offset) const {
    const Point low = minContainerOffset(), high = maxContainerOffset();
    // A content smaller than the view stands at its left (or top) edge.
    const float x = low.x > high.x ? high.x : std::clamp(offset.x, low.x, high.x);
    // The y axis points up, so the lower limit aligns the top edges: a content 120 high in a view
    // 200 high stands at 80.
    const float y = low.y > high.y ? low.y : std::clamp(offset.y, low.y, high.y);
    return {x, y};
}

void ScrollView::placeContainer(Point offset, bool animated) {
    content->stopActionByTag(kAnimatedScrollTag);
    unschedule(kAnimatedScrollKey);
    if (!animated) {
        content->setPosition(offset);
        scrolled();
        return;
    }
    // The closing call may run after the view is gone, so it holds the view weakly and does
    // nothing then.
    const Weak<ScrollView> self = weak<ScrollView>();
    // The action moves the content without telling the view, so this reports the movement on each
    // frame until the closing call ends it.
    schedule(kAnimatedScrollKey, [this](float) { scrolled(); });
    content
        ->run(sequence(moveTo(kSettleSeconds, offset), call([self] {
                           if (const auto view = self.lock()) {
                               view->unschedule(kAnimatedScrollKey);
                               view->scrolled();
                           }
                       })))
        ->setTag(kAnimatedScrollTag);
}

void ScrollView::relocateContainer(bool animated) {
    const Point inside = heldInside(contentOffset());
    if (inside != contentOffset())
        placeContainer(inside, animated);
}

void ScrollView::scrolled() {
    if (watcher)
        watcher->scrollViewDidScroll(*this);
}

Rect ScrollView::viewRectInWorld() const {
    return nodeToWorld().apply(Rect{{}, view});
}

void ScrollView::registerForTouches() {
    Director::shared().touches().add(*this, touchPriority, swallows);
}

bool ScrollView::touchBegan(const Touch& touch) {
    // A second finger is refused while the first is tracked, as both would pull the content about.
    if (trackedTouch != -1 || !isShownOnScreen() || !viewRectInWorld().contains(touch.location))
        return false;
    trackedTouch = touch.id;
    lastTouch = toNodeSpace(touch.location);
    moved = false;
    dragging = true;
    scrollDistance = {};
    // Touching a gliding view catches it where it is.
    unschedule(kGlideKey);
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (touch.id != trackedTouch || !dragging)
        return;
    const Point now = toNodeSpace(touch.location);
    Point distance = now - lastTouch;
    // `lastTouch` stays put below the threshold, so small steps add up: moves of 3, 3 and 2 units
    // along the axis reach 8 and start the drag.
    if (!moved && std::abs(along(scrollDirection, distance)) < kDragThreshold)
        return;
    // The first move past the threshold only says that this is a drag.
    if (!moved)
        distance = {};
    lastTouch = now;
    moved = true;
    if (!viewRectInWorld().contains(touch.location))
        return;
    // Kept after the move because the last step is also the first step of the glide.
    scrollDistance = constrained(scrollDirection, distance);
    setContentOffset(contentOffset() + scrollDistance);
}

void ScrollView::touchEnded(const Touch& touch) {
    if (touch.id != trackedTouch)
        return;
    trackedTouch = -1;
    dragging = false;
    // After a drag, the settling is left to the end of the glide.
    if (moved)
        schedule(kGlideKey, [this](float seconds) { deaccelerate(seconds); });
    else
        relocateContainer(true);
}

void ScrollView::touchCancelled(const Touch& touch) {
    if (touch.id != trackedTouch)
        return;
    trackedTouch = -1;
    dragging = false;
    // A cancelled touch does not glide; the content only returns inside its edges.
    relocateContainer(true);
}

// Each call moves the content by `scrollDistance` and then shortens that by a twentieth, whatever
// time has passed: 20 units, then 19, then 18.05, stopping after 59 calls if no edge comes first.
// For a view 200 high on a content 500 high, y may run from -340 to 40 before the content settles
// back into -300 to 0.
void ScrollView::deaccelerate(float) {
    if (dragging) {
        unschedule(kGlideKey);
        return;
    }
    Point low = minContainerOffset(), high = maxContainerOffset();
    const Point slack = view.at({kBounceShare, kBounceShare});
    low -= slack;
    high += slack;
    Point next = contentOffset() + scrollDistance;
    // `std::clamp` needs its lower bound not to exceed the upper one, but a content much smaller
    // than the view puts `low` above `high`; the `min` then pins that axis to `high`.
    next = {std::clamp(next.x, std::min(low.x, high.x), high.x),
            std::clamp(next.y, std::min(low.y, high.y), high.y)};
    scrollDistance = scrollDistance * kGlideKept;
    placeContainer(next, false);
    // Only an axis with room to move has edges to run into.
    const bool atEdge = (low.x < high.x && (next.x <= low.x || next.x >= high.x)) ||
                        (low.y < high.y && (next.y <= low.y || next.y >= high.y));
    if (std::hypot(scrollDistance.x, scrollDistance.y) <= kGlideStop || atEdge) {
        unschedule(kGlideKey);
        relocateContainer(true);
    }
}

void ScrollView::visit(Canvas& canvas, const Affine& parentToWorld) {
    if (!clips || !isVisible()) {
        Layer::visit(canvas, parentToWorld);
        return;
    }
    // The clip rectangle lies in the view's own space, so it follows the view's transform and not
    // the container's offset. Each push must meet its pop, or the clip would stay on for whatever
    // is drawn next.
    canvas.pushClip(parentToWorld * nodeToParent(), view);
    Layer::visit(canvas, parentToWorld);
    canvas.popClip();
}

} // namespace engine
