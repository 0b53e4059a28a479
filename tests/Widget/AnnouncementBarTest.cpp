#include "Widget/WidgetStage.h"

#include "Widget/UIPrompLayer.h"
#include "Widget/VoLabelTTF.h"
#include "support/Pixels.h"

#include <cmath>

namespace {

/// The least contrast at which small text reads.
constexpr double kReadable = 4;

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

/// The relative luminance of a colour, 0 for black to 1 for white.
double luminance(engine::Color colour) {
    const auto channel = [](uint8_t value) {
        const double share = value / 255.0;
        return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}

/// How far apart two colours stand for the eye, from 1 (the same) to 21 (black and white).
double contrast(engine::Color a, engine::Color b) {
    const double light = std::max(luminance(a), luminance(b)), dark = std::min(luminance(a), luminance(b));
    return (light + 0.05) / (dark + 0.05);
}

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

TEST_F(AnnouncementBarTest, ItsTextReadsOverTheGoldButtonsUnderTheBar) {
    // The heads-up display's gold buttons stand where the bar opens.
    constexpr engine::Color kGold{232, 184, 72};
    auto gold = engine::LayerColor::create(kGold, engine::Size{800, 480});
    scene->addChild(gold, -1);
    bar->AddMessage("The walls of Ashmere are repaired.");
    seconds(0.75f);
    engine::Director::shared().draw(*canvas);
    const Pixels drawn(*canvas);
    // Beside the text, which is still coming in from the right, at the bar's middle.
    const engine::Color behind =
        drawn.at(200, static_cast<int>(bar->position().y + UIPrompLayer::kBarHeight / 2));
    EXPECT_GE(contrast(behind, UIPrompLayer::kTextColour), kReadable)
        << "behind the text: " << int(behind.r) << ", " << int(behind.g) << ", " << int(behind.b);
}
