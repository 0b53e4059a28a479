/*
 * Tests the levy clock's plain functions: the text of the remaining time, the seconds left between
 * two millisecond times, and the rising price of paid levies.
 */
#include "Scene/UILayer/SysUILayer/LevyClock.h"

#include "Config/TablePack.h"
#include "Config/UITextManager.h"

#include <gtest/gtest.h>

namespace {

struct ClockCase {
    float remaining;
    const char* shown;
};

TEST(LevyClock, WritesHoursMinutesAndSecondsWithTheSeparatorAfterTheFirstTwo) {
    const TablePack pack;
    // The first text is the prefix, the second the separator.
    pack.table(UITextManager::kPath, "levycd1,CD=\nlevycd2,:\n");
    UITextManager::Instance()->Load(UITextManager::kPath);
    const ClockCase cases[] = {
        {3725, "CD=01:02:05"},    // an hour, two minutes and five seconds
        {360000, "CD=100:00:00"}, // hours are not reduced to a day
        {1.5f, "CD=00:00:01"},    {0.9f, "CD=00:00:00"}, {59 * 60 + 59, "CD=00:59:59"},
    };
    // Fractions are cut off, not rounded: 1.5 shows as one second and 0.9 as none.
    for (const ClockCase& sample : cases)
        EXPECT_EQ(levy::clockText(sample.remaining), sample.shown) << sample.remaining;
}

TEST(LevyClock, CountsTheRemainingSecondsOnSignedNumbers) {
    EXPECT_EQ(levy::secondsLeft(10'500, 1'000), 9);
    EXPECT_EQ(levy::secondsLeft(1'000, 10'500), -9); // past: truncated toward zero, never wrapped
    // 4,000,000,000 does not fit a signed 32-bit number, so the subtraction needs a wider type.
    EXPECT_EQ(levy::secondsLeft(0, 4'000'000'000u), -4'000'000);
    EXPECT_EQ(levy::secondsLeft(1'999, 1'000), 0);
}

TEST(LevyClock, EachPaidLevyCostsTwoMore) {
    EXPECT_EQ(levy::paidLevyPrice(0), 1);
    // 1 + 3 * 2 = 7.
    EXPECT_EQ(levy::paidLevyPrice(3), 7);
}

} // namespace
