/*
 * Drives table views through reloads, offsets, taps and drags, with rows that write what they hear
 * into the test's journal. The table asks its source for the row count, size and cells on reload,
 * and reports touched cells to its delegate; one object plays both parts here. Most expected
 * numbers follow from rows 50 high in a view 200 high, with offsets measured from the lower left.
 */
#include "engine/controls/TableView.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Size kRow{200, 50};
constexpr Size kView{200, 200};
// Below the buttons' default of 0, so the table is asked about a touch before the buttons in its
// rows.
constexpr int kListPriority = -128;

/// A list of rows 50 high, each with a button over its whole width, that writes down what it hears.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    explicit Rows(int count, std::vector<std::string>& journal) : count(count), journal(journal) {}

    Size cellSize(TableView&, int) override { return kRow; }
    int cellCount(TableView&) override { return count; }
    Ref<TableViewCell> cellAt(TableView& table, int index) override {
        // Counts requests for a cell, whether it is then recycled or new.
        ++built;
        Ref<TableViewCell> cell = table.dequeueCell();
        if (!cell)
            cell = TableViewCell::create();
        auto button = Button::create("row.png");
        button->setAdjustBackgroundImage(false);
        button->setPosition(kRow.center());
        // The index is captured by value, so the button goes on naming the row it was built for.
        button->onTouchUpInside(
            [this, index](Button&) { journal.push_back("button " + std::to_string(index)); });
        cell->addChild(button);
        return cell;
    }
    void tableCellTouched(TableView&, TableViewCell& cell) override {
        journal.push_back("cell " + std::to_string(cell.index()));
    }

    // Tests change this between reloads; the table learns of it at the next reloadData.
    int count;
    int built = 0;
    // Cells and buttons write into the same journal, which is what lets a test check their order.
    std::vector<std::string>& journal;
};

class Tables : public Stage {
protected:
    Tables() {
        SpriteFrames::shared().add(
            std::make_shared<SpriteFrame>(SpriteFrame{"row.png", nullptr, {{0, 0}, kRow}, kRow}));
    }
    ~Tables() override { SpriteFrames::shared().clear(); }

    /// A top-down list at (100, 100), not yet on stage.
    Ref<TableView> list(Rows& rows) {
        auto table = TableView::create(&rows, kView);
        table->setTableDelegate(&rows);
        table->setFillOrder(FillOrder::TopDown);
        table->setTouchPriority(kListPriority);
        table->setPosition(100, 100);
        return table;
    }
    // A row counts as shown when the table holds a cell for it; cellAtIndex gives null for the
    // others.
    std::vector<int> shownRows(const TableView& table, int count) const {
        std::vector<int> shown;
        for (int index = 0; index < count; ++index)
            if (table.cellAtIndex(index))
                shown.push_back(index);
        return shown;
    }
    // The way is split into two equal moves, so the table sees a touch in motion and not a single
    // jump.
    void drag(Point from, Point to) {
        auto& touches = Director::shared().touches();
        touches.began({1, from});
        touches.moved({1, from + (to - from) * 0.5f});
        touches.moved({1, to});
        touches.ended({1, to});
    }
};

} // namespace

