/*
 * Checks the placing functions of the menu without building a layer: where present buttons go,
 * where absent ones are parked, and how spacing scales.
 */
#include "Scene/UILayer/SysUILayer/MenuLayout.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr engine::Size kStrip{1000, 126};

menu::Present only(std::set<int> tags) {
    return [tags](int tag) { return tags.contains(tag); };
}

TEST(MenuLayout, PresentButtonsCloseUpFromTheToggle) {
    const menu::Spacing spacing = menu::spacingAt(1.0f);
    EXPECT_EQ(spacing.step, 92);
    const float first = 0.55f * kStrip.width + 65;

    // Higher tags stand nearer the toggle: 5 is at 615 and 0 at 707, until tag 3 comes between
    // them and moves 0 to 799.
    auto places = menu::horizontalPlaces(kStrip, spacing, only({0, 5}));
    EXPECT_EQ(places[5], (engine::Point{first, 63}));
    EXPECT_EQ(places[0], (engine::Point{first + 92, 63}));
    EXPECT_EQ(places[3], menu::kParked);

    places = menu::horizontalPlaces(kStrip, spacing, only({0, 3, 5}));
    EXPECT_EQ(places[3], (engine::Point{first + 92, 63}));
    EXPECT_EQ(places[0], (engine::Point{first + 184, 63}));
}

TEST(MenuLayout, ColumnStartsAtItsLowerSlot) {
    const menu::Spacing spacing = menu::spacingAt(1.0f);
    const engine::Size strip{156, 620};
    auto places = menu::verticalPlaces(strip, spacing, only({7}));
    EXPECT_EQ(places[0], menu::kParked);
    // Index 0 belongs to tag 6 and index 1 to tag 7. Alone, tag 7 stands at 574; with tag 6
    // present it moves to 666.
    EXPECT_EQ(places[1], (engine::Point{78, 840 - 82 - 184}));
    places = menu::verticalPlaces(strip, spacing, only({6, 7}));
    EXPECT_EQ(places[1], (engine::Point{78, 840 - 82 - 92}));
}

TEST(MenuLayout, SpacingTruncates) {
    const menu::Spacing spacing = menu::spacingAt(0.75f);
    EXPECT_EQ(spacing.step, 69);
    // 65 * 0.75 is 48.75 and 82 * 0.75 is 61.5; both lose their fraction.
    EXPECT_EQ(spacing.horizontalOffset, 48);
    EXPECT_EQ(spacing.verticalOffset, 61);
}

} // namespace
