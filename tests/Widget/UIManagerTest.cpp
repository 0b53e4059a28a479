/*
 * Drives the interface manager with stub pages on a running scene and checks its slots, its
 * backdrop stack, who gets the touches and when a move counts as ended. The fixture registers
 * factory entries for six kinds; createUI then builds a page from its entry, and the page's button
 * counts taps through a pointer into the fixture. WidgetStage renews the manager and its hooks for
 * each test, so marks such as the move-end kind do not reach the next one. Results are read back
 * through getLayer, openKinds, backdropStack, the drawn pixels and the journal of sent messages.
 */
#include "Widget/WidgetStage.h"

#include "Widget/MessageBoxLayer.h"
#include "engine/actions/Action.h"
#include "engine/controls/Button.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The buttons are 400 apart and their picture is only 80 wide, so a tap on one can never land on
// the other.
constexpr engine::Point kLowerButton{200, 100};
constexpr engine::Point kUpperButton{600, 100};
constexpr int kLowerButtonTag = TestPage::kButtonTag;

class UIManagerTest : public WidgetStage {
protected:
    UIManagerTest() {
        // Registered before any page is built, because TestPage::init asks for this picture by
        // name.
        frame("page-button.png", {80, 40});
        // UITYPE_PVP and UITYPE_FIGHT_PVP_TRIGGER, which the touch test stacks, have different
        // buttons and counters, so a tap tells which page took it. Only UITYPE_SYS_GO goes without
        // a backdrop.
        ui().setLayerKinds({TestPage::entry(UITYPE_BUY_LAND, true, kLowerButton, &lowerTaps),
                            TestPage::entry(UITYPE_BUILD, true, kUpperButton, &upperTaps),
                            TestPage::entry(UITYPE_SYS_PLAYER, true, kUpperButton, &upperTaps),
                            TestPage::entry(UITYPE_PVP, true, kLowerButton, &lowerTaps),
                            TestPage::entry(UITYPE_FIGHT_PVP_TRIGGER, true, kUpperButton, &upperTaps),
                            TestPage::entry(UITYPE_SYS_GO, false, kLowerButton, &lowerTaps)});
    }

    // An open kind need not have a layer to show: the blanket is listed in openKinds while
    // getLayer gives null for it, hence the null check.
    int visibleBackdrops() const {
        int shown = 0;
        for (UITYPE kind : ui().openKinds())
            if (BaseUILayer* layer = ui().getLayer(kind);
                layer && layer->backdrop() && layer->backdrop()->isVisible())
                ++shown;
        return shown;
    }

    int lowerTaps = 0;
    int upperTaps = 0;
};

TEST_F(UIManagerTest, OneLayerPerKindAtItsDepthAndTheKindIsKnownWhileBuilding) {
    ui().createUI(UITYPE_BUY_LAND, scene.get());
    BaseUILayer* first = ui().getLayer(UITYPE_BUY_LAND);
    ASSERT_TRUE(first);
    // A second request for an open kind must neither rebuild the page nor add it to the scene
    // again; the pointer comparison and the child count below check one each.
    ui().createUI(UITYPE_BUY_LAND, scene.get());
    EXPECT_EQ(ui().getLayer(UITYPE_BUY_LAND), first);
    EXPECT_EQ(first->kind(), UITYPE_BUY_LAND);
    EXPECT_EQ(first->zOrder(), depth::kPage);
    EXPECT_EQ(
        std::ranges::count_if(scene->children(), [&](const auto& child) { return child.get() == first; }), 1);

    // Kinds without a class, and numbers outside the table, only record the now-layer type.
    for (int number : {9, 33, 45, 60, -1}) {
        ui().createUI(static_cast<UITYPE>(number), scene.get());
        EXPECT_EQ(ui().getNowLayerType(), number);
        EXPECT_FALSE(ui().getLayer(static_cast<UITYPE>(number)));
    }
    // A layer built outside the manager takes the kind recorded last.
    ui().setNowLayerType(UITYPE_MESSAGE_BOX);
    EXPECT_EQ(TestPage::create(false, kLowerButton, &lowerTaps)->kind(), UITYPE_MESSAGE_BOX);

    // The blanket is made and removed but never handed out; the exit boxes share the first one's slot.
    ui().createUI(UITYPE_CONNECT_BLANK, scene.get());
    EXPECT_FALSE(ui().getLayer(UITYPE_CONNECT_BLANK));
    EXPECT_THAT(ui().openKinds(), ElementsAre(UITYPE_BUY_LAND, UITYPE_CONNECT_BLANK));
    ui().createUI(UITYPE_EXIT_GAME_SERVER, scene.get());
    ui().createUI(UITYPE_EXIT_LOST, scene.get());
    BaseUILayer* exitBox = ui().getLayer(UITYPE_EXIT_LOST);
    ASSERT_TRUE(exitBox);
    EXPECT_FALSE(ui().getLayer(UITYPE_EXIT_GAME_SERVER));
    // The shared slot now holds the second box, so removing the first kind must leave it alone.
    ui().removeUI(UITYPE_EXIT_GAME_SERVER);
    EXPECT_TRUE(ui().getLayer(UITYPE_EXIT_LOST));
    ui().removeUI(UITYPE_EXIT_LOST);
    EXPECT_FALSE(ui().getLayer(UITYPE_EXIT_LOST));
}

