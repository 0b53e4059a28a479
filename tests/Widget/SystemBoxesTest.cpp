// The waiting blanket and the exit boxes.
#include "Widget/WidgetStage.h"

#include "Widget/ConnectBlankLayer.h"
#include "Widget/ExitMenu.h"
#include "Widget/UIHooks.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/input/Touch.h"

namespace {

// The hooks write a word into the journal instead of leaving the game, so a test can read which
// way out was taken and in what order. The dice button counts the taps that get through, which
// tells whether something covers the board.
class SystemBoxesTest : public WidgetStage {
protected:
    SystemBoxesTest() {
        ui().hooks().quitGame = [this] { journal.emplace_back("quit"); };
        ui().hooks().logout = [this] { journal.emplace_back("logout"); };
        ui().hooks().restartFromLogo = [this] { journal.emplace_back("logo"); };
        ui().hooks().reconnectGameServer = [this] { journal.emplace_back("game server"); };
        // The board stays null until a test creates it, and that is how the tests stand off the
        // board.
        ui().hooks().boardScene = [this] { return board.get(); };
        frame("d.png", {200, 120});
        for (const char* name : {"btn_qd.png", "btn_zx.png", "btn_lj.png", "btn_tc.png"})
            frame(name, {84, 32});
        frame("btnclose.png", {48, 48});
        // The dice button of the heads-up display, under whatever covers the board.
        dice = addButton(
            *scene, "btn_lj.png", {100, 100}, [this] { ++rolls; }, 0);
    }

    // Looks through the scene's direct children and gives null when there is no blanket, so it
    // serves both as a presence check and as the way to its text.
    ConnectBlankLayer* blanket() const {
        for (const auto& child : scene->children())
            if (auto* found = dynamic_cast<ConnectBlankLayer*>(child.get()))
                return found;
        return nullptr;
    }
    // Counts the boxes on the node itself, because a lookup by kind gives one layer and could not
    // show a second box lying over it.
    int exitBoxes(engine::Node& on) const {
        return static_cast<int>(std::ranges::count_if(on.children(), [](const auto& child) {
            return dynamic_cast<ExitMenu*>(child.get()) != nullptr;
        }));
    }
    /// Where a button of a box is on the screen.
    static engine::Point onScreen(const engine::Button& button) {
        // The centre is taken in the button's own coordinates and then carried through its
        // parents, so the tap lands right wherever the box stands.
        return button.toWorldSpace(button.contentSize().center());
    }

    std::vector<std::string> journal;
    engine::Ref<engine::Scene> board;
    engine::Button* dice = nullptr;
    int rolls = 0;
};

TEST_F(SystemBoxesTest, AnUnansweredRollBlocksTapsDarkensAtThreeSecondsAndGivesUpAtAboutThirtyThree) {
    ui().createUI(UITYPE_CONNECT_BLANK, scene.get()); // the roll's sender
    // The dice button sits at this very point, and the blanket takes the tap although it cannot be
    // seen yet.
    tap({100, 100});
    EXPECT_EQ(rolls, 0);
    EXPECT_EQ(pixel({400, 400}), engine::kBlack);

    // The two waits add up to 2.9 and then 3.05 seconds, which closes in on the moment the text
    // appears.
    seconds(2.9f);
    EXPECT_FALSE(blanket()->text());
    seconds(0.15f);
    ASSERT_TRUE(blanket()->text());
    EXPECT_LT(pixel({700, 400}).r, 10);
    // The dots run 1, 2, 3, none, 1 every tenth of a second.
    std::vector<std::string> texts;
    for (int tick = 0; tick < 5; ++tick) {
        seconds(0.1f);
        texts.push_back(blanket()->text()->getString());
    }
    EXPECT_THAT(texts, testing::ElementsAre("Connecting.", "Connecting..", "Connecting...", "Connecting",
                                            "Connecting."));
    // Opening it again neither adds a second nor starts the clock again.
    ui().createUI(UITYPE_CONNECT_BLANK, scene.get());
    EXPECT_EQ(std::ranges::count_if(scene->children(),
                                    [](const auto& c) { return dynamic_cast<ConnectBlankLayer*>(c.get()); }),
              1);

    // So far 2.9 + 0.15 + 0.5 = 3.55 seconds have passed, so this wait ends at 32.9 and the next
    // one at 33.2. Had the second createUI restarted the clock, the blanket would still be up at
    // the end.
    seconds(32.9f - 3.55f);
    EXPECT_TRUE(blanket());
    EXPECT_FALSE(ui().getLayer(UITYPE_EXIT_LOST));
    seconds(0.3f);
    EXPECT_FALSE(blanket());
    auto* lost = ui().layer<ExitMenu>(UITYPE_EXIT_LOST);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->kind(), ExitMenu::BOX_CONNECTION_LOST);
    // The exit box covers the dice button just as the blanket did, so no roll slips in between
    // them.
    tap({100, 100});
    EXPECT_EQ(rolls, 0);

