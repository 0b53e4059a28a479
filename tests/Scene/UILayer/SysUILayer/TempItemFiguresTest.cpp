/*
 * Checks the pure helpers behind the temporary item pack: countdown text, remaining seconds,
 * choice of bag, table size and detail text. Only the last test needs outside data, a small
 * in-memory table with the attribute names.
 */
#include "Scene/UILayer/SysUILayer/TempItemFigures.h"

#include "Config/ItemInfoManager.h"
#include "Config/TablePack.h"
#include "Config/UITextManager.h"

#include <gtest/gtest.h>

namespace {

TEST(TempItemFigures, CountdownRunsTheUnitsTogether) {
    // 3725.4 loses its fraction and splits into 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(tempitem::countdownText(3725.4f, "h"), "01h02h05");
    EXPECT_EQ(tempitem::countdownText(36000.0f, ":"), "10:00:00");
    EXPECT_EQ(tempitem::countdownText(59.9f, "u"), "00u00u59");
}

TEST(TempItemFigures, SecondsLeftCountBelowZero) {
    EXPECT_EQ(tempitem::secondsLeft(10'500, 2'000), 8);
    // The result is signed: 2000 - 10500 is -8500 ms, cut towards zero to -8.
    EXPECT_EQ(tempitem::secondsLeft(2'000, 10'500), -8);
    // This time is above the signed 32-bit range and must not turn negative.
    EXPECT_EQ(tempitem::secondsLeft(4'000'000'000u, 1'000), 3'999'999);
}

TEST(TempItemFigures, CardsGoToTheCardBag) {
    using protocol::ItemPacketType;
    // Both ends are exclusive: 20000 and 22000 fall outside the cards.
    EXPECT_EQ(tempitem::bagFor(20001), ItemPacketType::Cards);
    EXPECT_EQ(tempitem::bagFor(21999), ItemPacketType::Cards);
    EXPECT_EQ(tempitem::bagFor(20000), ItemPacketType::Equipment);
    EXPECT_EQ(tempitem::bagFor(22000), ItemPacketType::Equipment);
}

TEST(TempItemFigures, CellsHoldTwoSlotsAndNeverFewerThanSix) {
    EXPECT_EQ(tempitem::cellCount(3), 6);
    EXPECT_EQ(tempitem::cellCount(12), 6);
    // Twelve items fill six cells of two, so the thirteenth opens a seventh.
    EXPECT_EQ(tempitem::cellCount(13), 7);
    EXPECT_EQ(tempitem::shownSlots(0), 12);
}

TEST(TempItemFigures, DetailsShowUpToTwoAttributes) {
    TablePack pack;
    pack.table("client/csv/uiinfo.csv", "wuli,Force\nfangyu,Armor\nzhili,Wit\nshipo,Insight\n");
    UITextManager::Instance()->Load("client/csv/uiinfo.csv");
    BaseItemInfo row;
    row.name = "Sword";
    row.text = "Sharp";
    row.addForce = 5;
    row.addWit = 3;
    EXPECT_EQ(tempitem::detailText(row), "Sword\nSharp\nForce 5         Wit 3 ");
    row = {.name = "Coat", .text = "Warm", .addArmor = 4};
    EXPECT_EQ(tempitem::detailText(row), "Coat\nWarm\nArmor 4");
    row = {.name = "All", .text = "Of it", .addForce = 1, .addWit = 2, .addArmor = 3, .addSee = 4};
    // Armor is taken before Wit, so the limit of two drops Wit and Insight.
    EXPECT_EQ(tempitem::detailText(row), "All\nOf it\nForce 1         Armor 3 ");
    row = {.name = "Plain", .text = "None"};
    EXPECT_EQ(tempitem::detailText(row), "Plain\nNone\n");
}

} // namespace
