#include "Game/Rules/DesignSize.h"

#include <gmock/gmock.h>

using engine::Size;

TEST(DesignSize, FollowsTheWindowsShapeWithItsTruncations) {
    const struct {
        Size window, design;
    } cases[] = {
        {{1280, 720}, {800, 450}}, {{800, 480}, {800, 480}},   {{1024, 768}, {800, 600}},
        {{854, 480}, {800, 449}},  {{2560, 1600}, {800, 499}}, {{800, 450}, {800, 450}},
        {{0, 0}, {800, 480}},      {{1, 100000}, {800, 480}},
    };
    for (const auto& [window, design] : cases)
        EXPECT_EQ(designSizeFor(window), design) << window.width << "x" << window.height;
}