TEST_F(UIManagerTest, StackedDialogsShowOneBackdropAndClosingTheMoveEndDialogEndsTheMoveOnce) {
    ui().setEMoveEndType(UITYPE_BUY_LAND);
    ui().createUI(UITYPE_BUY_LAND, scene.get());
    ui().createUI(UITYPE_BUILD, scene.get());
    ui().createUI(UITYPE_SYS_PLAYER, scene.get());
    EXPECT_THAT(ui().backdropStack(), ElementsAre(UITYPE_BUY_LAND, UITYPE_BUILD, UITYPE_SYS_PLAYER));
    EXPECT_EQ(visibleBackdrops(), 1);
    EXPECT_TRUE(ui().getLayer(UITYPE_SYS_PLAYER)->backdrop()->isVisible());
    // On screen: one shade of (55, 55, 55) at 200 over black, not three.
    EXPECT_EQ(pixel({20, 20}).r, 55 * 200 / 255);

    // Taking an entry from the middle leaves the top one, and so the visible backdrop, as it was.
    ui().removeUI(UITYPE_BUILD);
    EXPECT_EQ(visibleBackdrops(), 1);
    ui().removeUI(UITYPE_SYS_PLAYER);
    EXPECT_TRUE(ui().getLayer(UITYPE_BUY_LAND)->backdrop()->isVisible());
    EXPECT_EQ(movesEnded(), 0);

    // Only this kind was named as the move-end kind. The first removal ends the move and the mark
    // goes back to UITYPE_NONE, so the repeated one finds nothing to end.
    ui().removeUI(UITYPE_BUY_LAND);
    ui().removeUI(UITYPE_BUY_LAND);
    EXPECT_EQ(movesEnded(), 1);
    EXPECT_THAT(ui().backdropStack(), IsEmpty());
    EXPECT_EQ(ui().getEMoveEndType(), UITYPE_NONE);
}

TEST_F(UIManagerTest, RemovingTakesTheLowestEntryAndShowsTheNewTopEvenWhenNothingWasRemoved) {
    // setBlackBackType puts a kind on the stack without a layer. After these three calls the stack
    // reads message box, page, message box, so the page lies below the top and its backdrop is
    // hidden.
    ui().setBlackBackType(UITYPE_MESSAGE_BOX);
    ui().createUI(UITYPE_SYS_PLAYER, scene.get());
    ui().setBlackBackType(UITYPE_MESSAGE_BOX);
    BaseUILayer& page = *ui().getLayer(UITYPE_SYS_PLAYER);
    EXPECT_FALSE(page.backdrop()->isVisible());

    ui().removeUI(UITYPE_MESSAGE_BOX);
    EXPECT_THAT(ui().backdropStack(), ElementsAre(UITYPE_SYS_PLAYER, UITYPE_MESSAGE_BOX));
    EXPECT_FALSE(page.backdrop()->isVisible());
    ui().removeUI(UITYPE_MESSAGE_BOX);
    EXPECT_THAT(ui().backdropStack(), ElementsAre(UITYPE_SYS_PLAYER));
    EXPECT_TRUE(page.backdrop()->isVisible());

    // Hidden by hand so that the next removal has something to put right: UITYPE_HOSPITAL is not
    // on the stack, yet removing it shows the top backdrop again.
    page.setLayerColorVisible(false);
    ui().removeUI(UITYPE_HOSPITAL);
    EXPECT_THAT(ui().backdropStack(), ElementsAre(UITYPE_SYS_PLAYER));
    EXPECT_TRUE(page.backdrop()->isVisible());
}

TEST_F(UIManagerTest, ACoveredPageTakesNoTouchesUntilThePageOverItCloses) {
    // The challenge page over the ranking page: both shields at -15, the covered page's button at -16.
    ui().createUI(UITYPE_PVP, scene.get());
    ui().createUI(UITYPE_FIGHT_PVP_TRIGGER, scene.get());
    // A button at -16 is asked before a shield at -15, so the upper page's shield alone would not
    // keep this tap away; the lower page has to be shut off as covered.
    tap(kLowerButton);
    EXPECT_EQ(lowerTaps, 0);
    tap(kUpperButton);
    EXPECT_EQ(upperTaps, 1);

    ui().removeUI(UITYPE_FIGHT_PVP_TRIGGER);
    tap(kLowerButton);
    EXPECT_EQ(lowerTaps, 1);

    // What the covered page does with its buttons meanwhile stays as it did it.
    auto* button = ui().getLayer(UITYPE_PVP)->childByTag<engine::Button>(kLowerButtonTag);
    ui().createUI(UITYPE_FIGHT_PVP_TRIGGER, scene.get());
    // Disabled while covered, so uncovering must not simply switch the buttons on: the count stays
    // at 1 until the button is enabled again below.
    button->setEnabled(false);
    ui().removeUI(UITYPE_FIGHT_PVP_TRIGGER);
    tap(kLowerButton);
    EXPECT_EQ(lowerTaps, 1);
    button->setEnabled(true);
    tap(kLowerButton);
    EXPECT_EQ(lowerTaps, 2);

    // The heads-up display is never covered: it switches its own buttons.
    ui().removeUI(UITYPE_PVP);
    ui().createUI(UITYPE_SYS_GO, scene.get());
    ui().createUI(UITYPE_SYS_PLAYER, scene.get());
    EXPECT_FALSE(ui().getLayer(UITYPE_SYS_GO)->isCovered());
}

