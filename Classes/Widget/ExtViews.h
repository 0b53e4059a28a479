#pragma once

#include "engine/controls/TableView.h"

/// The touch priority of the lists unless a page sets another: ahead of the blanket, the boxes and the
/// board, so that a list inside a dialog gets its touches first.
inline constexpr int kListTouchPriority = -128;

/// The list of the pages: the engine's table view at a priority the page sets before adding it. It
/// never swallows a touch.
class ExtTableView : public engine::Factory<ExtTableView, engine::TableView> {
public:
    enum Direction : int32_t { kHorizontal = 0, kVertical = 1 };

    ExtTableView();
    /// Neither sets a delegate nor loads the cells: the page does that once it has set the priority.
    bool init(engine::TableViewDataSource* source, engine::Size viewSize,
              engine::Ref<engine::Node> container = {});

    /// Scrolls, without animation, so that the cell is in view; a cell on the first screen stays put.
    void setOffsetForCell(int index, int32_t direction);
};

/// The engine's scroll view at a priority the page sets; it swallows the touches it takes.
class ExtScrollView : public engine::Factory<ExtScrollView, engine::ScrollView> {
public:
    ExtScrollView();
};
