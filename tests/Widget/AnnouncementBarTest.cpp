#include "Widget/WidgetStage.h"

#include "Widget/UIPrompLayer.h"
#include "Widget/VoLabelTTF.h"

namespace {

class AnnouncementBarTest : public WidgetStage {
protected:
    AnnouncementBarTest() {
        ui().createUI(UITYPE_PROMP, scene.get());
        bar = ui().layer<UIPrompLayer>(UITYPE_PROMP);
    }
    /// The floating message that makes the screen busy for a while.
    void busy() { ui().addMsgLayer(MSGBOX_HOVER_TEXT, scene.get(), "busy"); }

    UIPrompLayer* bar = nullptr;
};

TEST_F(AnnouncementBarTest, TextsScrollOneAfterAnotherInOneRunThenTheBarCloses) {
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->zOrder(), depth::kAnnouncementBar);
    EXPECT_EQ(bar->position(), (engine::Point{0, 480 - UIPrompLayer::kDropFromTop}));
    bar->AddMessage("The walls of Ashmere are repaired.");
    bar->AddMessage("A feast tonight.");
    EXPECT_TRUE(bar->isVisible());
    seconds(0.75f); // the bar opens
    EXPECT_EQ(bar->label().getString(), "The walls of Ashmere are repaired.");
    EXPECT_GT(bar->label().position().x, 800);
    seconds(8);
    EXPECT_NEAR(bar->label().position().x, 400, 15);
    seconds(8);
    EXPECT_EQ(bar->label().getString(), "A feast tonight.");
    bar->AddMessage("Late news."); // joins the run
    seconds(32);
    EXPECT_EQ(bar->label().getString(), "Late news.");
    EXPECT_TRUE(bar->isShowing());
    seconds(0.7f);
    EXPECT_FALSE(bar->isShowing());
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(AnnouncementBarTest, ABusyScreenHoldsANewRunOnlyOnMapsAboveOne) {
    busy();
    frames(1);
    bar->AddMessage("Held back.");
    EXPECT_FALSE(bar->isShowing());
    seconds(2.5f); // the floating message goes
    EXPECT_TRUE(bar->isShowing());

    // On map 1 nothing is held.
    mapId = 1;
    seconds(20);
    busy();
    frames(1);
    bar->AddMessage("At once.");
    EXPECT_TRUE(bar->isShowing());
}

TEST_F(AnnouncementBarTest, ATextAddedWhileTheBarClosesGetsARunOfItsOwn) {
    bar->AddMessage("First.");
    seconds(0.75f + 16 + 0.2f);
    ASSERT_TRUE(bar->isShowing()); // closing
    bar->AddMessage("Second.");
    seconds(0.4f);
    EXPECT_TRUE(bar->isShowing());
    seconds(0.75f);
    EXPECT_EQ(bar->label().getString(), "Second.");
    EXPECT_TRUE(bar->label().isVisible());
}

} // namespace
