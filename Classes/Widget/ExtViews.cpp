/*
 * Gives the engine's list and scroll views a shared default touch priority, and lets a table jump
 * to a cell by its index.
 */
#include "Widget/ExtViews.h"

#include <algorithm>

ExtTableView::ExtTableView() {
    setTouchPriority(kListTouchPriority);
    setSwallowsTouches(false);
}

bool ExtTableView::init(engine::TableViewDataSource* source, engine::Size viewSize,
                        engine::Ref<engine::Node> container) {
    return TableView::init(source, viewSize, std::move(container));
}

void ExtTableView::setOffsetForCell(int index, int32_t direction) {
    engine::TableViewDataSource* source = dataSource();
    if (!source || (direction != kHorizontal && direction != kVertical))
        return;
    const bool vertical = direction == kVertical;
    const engine::Size cell = source->cellSize(*this, index);
    const float extent = vertical ? viewSize().height : viewSize().width;
    const float along = vertical ? cell.height : cell.width;
    // Takes all cells to be as large as this one. A view 300 high with cells of 70 holds 4 whole
    // cells, so indexes 0 to 3 do not scroll and 4 does.
    if (along <= 0 || index < static_cast<int>(extent / along))
        return;
    // The cell becomes the last one in view: at the bottom of a list read downwards, at the right of a
    // list read across.
    const engine::Point start = offsetOfCell(index);
    const engine::Point low = minContainerOffset(), high = maxContainerOffset();
    // std::clamp needs its bounds in order, and the minimum offset may lie above the maximum when
    // the content is smaller than the view.
    const auto within = [](float value, float a, float b) {
        return std::clamp(value, std::min(a, b), std::max(a, b));
    };
    // The other axis stays at 0. Across, a view of 400 and a cell from 500 to 600 give 400 - 600 =
    // -200, before the limits apply.
    engine::Point offset;
    if (vertical)
        offset.y = within(-start.y, low.y, high.y);
    else
        offset.x = within(extent - (start.x + along), low.x, high.x);
    setContentOffset(offset, false);
}

ExtScrollView::ExtScrollView() {
    setTouchPriority(kListTouchPriority);
}
