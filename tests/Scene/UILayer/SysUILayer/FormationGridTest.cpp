/*
 * Tests the formation editor's arithmetic without a page: which slot a cell shows, where cells
 * lie, what counts as a tap, and how heroes are placed, swapped and counted in the five slots of a
 * queue.
 */
#include "Scene/UILayer/SysUILayer/FormationGrid.h"

#include <gtest/gtest.h>

namespace {

using formation::kNoSlot;

TEST(FormationGrid, ActiveCellsHoldTheSlotsInCellOrder) {
    QueueInfo row;
    row.slots = {0, 1, 0, 1, 1, 0, 0, 1, 0};
    // Cells 1, 3, 4 and 7 are active and take slots 0 to 3 in that order; the others get kNoSlot.
    EXPECT_EQ(formation::slotsOfCells(row),
              (std::array{kNoSlot, 0, kNoSlot, 1, 2, kNoSlot, kNoSlot, 3, kNoSlot}));
    row.slots = {1, 1, 1, 1, 1, 1, 1, 0, 0}; // a sixth active cell has no slot to show
    EXPECT_EQ(formation::slotsOfCells(row), (std::array{0, 1, 2, 3, 4, kNoSlot, kNoSlot, kNoSlot, kNoSlot}));
}

TEST(FormationGrid, CellsRunDownTheRightColumnFirst) {
    EXPECT_EQ(formation::homePoint(0), (engine::Point{264, 228}));
    EXPECT_EQ(formation::homePoint(2), (engine::Point{264, 52}));
    EXPECT_EQ(formation::homePoint(3), (engine::Point{160, 228}));
    // Cell 8 is the last of the third column: two columns of 104 to the left of 264 gives 56.
    EXPECT_EQ(formation::homePoint(8), (engine::Point{56, 52}));
}

TEST(FormationGrid, ATouchWithinFourteenUnitsBothWaysIsATap) {
    // The axes are checked apart, so a diagonal of nearly 20 units still passes.
    EXPECT_TRUE(formation::isTap({100, 100}, {114, 114}));
    EXPECT_TRUE(formation::isTap({100, 100}, {86, 86}));
    EXPECT_FALSE(formation::isTap({100, 100}, {115, 100}));
    EXPECT_FALSE(formation::isTap({100, 100}, {100, 85}));
}

TEST(FormationGrid, ThePickersHeroLeavesItsOtherSlot) {
    protocol::Msg_PlayerQueueHeroInfo queue{.queueId = 1, .level = 20, .heroIds = {7, 0, 9, 0, 0}};
    formation::placeHero(queue, 1, 9);
    // Hero 9 stood in slot 2, which becomes 0, so no hero is in two slots.
    EXPECT_EQ(queue.heroIds, (std::array<int32_t, 5>{7, 9, 0, 0, 0}));
    // A hero id of -1 empties the slot, which is stored as 0.
    formation::placeHero(queue, 0, -1);
    EXPECT_EQ(queue.heroIds, (std::array<int32_t, 5>{0, 9, 0, 0, 0}));
    formation::placeHero(queue, kNoSlot, 4); // no slot chosen: nothing is written
    formation::placeHero(queue, 5, 4);
    EXPECT_EQ(queue.heroIds, (std::array<int32_t, 5>{0, 9, 0, 0, 0}));
    formation::swapSlots(queue, 1, 4);
    // Slot 7 does not exist, so the earlier swap stands.
    formation::swapSlots(queue, 1, 7);
    EXPECT_EQ(queue.heroIds, (std::array<int32_t, 5>{0, 0, 0, 0, 9}));
}

TEST(FormationGrid, OnlyIdsAboveZeroCountAsHeroes) {
    EXPECT_EQ(formation::heroCount({.heroIds = {0, -3, 0, 0, 0}}), 0);
    // Ids 8 and 2 count; -3 does not.
    EXPECT_EQ(formation::heroCount({.heroIds = {0, -3, 8, 0, 2}}), 2);
}

} // namespace