TEST_F(Tables, ATableBuildsOnlyTheCellsInViewAtOnceOnReloadEvenOffStage) {
    Rows rows(10, journal);
    auto table = list(rows);
    table->reloadData();
    // Ten rows make 500 of content and four fit in 200. The top shows at 200 - 500 = -300, and row
    // 0 starts at 500 - 50 = 450.
    EXPECT_EQ(rows.built, 4);
    EXPECT_THAT(shownRows(*table, 10), ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(table->cellAtIndex(7), nullptr);
    // The offset is the container's lower left: a fresh list shows its top.
    EXPECT_EQ(table->contentOffset(), Point(0, -300));
    EXPECT_EQ(table->container().position(), table->contentOffset());
    EXPECT_EQ(table->offsetOfCell(0), Point(0, 450));
}

TEST_F(Tables, AReloadKeepsAnOffsetSetBeforeIt) {
    Rows rows(10, journal);
    auto table = list(rows);
    // At -100 the view covers the content from 100 to 300. Row 4 spans 250 to 300 and row 7 spans
    // 100 to 150, so rows 4 to 7 are shown.
    table->setContentOffset({0, -100});
    table->reloadData();
    EXPECT_EQ(table->contentOffset(), Point(0, -100));
    EXPECT_THAT(shownRows(*table, 10), ElementsAre(4, 5, 6, 7));

    rows.count = 2; // fewer rows than fit: the offset moves to show them at the top
    table->reloadData();
    // Two rows are 100 high, so the offset becomes 200 - 100 = 100, and the old -100 is not kept.
    EXPECT_EQ(table->contentOffset(), Point(0, 100));
    EXPECT_THAT(shownRows(*table, 10), ElementsAre(0, 1));
}

TEST_F(Tables, AShortRowOfCellsStartsAtTheLeft) {
    Rows rows(2, journal);
    auto table = list(rows);
    table->setDirection(ScrollDirection::Horizontal);
    table->reloadData();
    // Two cells 200 wide in a view of 200: the first fills it; one alone stands at the left edge.
    rows.count = 1;
    table->setContentSize({400, 50});
    table->setViewSize({400, 50});
    table->reloadData();
    // The rule that lifts a short column to the top would push this cell to 400 - 200 = 200; a
    // horizontal list must not follow it.
    EXPECT_EQ(table->contentOffset(), Point(0, 0));
    EXPECT_EQ(table->offsetOfCell(0), Point(0, 0));
}

TEST_F(Tables, TheTouchedCellIsToldBeforeItsButtonFiresAndNeverAfterAScroll) {
    Rows rows(10, journal);
    auto table = list(rows);
    scene->addChild(table);
    table->reloadData();
    Director::shared().touches().tap({200, 225}); // row 1, from 200 to 250
    // The table claims the touch without swallowing it, so the button gets it as well, after the
    // cell has been told.
    EXPECT_THAT(journal, ElementsAre("cell 1", "button 1"));

    journal.clear();
    drag({200, 225}, {200, 175});
    // The list already shows its top, so dragging down pulls it past its end: 50 of finger travel
    // moves it by 25, from -300 to -325.
    EXPECT_EQ(table->contentOffset(), Point(0, -325));
    // Only the cell's entry is ruled out here; what the button does is left open.
    EXPECT_THAT(journal, testing::Not(testing::Contains("cell 1")));
}

TEST_F(Tables, WithItsTouchOffATableDoesNotScrollYetItsRowsAndButtonsWork) {
    Rows rows(3, journal);
    auto table = list(rows);
    table->setTouchEnabled(false);
    scene->addChild(table);
    table->reloadData();
    // Three rows are 150 high, so the list rests at 200 - 150 = 50 and row 2 spans 150 to 200 on
    // stage.
    const Point top = table->contentOffset();
    drag({200, 275}, {200, 150});
    EXPECT_EQ(table->contentOffset(), top);
    // The drag may have left entries of its own, and only the tap is checked.
    journal.clear();
    Director::shared().touches().tap({200, 175}); // row 2, the lowest of a list shown from its top
    EXPECT_THAT(journal, ElementsAre("cell 2", "button 2"));
}

TEST_F(Tables, TablesClaimWithoutSwallowingAndScrollViewsSwallow) {
    struct Below : Factory<Below, Layer> {
        bool touchBegan(const Touch&) override {
            ++touched;
            return true;
        }
        int touched = 0;
    };
    auto below = Below::create();
    scene->addChild(below);
    Director::shared().touches().add(*below, 0, false);

    // With no rows there are no buttons to take the tap, so only the table's own claim is tested.
    Rows empty(0, journal);
    auto table = list(empty);
    scene->addChild(table);
    table->reloadData();
    auto scroller = ScrollView::create(kView);
    scroller->setTouchPriority(kListPriority);
    scroller->setPosition(400, 100);
    scene->addChild(scroller);
    Director::shared().touches().tap({200, 200});
    Director::shared().touches().tap({500, 200});
    // The tap at (200, 200) passes through the table and is counted; the one at (500, 200) stops
    // at the scroll view.
    EXPECT_EQ(below->touched, 1);
}
