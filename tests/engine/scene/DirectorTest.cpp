/*
 * Checks how the shared Director changes scenes, fits the design screen into a window and delivers
 * notifications. Scenes that write their hooks into a common journal let the tests compare the
 * exact order of entering and leaving. Replacements are only requested by replaceScene(); they
 * take effect as the tests step the director in frames of fixed length. Since the director is
 * shared, the fixture resets it before and after each test.
 */
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A scene that notes each hook before passing it to the base class, so its own line comes first.
// The journal isn't owned and isn't checked for null: it must be set before the scene enters and
// outlive its exit.
class JournalScene : public Factory<JournalScene, Scene> {
public:
    bool init(std::string sceneName, std::vector<std::string>* sceneJournal) {
        Scene::init();
        setName(std::move(sceneName));
        journal = sceneJournal;
        return true;
    }
    void onEnter() override {
        journal->push_back(name() + ":enter");
        Scene::onEnter();
    }
    void onEnterAfterTransition() override {
        journal->push_back(name() + ":after");
        Scene::onEnterAfterTransition();
    }
    void onExit() override {
        journal->push_back(name() + ":exit");
        Scene::onExit();
    }

private:
    std::vector<std::string>* journal = nullptr;
};

class Scenes : public testing::Test {
protected:
    static constexpr float kFrame = 0.025f;

    // The members, a, b and c among them, exist before this body runs. Scene a enters in
    // runWithScene(), and the clearing drops that entry, so tests begin with a running and an
    // empty journal.
    Scenes() {
        director.reset();
        director.runWithScene(a);
        journal.clear();
    }
    // Runs before the members are destroyed, so a scene leaving during the reset can still write
    // to the journal.
    ~Scenes() override { director.reset(); }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame)
            director.step(kFrame);
    }

    Director& director = Director::shared();
    // Must stay above the scenes, which keep its address: it is then destroyed after them.
    std::vector<std::string> journal;
    Ref<JournalScene> a = JournalScene::create("a", &journal);
    Ref<JournalScene> b = JournalScene::create("b", &journal);
    Ref<JournalScene> c = JournalScene::create("c", &journal);
};

} // namespace

TEST_F(Scenes, AReplacementWaitsForTheNextFrameAndTheOldSceneLeavesAfterTheNewOneEntered) {
    director.replaceScene(b);
    EXPECT_EQ(director.runningScene(), a.get());
    EXPECT_THAT(journal, IsEmpty());
    frames(1);
    EXPECT_EQ(director.runningScene(), b.get());
    EXPECT_THAT(journal, ElementsAre("b:enter", "a:exit", "b:after"));
}

TEST_F(Scenes, DuringAFadeTheRunningSceneIsTheIncomingOne) {
    director.replaceScene(b, 0.2f);
    // The first frame only begins the fade. The eight that follow make 8 x 0.025 = 0.2 s and
    // finish it; until then both scenes are running.
    frames(1);
    EXPECT_EQ(director.runningScene(), b.get());
    EXPECT_TRUE(director.isInTransition());
    EXPECT_TRUE(a->isRunning());
    EXPECT_THAT(journal, ElementsAre("b:enter"));
    frames(8);
    EXPECT_FALSE(director.isInTransition());
    EXPECT_THAT(journal, ElementsAre("b:enter", "a:exit", "b:after"));
}

TEST_F(Scenes, AReplacementDuringAFadeWinsAndEveryoneLeavesOnce) {
    struct Case {
        const char* what;
        int framesBefore; // of a 0.2 s fade from a to b
        std::vector<std::string> journal;
    };
    // Two frames are a quarter of the fade, with a still on screen; six are three quarters, with b
    // on it. The scene that isn't showing leaves first and the showing one last, and b, cut short,
    // never gets its "after".
    const Case cases[] = {
        {"while the old scene still shows", 2, {"b:enter", "c:enter", "b:exit", "a:exit", "c:after"}},
        {"once the new scene shows", 6, {"b:enter", "c:enter", "a:exit", "b:exit", "c:after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same scenes serve both cases. The journal is cleared last, since the reset and the
        // new start may write to it.
        director.reset();
        director.runWithScene(a);
        journal.clear();
        director.replaceScene(b, 0.2f);
        // One frame to begin the fade, then the case's own count. The loop's c hides the member,
        // hence this->c.
        frames(1 + c.framesBefore);
        director.replaceScene(this->c, 0.2f);
        frames(20);
        EXPECT_EQ(director.runningScene(), this->c.get());
        EXPECT_FALSE(director.isInTransition());
        EXPECT_THAT(journal, testing::ElementsAreArray(c.journal));
    }
}

TEST_F(Scenes, TheDesignScreenIsShownWholeInItsOwnShapeWithBandsBesideIt) {
    struct Case {
        Size window, design;
        float scale;
        Point band; ///< Window pixels beside and below the design screen, on each side.
    };
    // The scale is the smaller of the two ratios, and the rest is halved into bands. For 1280 x
    // 720 and 800 x 480 that is min(1.6, 1.5) = 1.5: the screen is 1200 wide and 80 pixels remain,
    // 40 a side.
    const Case cases[] = {
        {{800, 480}, {800, 480}, 1, {0, 0}},
        {{1600, 960}, {800, 480}, 2, {0, 0}},
        {{1280, 720}, {800, 450}, 1.6f, {0, 0}},
        {{1280, 720}, {800, 480}, 1.5f, {40, 0}},
        {{1024, 768}, {800, 450}, 1.28f, {0, 96}},
        {{2400, 1080}, {800, 450}, 2.4f, {240, 0}},
        {{2000, 600}, {800, 450}, 4.0f / 3, {1400.0f / 3, 0}},
    };
    for (const Case& c : cases) {
        director.setWindowSize(c.window);
        director.setDesignSize(c.design);
        EXPECT_FLOAT_EQ(director.pixelScale(), c.scale);
        EXPECT_EQ(director.visibleRect(), (Rect{{0, 0}, c.design}));
        // The design screen's lower left corner is the band's inner corner, its upper right the other one.
        const Point lowerLeft = director.windowToDesign({c.band.x, c.window.height - c.band.y});
        // Window y runs down and design y up, so the upper right corner has the small window y.
        // With bands of 40 beside the screen, (1240, 0) becomes (800, 480).
        const Point upperRight = director.windowToDesign({c.window.width - c.band.x, c.band.y});
        EXPECT_NEAR(lowerLeft.x, 0, 1e-3) << c.window.width << "x" << c.window.height;
        EXPECT_NEAR(lowerLeft.y, 0, 1e-3);
        EXPECT_NEAR(upperRight.x, c.design.width, 1e-3);
        EXPECT_NEAR(upperRight.y, c.design.height, 1e-3);
    }
}

TEST_F(Scenes, NotificationsReachLiveObserversOnly) {
    auto& notices = director.notifications();
    int heard = 0;
    auto listener = Node::create();
    {
        // Dies with this block while still registered. Were its callback run, heard would jump by
        // 100.
        auto gone = Node::create();
        notices.observe(*gone, "graphics_restored", [&] { heard += 100; });
    }
    // Unregisters its own node while the notice is being delivered, so post() has to bear its
    // observers changing under it. The second post then finds nobody, and heard stays 1.
    notices.observe(*listener, "graphics_restored", [&] {
        ++heard;
        notices.forget(*listener);
    });
    notices.post("graphics_restored");
    notices.post("graphics_restored");
    notices.post("other");
    EXPECT_EQ(heard, 1);
}
