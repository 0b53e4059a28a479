/*
 * Pins the status panel's pure arithmetic and text: shares become bar widths, seconds become a
 * clock and changes become signed digits, so limits and rounding are checked without building a
 * panel.
 */
#include "Scene/UILayer/SysUILayer/StatusFigures.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusFigures, MovePointBarFillsAtTwoHundred) {
    // 12 of 200 is 0.06, and 0.06 of 280 is 16.8; the fraction is dropped.
    EXPECT_EQ(status::barWidth(status::movePointShare(12), 280), 16);
    EXPECT_EQ(status::barWidth(status::movePointShare(0), 280), 0);
    EXPECT_EQ(status::barWidth(status::movePointShare(200), 280), 280);
    EXPECT_EQ(status::barWidth(status::movePointShare(250), 280), 280);
}

TEST(StatusFigures, ExpBarStaysInsideItsFrame) {
    EXPECT_EQ(status::barWidth(status::expShare(50, 100), 70), 35);
    EXPECT_EQ(status::barWidth(status::expShare(300, 100), 70), 70);
    EXPECT_EQ(status::barWidth(status::expShare(-5, 100), 70), 0);
    // A zero maximum yields a full bar instead of a division by zero.
    EXPECT_EQ(status::barWidth(status::expShare(10, 0), 70), 70);
}

TEST(StatusFigures, CoolDownClock) {
    EXPECT_EQ(status::coolDownText(3725), "62:05");
    // Minutes are not carried into hours: 7507 is 125 * 60 + 7.
    EXPECT_EQ(status::coolDownText(7507), "125:07");
    EXPECT_EQ(status::coolDownText(9), "00:09");
    EXPECT_EQ(status::coolDownText(0), "00:00");
    EXPECT_EQ(status::coolDownText(-61), "00:00");
}

TEST(StatusFigures, PopUpShowsTheSignGlyphs) {
    EXPECT_EQ(status::popUpText(7), ":7");
    EXPECT_EQ(status::popUpText(-30), ";30");
    EXPECT_EQ(status::popUpText(0), "");
}

} // namespace