TEST_F(UIManagerTest, AFailedSetUpTakesBackItsBackdropOnce) {
    ui().createUI(UITYPE_SYS_PLAYER, scene.get());
    // Set only after the first page is built, since the next TestPage to run init uses the flag
    // up.
    TestPage::failNext = true;
    ui().createUI(UITYPE_BUY_LAND, scene.get());
    EXPECT_FALSE(ui().getLayer(UITYPE_BUY_LAND));
    EXPECT_THAT(ui().backdropStack(), ElementsAre(UITYPE_SYS_PLAYER));
    EXPECT_TRUE(ui().getLayer(UITYPE_SYS_PLAYER)->backdrop()->isVisible());
    // The next attempt builds it.
    ui().createUI(UITYPE_BUY_LAND, scene.get());
    EXPECT_TRUE(ui().getLayer(UITYPE_BUY_LAND));
}

TEST_F(UIManagerTest, SlotsGoWithTheirSceneAndALoginStartsClean) {
    ui().createUI(UITYPE_BUY_LAND, scene.get());
    // These two marks are there for resetForLogin to clear at the end. Were UITYPE_HOSPITAL still
    // the move-end kind then, removing it would end a move.
    ui().setEMoveEndType(UITYPE_HOSPITAL);
    ui().setMsgHoverPause();
    ui().clearAll();
    EXPECT_THAT(ui().openKinds(), IsEmpty());
    ui().createUI(UITYPE_BUY_LAND, scene.get());
    EXPECT_TRUE(ui().getLayer(UITYPE_BUY_LAND));

    // A scene change releases the old scene's layers, and the slots let go of them.
    engine::Director::shared().replaceScene(engine::Scene::create());
    // The fixture holds a reference of its own, through which the old scene and its layers would
    // live on.
    scene.reset();
    frames(2);
    EXPECT_FALSE(ui().getLayer(UITYPE_BUY_LAND));

    // Back at the logo scene, a page opened from the menu ends no move and messages run again.
    ui().resetForLogin();
    EXPECT_EQ(ui().getEMoveEndType(), UITYPE_NONE);
    EXPECT_FALSE(ui().isMsgHoverPaused());
    ui().removeUI(UITYPE_HOSPITAL);
    EXPECT_EQ(movesEnded(), 0);
}

TEST_F(UIManagerTest, TheHeadsUpDisplayIsSwitchedAndSlidByEachPartsOwnSize) {
    struct Part : engine::Factory<Part, BaseUILayer> {
        bool init() {
            BaseUILayer::init();
            setContentSize({100, 40});
            return true;
        }
        // The check below wants exactly one entry, so building the part must not call this either.
        void setLayerTouchEnable(bool enable) override { switched.push_back(enable); }
        std::vector<bool> switched;
    };
    ui().setLayerKinds({layerKind<Part>(UITYPE_SYS_INFO), layerKind<Part>(UITYPE_SYS_CARD),
                        layerKind<Part>(UITYPE_SYS_ACTIVITY)});
    for (UITYPE kind : {UITYPE_SYS_INFO, UITYPE_SYS_CARD, UITYPE_SYS_ACTIVITY})
        ui().createUI(kind, scene.get());
    ui().setSysUILayerEnable(false);
    EXPECT_THAT(ui().layer<Part>(UITYPE_SYS_CARD)->switched, ElementsAre(false));

    ui().sysUIChange(0.2f, true);
    // This runs 12 frames of 0.025, longer than the slide of 0.2 seconds, so the positions read
    // are final. The side parts end 110 away, 10 more than their width of 100.
    seconds(0.3f);
    EXPECT_EQ(ui().getLayer(UITYPE_SYS_INFO)->position(), (engine::Point{0, -100}));
    EXPECT_EQ(ui().getLayer(UITYPE_SYS_CARD)->position(), (engine::Point{-110, 0}));
    EXPECT_EQ(ui().getLayer(UITYPE_SYS_ACTIVITY)->position(), (engine::Point{110, 0}));
    ui().setCardTouchUIHide(true);
    seconds(0.6f);
    EXPECT_EQ(ui().getLayer(UITYPE_SYS_INFO)->position(), (engine::Point{0, 0}));
}

} // namespace
