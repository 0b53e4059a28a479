/*
 * Shows a long list of cells while holding only those in view. `reloadData` measures every cell
 * once into `starts`, the running sum of their lengths, and from then on positions, visibility and
 * hit-tests come from that sum without asking the source for sizes. Every scroll reaches
 * `layoutVisibleCells`, which moves cells that left the view to `spare` and asks the source for
 * those that came in. Touches work beside the scrolling: the cell under the finger is highlighted,
 * and a drag takes the highlight away again. After a change in the source's data, `reloadData`
 * must be called.
 */
#include "engine/controls/TableView.h"

#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A finger that travels this far is dragging, not tapping a row.
constexpr float kTapTolerance = 7;

} // namespace

void TableViewCell::reset() {
    removeAllChildren();
    // -1 marks a cell that stands for no row; `build` gives it its next index.
    cellIndex = -1;
}

TableView::TableView() = default;

bool TableView::init(TableViewDataSource* source, Size viewSize, Ref<Node> container) {
    if (!ScrollView::init(viewSize, std::move(container)))
        return false;
    data = source;
    setDirection(ScrollDirection::Vertical);
    // The touches go on to the buttons in the cells.
    setSwallowsTouches(false);
    return true;
}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
    listener = delegate;
    // The same delegate hears of both the scrolling and the touches on cells.
    setDelegate(delegate);
}

void TableView::setFillOrder(FillOrder newOrder) {
    if (order == newOrder)
        return;
    order = newOrder;
    // With no cells shown, the new order waits for the next reload.
    if (!shown.empty())
        reloadData();
}

// --- Where the cells lie ----------------------------------------------------------------------------------

void TableView::measure() {
    const int count = data ? std::max(0, data->cellCount(*this)) : 0;
    // Holds one entry more than there are cells, so that each cell has an end as well as a start:
    // lengths 40, 60 and 50 give 0, 40, 100, 150.
    starts.assign(1, 0);
    for (int index = 0; index < count; ++index) {
        const Size cell = data->cellSize(*this, index);
        starts.push_back(starts.back() + (isVertical() ? cell.height : cell.width));
    }
    const Size view = viewSize();
    // The inherited method passes this size on to the container; the table's own size stays that
    // of its view.
    setContentSize(isVertical() ? Size{view.width, starts.back()} : Size{starts.back(), view.height});
}

TableView::Span TableView::spanOf(int index) const {
    const float start = starts[index], end = starts[index + 1];
    // The y axis points up, so the first cell must lie highest. With the lengths 40, 60 and 50,
    // cell 0 spans 110 to 150 and cell 1 spans 50 to 110.
    if (isVertical() && order == FillOrder::TopDown)
        return {starts.back() - end, starts.back() - start};
    return {start, end};
}

Point TableView::offsetOfCell(int index) const {
    if (index < 0 || index >= measuredCount())
        return {};
    const float low = spanOf(index).low;
    return isVertical() ? Point{0, low} : Point{low, 0};
}

bool TableView::isInView(int index) const {
    const Node& inner = container();
    const float scale = isVertical() ? inner.scaleY() : inner.scaleX();
    if (scale == 0)
        return false;
    const float offset = isVertical() ? contentOffset().y : contentOffset().x;
    const float extent = isVertical() ? viewSize().height : viewSize().width;
    // The view's window in the container's units: an offset of -100 in a view 200 high gives 100
    // to 300 at scale 1, and 50 to 150 at scale 2. A zero scale has been turned away above, as it
    // would divide by zero.
    const float from = -offset / scale, to = (extent - offset) / scale;
    const Span span = spanOf(index);
    // A cell that merely touches the window's edge does not count as in view.
    return span.low < to && span.high > from;
}

Rect TableView::worldRectOf(int index) const {
    if (index < 0 || index >= measuredCount())
        return {};
    // Across the table a cell takes the view's whole width (or height).
    const float length = starts[index + 1] - starts[index];
    const Size cell = isVertical() ? Size{viewSize().width, length} : Size{length, viewSize().height};
    return container().nodeToWorld().apply(Rect{offsetOfCell(index), cell});
}

// --- Building the cells in view ---------------------------------------------------------------------------

void TableView::layoutVisibleCells() {
    const int count = measuredCount();
    std::vector<int> leaving;
    // The indices are gathered first because `moveOut` erases from `shown`, which would break this
    // loop's iterator.
    for (const auto& [index, cell] : shown)
        if (index >= count || !isInView(index))
            leaving.push_back(index);
    // Leaving comes before building, so that the source can reuse the cells just freed.
    for (int index : leaving)
        moveOut(index);
    for (int index = 0; index < count; ++index)
        if (!shown.contains(index) && isInView(index))
            build(index);
}

void TableView::build(int index) {
    Ref<TableViewCell> cell = data ? data->cellAt(*this, index) : nullptr;
    // A row without a cell is left out of `shown`, so the source is asked again at the next
    // layout.
    if (!cell)
        return;
    // The source may hand back a cell that still lies among the spare ones; left there, it could
    // be given out a second time while in use.
    std::erase(spare, cell);
    cell->setIndex(index);
    cell->setPosition(offsetOfCell(index));
    if (cell->parent() != &container()) {
        cell->removeFromParent(false);
        container().addChild(cell);
    }
    shown[index] = std::move(cell);
}

