/*
 * Checks that the experience bar's share stays between 0 and 1 and is 0 when the needed amount is
 * zero or negative.
 */
#include "Scene/UILayer/SysUILayer/PlayerPageSlots.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerPageSlots, TheExperienceBarIsNeverDividedByNothingNorFilledBeyondItsEnd) {
    EXPECT_FLOAT_EQ(expShare(36, 72), 0.5f);
    EXPECT_FLOAT_EQ(expShare(36, 0), 0);
    EXPECT_FLOAT_EQ(expShare(36, -5), 0);
    EXPECT_FLOAT_EQ(expShare(100, 72), 1);
    EXPECT_FLOAT_EQ(expShare(-3, 72), 0);
}

} // namespace
