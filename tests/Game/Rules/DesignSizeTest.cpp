#include "Game/Rules/DesignSize.h"

#include <gmock/gmock.h>

using engine::Size;

TEST(DesignSize, FollowsTheWindowsShapeWithItsTruncationsUpTo16By9) {
    const struct {
        Size window, design;
    } cases[] = {
        {{1280, 720}, {800, 450}},  {{800, 480}, {800, 480}},  {{1024, 768}, {800, 600}},
        {{2560, 1600}, {800, 499}}, {{800, 450}, {800, 450}},  {{1920, 1080}, {800, 450}},
        {{0, 0}, {800, 480}},       {{1, 100000}, {800, 480}},
    };
    for (const auto& [window, design] : cases)
        EXPECT_EQ(designSizeFor(window), design) << window.width << "x" << window.height;
}

// The pages are placed for screens 450 to 480 high: a wider shape gets the 16:9 screen, shown whole.
TEST(DesignSize, AWindowWiderThan16By9GetsThe16By9Screen) {
    for (const Size window :
         {Size{2400, 1080}, Size{854, 480}, Size{1281, 720}, Size{2000, 600}, Size{100000, 1}})
        EXPECT_EQ(designSizeFor(window), (Size{800, 450})) << window.width << "x" << window.height;
}
