#pragma once

#include "engine/controls/ScrollView.h"

#include <map>

namespace engine {

class TableView;

/// A row of a table, reused when it scrolls out of view.
class TableViewCell : public Factory<TableViewCell, Node> {
public:
    int index() const { return cellIndex; }
    void setIndex(int index) { cellIndex = index; }
    /// Gives the cell back to be reused: removes its children.
    void reset();

private:
    int cellIndex = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSize(TableView& table, int index) = 0;
    /// Build or refill the cell; `dequeueCell` gives one to reuse.
    virtual Ref<TableViewCell> cellAt(TableView& table, int index) = 0;
    virtual int cellCount(TableView& table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    /// Told before the touched cell's buttons act, and never after a scroll.
    virtual void tableCellTouched(TableView& table, TableViewCell& cell) = 0;
    virtual void tableCellHighlighted(TableView&, TableViewCell&) {}
    virtual void tableCellUnhighlighted(TableView&, TableViewCell&) {}
};

enum class FillOrder { TopDown, BottomUp };

/// A list of cells from a data source, in one direction. It builds only the cells in view, at once on
/// reload, also off stage. It claims touches without swallowing them; with its touch off it does not
/// scroll, while the buttons in its cells still work and a tap still selects.
class TableView : public Factory<TableView, ScrollView> {
public:
    TableView();
    bool init(TableViewDataSource* source, Size viewSize, Ref<Node> container = nullptr);

    TableViewDataSource* dataSource() const { return data; }
    void setTableDelegate(TableViewDelegate* delegate);
    void setFillOrder(FillOrder order);

    /// Rebuilds the cells in view and keeps an offset set before it when it still fits.
    void reloadData();
    /// Null when the cell is not in view.
    TableViewCell* cellAtIndex(int index) const;
    Ref<TableViewCell> dequeueCell();
    /// Where a cell's lower left corner stands in the container.
    Point offsetOfCell(int index) const;

    /// Takes part in touch even while scrolling is off, so that taps select.
    void setTouchEnabled(bool enabled);
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

protected:
    void scrolled() override;

private:
    struct Span {
        float low = 0, high = 0;
    };
    bool isVertical() const { return direction() != ScrollDirection::Horizontal; }
    /// Reads the cell sizes from the data source and sizes the container to hold them all.
    void measure();
    int measuredCount() const { return static_cast<int>(starts.size()) - 1; }
    /// Where a cell lies along the table's direction, in the container.
    Span spanOf(int index) const;
    bool isInView(int index) const;
    void layoutVisibleCells();
    void build(int index);
    void moveOut(int index);
    TableViewCell* cellUnder(Point world) const;
    /// The cell's rectangle in world space.
    Rect worldRectOf(int index) const;

    TableViewDataSource* data = nullptr;
    TableViewDelegate* listener = nullptr;
    FillOrder order = FillOrder::BottomUp;
    std::map<int, Ref<TableViewCell>> shown;
    std::vector<Ref<TableViewCell>> spare;
    /// Where each cell starts along the table's direction, and where the last ends.
    std::vector<float> starts{0};
    TableViewCell* touchedCell = nullptr;
    bool scrollingEnabled = true;
    /// The touch that a table that does not scroll follows, to tell a tap from a drag.
    int tapTouch = -1;
    Point tapStart;
};

} // namespace engine
