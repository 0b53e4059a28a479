#include "Scene/UILayer/SysUILayer/StatusFigures.h"

#include <gtest/gtest.h>

namespace {

TEST(StatusFigures, MovePointBarFillsAtTwoHundred) {
    EXPECT_EQ(status::movePointBarWidth(12), 16);
    EXPECT_EQ(status::movePointBarWidth(0), 0);
    EXPECT_EQ(status::movePointBarWidth(200), 280);
    EXPECT_EQ(status::movePointBarWidth(250), 280);
}

TEST(StatusFigures, ExpBarStaysInsideItsFrame) {
    EXPECT_EQ(status::expBarWidth(50, 100), 35);
    EXPECT_EQ(status::expBarWidth(300, 100), 70);
    EXPECT_EQ(status::expBarWidth(-5, 100), 0);
    EXPECT_EQ(status::expBarWidth(10, 0), 70);
}

TEST(StatusFigures, CoolDownClock) {
    EXPECT_EQ(status::coolDownText(3725), "62:05");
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