    // Its left button starts again from the logo scene.
    tap(onScreen(*lost->leftButton()));
    EXPECT_THAT(journal, testing::ElementsAre("logo"));
    EXPECT_FALSE(ui().getLayer(UITYPE_EXIT_LOST));
}

TEST_F(SystemBoxesTest, AReplyWithinThreeSecondsLiftsTheBlanketUnseen) {
    ui().createUI(UITYPE_CONNECT_BLANK, scene.get());
    seconds(2.5f);
    ui().removeUI(UITYPE_CONNECT_BLANK);
    // Carries the total to 3.5 seconds, past the moment of darkening, to show that a lifted
    // blanket does not come up late.
    seconds(1);
    EXPECT_FALSE(blanket());
    EXPECT_EQ(pixel({400, 400}), engine::kBlack);
    tap({100, 100});
    EXPECT_EQ(rolls, 1);
}

TEST_F(SystemBoxesTest, TheBackKeyDoesNothingOffTheBoardAndOpensOneQuitBoxOnIt) {
    KeyBack key;
    key.keyBackClicked(); // the server list runs, not the board
    EXPECT_EQ(exitBoxes(*scene), 0);

    board = engine::Scene::create();
    // The scene is now both the one the hook returns and the one that runs.
    engine::Director::shared().replaceScene(board);
    frames(1);
    // Later presses find the quit box open and add nothing.
    for (int press = 0; press < 3; ++press)
        key.keyBackClicked();
    frames(1);
    ASSERT_EQ(exitBoxes(*board), 1);
    auto* quit = dynamic_cast<ExitMenu*>(board->children().back().get());
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->zOrder(), depth::kQuitBox);
    // The quit box lives apart from the connection boxes, so it does not take their place under
    // UITYPE_EXIT_LOST.
    EXPECT_FALSE(ui().getLayer(UITYPE_EXIT_LOST));

    // Closing it brings the key back; the right button logs out and leaves the board as it was.
    tap(onScreen(*quit->closeButton()));
    frames(1);
    EXPECT_EQ(exitBoxes(*board), 0);
    key.keyBackClicked();
    auto* again = dynamic_cast<ExitMenu*>(board->children().back().get());
    ASSERT_TRUE(again);
    frames(1);
    tap(onScreen(*again->rightButton()));
    frames(1);
    EXPECT_EQ(exitBoxes(*board), 0);
    EXPECT_THAT(journal, testing::ElementsAre("logout"));
    EXPECT_EQ(engine::Director::shared().runningScene(), board.get());
}

TEST_F(SystemBoxesTest, TheFirstConnectionBoxStaysAndAFailedRetryShowsANewOne) {
    ui().createUI(UITYPE_CONNECT_BLANK, scene.get());
    ui().createUI(UITYPE_EXIT_LOGIN_SERVER, scene.get());
    EXPECT_FALSE(blanket()); // every exit box lifts the blanket
    // This request comes while the login box is open and is dropped: the kind stays
    // BOX_LOGIN_SERVER_DOWN and the count stays one.
    ui().createUI(UITYPE_EXIT_GAME_SERVER, scene.get());
    auto* shown = ui().layer<ExitMenu>(UITYPE_EXIT_LOST);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind(), ExitMenu::BOX_LOGIN_SERVER_DOWN);
    EXPECT_EQ(exitBoxes(*scene), 1);
    ui().removeUI(UITYPE_EXIT_LOST);

    // The game server is still down: the retry opens the same kind again.
    ui().hooks().reconnectGameServer = [this] {
        journal.emplace_back("game server");
        ui().createUI(UITYPE_EXIT_GAME_SERVER, scene.get());
    };
    ui().createUI(UITYPE_EXIT_GAME_SERVER, scene.get());
    frames(1);
    tap(onScreen(*ui().layer<ExitMenu>(UITYPE_EXIT_LOST)->leftButton()));
    frames(1);
    // One entry means one tap made one attempt; the new box waits for the player and does not
    // retry by itself.
    EXPECT_THAT(journal, testing::ElementsAre("game server"));
    ASSERT_TRUE(ui().layer<ExitMenu>(UITYPE_EXIT_LOST));
    EXPECT_EQ(ui().layer<ExitMenu>(UITYPE_EXIT_LOST)->kind(), ExitMenu::BOX_GAME_SERVER_DOWN);
    EXPECT_EQ(exitBoxes(*scene), 1);
    // Its right button quits.
    tap(onScreen(*ui().layer<ExitMenu>(UITYPE_EXIT_LOST)->rightButton()));
    EXPECT_EQ(journal.back(), "quit");
}

} // namespace