void TableView::moveOut(int index) {
    const auto found = shown.find(index);
    if (found == shown.end())
        return;
    // Keeps the cell alive while the map and the container let go of it.
    const Ref<TableViewCell> cell = found->second;
    shown.erase(found);
    // A touch on a cell that leaves the view must not end on it, since the cell may stand for
    // another row by then.
    if (touchedCell == cell.get())
        touchedCell = nullptr;
    cell->removeFromParent(true);
    cell->reset();
    spare.push_back(cell);
}

void TableView::reloadData() {
    // Every cell goes back, even one whose row is unchanged, because its index and place may no
    // longer fit the new data.
    while (!shown.empty())
        moveOut(shown.begin()->first);
    measure();
    // A fresh table shows its beginning: the top of a vertical one, the left of a horizontal one.
    Point offset = offsetChosen ? contentOffset() : Point{0, isVertical() ? minContainerOffset().y : 0};
    // Set directly so that a reload does not count as a chosen offset. The offset is held inside
    // because the content may have become shorter.
    container().setPosition(heldInside(offset));
    scrolled();
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = shown.find(index);
    return found == shown.end() ? nullptr : found->second.get();
}

Ref<TableViewCell> TableView::dequeueCell() {
    // Null tells the source to make a new cell. One that is handed out comes without children or
    // index, so it must be filled afresh.
    if (spare.empty())
        return nullptr;
    Ref<TableViewCell> cell = std::move(spare.back());
    spare.pop_back();
    return cell;
}

void TableView::scrolled() {
    // The cells are brought up to date first, so a delegate told of the scroll finds those now in
    // view.
    layoutVisibleCells();
    ScrollView::scrolled();
}

// --- Touch -------------------------------------------------------------------------------------------------

void TableView::setTouchEnabled(bool enabled) {
    scrollingEnabled = enabled;
    // Touches stay on in either case: switching them off for a table stops the scrolling, while
    // its rows can still be tapped.
    Layer::setTouchEnabled(true);
}

TableViewCell* TableView::cellUnder(Point world) const {
    // Tests the whole strip of the row and not the cell's own size, so a tap beside a narrow cell
    // still finds it.
    for (const auto& [index, cell] : shown)
        if (worldRectOf(index).contains(world))
            return cell.get();
    return nullptr;
}

bool TableView::touchBegan(const Touch& touch) {
    bool claimed = false;
    if (scrollingEnabled) {
        // With scrolling on, the base class tracks the finger; otherwise `tapTouch` does so here,
        // again one finger at a time.
        claimed = ScrollView::touchBegan(touch);
    } else if (tapTouch == -1 && isShownOnScreen() && viewRectInWorld().contains(touch.location)) {
        tapTouch = touch.id;
        tapStart = touch.location;
        claimed = true;
    }
    if (!claimed)
        return false;
    touchedCell = cellUnder(touch.location);
    if (touchedCell && listener)
        listener->tableCellHighlighted(*this, *touchedCell);
    return true;
}

void TableView::touchMoved(const Touch& touch) {
    bool drag = false;
    if (scrollingEnabled) {
        ScrollView::touchMoved(touch);
        drag = isTouchMoved();
    } else if (touch.id == tapTouch) {
        const Point travel = touch.location - tapStart;
        drag = std::hypot(travel.x, travel.y) > kTapTolerance;
    }
    if (drag && touchedCell) {
        TableViewCell* cell = touchedCell;
        // Cleared before the delegate is called, so a reload from within the call finds no touched
        // cell, and later moves do not report the same cell again.
        touchedCell = nullptr;
        if (listener)
            listener->tableCellUnhighlighted(*this, *cell);
    }
}

void TableView::touchEnded(const Touch& touch) {
    // The delegate may rebuild or close the table; it lives to the end of the frame in any case.
    const Ref<Node> keep = handle();
    if (TableViewCell* cell = touchedCell) {
        touchedCell = nullptr;
        // The first of the two calls may already rebuild the table; this reference keeps the cell
        // valid for the second.
        const Ref<Node> keepCell = cell->handle();
        if (listener && worldRectOf(cell->index()).contains(touch.location)) {
            listener->tableCellUnhighlighted(*this, *cell);
            listener->tableCellTouched(*this, *cell);
        }
    }
    // The scrolling ends after the tap is reported, so the row is tested where the finger left it,
    // before the content glides or settles.
    if (scrollingEnabled)
        ScrollView::touchEnded(touch);
    else if (touch.id == tapTouch)
        tapTouch = -1;
}

void TableView::touchCancelled(const Touch& touch) {
    // A cancelled touch takes back the highlight but never counts as a tap.
    if (TableViewCell* cell = touchedCell) {
        touchedCell = nullptr;
        if (listener)
            listener->tableCellUnhighlighted(*this, *cell);
    }
    if (scrollingEnabled)
        ScrollView::touchCancelled(touch);
    else if (touch.id == tapTouch)
        tapTouch = -1;
}

} // namespace engine
