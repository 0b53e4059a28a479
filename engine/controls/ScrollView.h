#pragma once

#include "engine/scene/Layer.h"

#include <functional>

namespace engine {

class ScrollView;

enum class ScrollDirection { Horizontal, Vertical, Both };

/// What a scroll view tells about its movements.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
};

/// A clipped window of `viewSize` onto a larger container, dragged by touch, with a bounce back at the
/// edges. The content offset is the container's lower left corner in the view. Registered for touches
/// at its priority when it enters the scene with touches on; swallows what it claims unless told not to.
class ScrollView : public Factory<ScrollView, Layer> {
public:
    ScrollView();
    /// A null container makes one of its own.
    bool init(Size viewSize = {200, 200}, Ref<Node> container = nullptr);

    Node& container() const { return *content; }
    void setContainer(Ref<Node> container);
    Size viewSize() const { return view; }
    void setViewSize(Size size);
    Point contentOffset() const;
    void setContentOffset(Point offset, bool animated = false);
    Point minContainerOffset() const;
    Point maxContainerOffset() const;
    ScrollDirection direction() const { return scrollDirection; }
    void setDirection(ScrollDirection direction) { scrollDirection = direction; }
    void setClipping(bool clip) { clips = clip; }
    bool isClipping() const { return clips; }
    /// Whether the touch moved far enough to count as a drag rather than a tap.
    bool isTouchMoved() const { return moved; }
    void setDelegate(ScrollViewDelegate* delegate) { watcher = delegate; }
    ScrollViewDelegate* delegate() const { return watcher; }

    void setTouchPriority(int priority) { touchPriority = priority; }
    int priority() const { return touchPriority; }
    void setSwallowsTouches(bool swallow) { swallows = swallow; }
    void registerForTouches() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void visit(Canvas& canvas, const Affine& parentToWorld) override;
    void setContentSize(Size size) override;
    /// The view's rectangle in world space, for hit-tests of what it clips.
    Rect viewRectInWorld() const;

protected:
    virtual void scrolled();
    /// Puts the container at `offset`, which may pass the edges as the view bounces, and says so.
    void placeContainer(Point offset, bool animated);
    /// The nearest offset that keeps the content inside the view's edges.
    Point heldInside(Point offset) const;
    /// Whether anyone but the view itself has set the offset, so that a table's reload keeps it.
    bool offsetChosen = false;

private:
    void relocateContainer(bool animated);
    void deaccelerate(float seconds);

    Ref<Node> content;
    Size view;
    ScrollDirection scrollDirection = ScrollDirection::Both;
    ScrollViewDelegate* watcher = nullptr;
    int touchPriority = 0;
    bool swallows = true;
    bool clips = true;
    bool dragging = false;
    bool moved = false;
    Point lastTouch;
    Point scrollDistance;
    int trackedTouch = -1;
};

} // namespace engine
