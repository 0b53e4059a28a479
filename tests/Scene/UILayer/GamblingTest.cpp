// The lottery board: its ring of prize slots, and only its back button acts.

#include "Scene/UILayer/PageStage.h"

#include "Scene/UILayer/MapUILayer/GamblingLayer.h"

TEST(Gambling, TheRingRunsClockwiseFromTheTopLeftCorner) {
    const engine::Size prize{80, 80}, page{800, 480};
    // Six slots run along the top, 110 apart from 125 to 675, two go down the right side, six run
    // back along the bottom and two climb the left side: 16 in all. Greater y is higher up. The
    // cases are the corners and the sides between them.
    const std::pair<int, engine::Point> cases[] = {
        {0, {125, 435}},    {5, {675, 435}},     {6, {675, 352}},  {7, {675, 269}},
        {8, {675, 184.5f}}, {13, {125, 184.5f}}, {14, {125, 269}}, {15, {125, 352}},
    };
    for (const auto& [slot, at] : cases) {
        const engine::Point placed = GamblingLayer::prizeSlotAt(slot, prize, page);
        EXPECT_FLOAT_EQ(placed.x, at.x) << slot;
        EXPECT_FLOAT_EQ(placed.y, at.y) << slot;
    }
}

TEST(Gambling, SelectAndThePaidLotteryDoNothingAndBackCloses) {
    PageStage stage;
    stage.ui().createUI(UITYPE_GAMBLING, stage.scene.get());
    stage.frames(1);
    BaseUILayer* page = stage.ui().getLayer(UITYPE_GAMBLING);
    ASSERT_NE(page, nullptr);
    // One prize picture for each of the 16 places of the ring.
    EXPECT_EQ(
        stage.all<engine::Sprite>(*page, [](engine::Sprite& each) { return each.showsFrame("prize_1.png"); })
            .size(),
        16u);
    ASSERT_TRUE(stage.tap(stage.button(*page, "btnselect.png")));
    ASSERT_TRUE(stage.tap(stage.button(*page, "btnrmblottery.png")));
    stage.frames(2);
    // Compared with the pointer from before, so a page closed and opened again would not pass.
    EXPECT_EQ(stage.ui().getLayer(UITYPE_GAMBLING), page);
    ASSERT_TRUE(stage.tap(stage.button(*page, "btnback.png")));
    stage.frames(1);
    EXPECT_EQ(stage.ui().getLayer(UITYPE_GAMBLING), nullptr);
}
