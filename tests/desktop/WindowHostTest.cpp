#include "desktop/WindowHost.h"
#include "Game/Rules/DesignSize.h"
#include "desktop/VirtualDisplay.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <cstdio>

using namespace engine;

namespace {

/// Records what the finger and the back key did.
class Recorder : public Factory<Recorder, Layer>, public KeypadHandler {
public:
    std::vector<Point> began, ended;
    int backs = 0;

    bool touchBegan(const Touch& touch) override {
        began.push_back(touch.location);
        return true;
    }
    void touchEnded(const Touch& touch) override { ended.push_back(touch.location); }
    void keyBackClicked() override { ++backs; }
};

/// Runs the host's frames until `done` holds, for at most a few seconds of frames.
template <class Condition>
bool runUntil(desktop::WindowHost& host, Condition done) {
    constexpr int kMostFrames = 400;
    for (int frame = 0; frame < kMostFrames && !done(); ++frame)
        if (!host.runOnce())
            return false;
    return done();
}

MATCHER_P2(Near, x, y, "") {
    return std::abs(arg.x - x) <= 1 && std::abs(arg.y - y) <= 1;
}

} // namespace

TEST(WindowHost, TakesARealClickAndTheEscapeKey) {
    VirtualDisplay display;
    desktop::HostOptions options;
    options.windowSize = {400, 240};
    auto opened = desktop::WindowHost::open(options);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<desktop::WindowHost>>(opened))
        << std::get<std::string>(opened);
    auto& host = *std::get<std::unique_ptr<desktop::WindowHost>>(opened);
    EXPECT_FALSE(host.isAccelerated());
    Director::shared().setDesignSize(designSizeFor(Director::shared().windowSize()));
    EXPECT_EQ(Director::shared().designSize(), (Size{800, 480}));

    auto scene = Scene::create();
    auto recorder = Recorder::create();
    recorder->setTouchEnabled(true);
    scene->addChild(recorder);
    Director::shared().runWithScene(scene);
    Director::shared().keypad().add(recorder);
    ASSERT_TRUE(runUntil(host, [] { return !Director::shared().needsRedraw(); }));

    const std::string window = std::to_string(host.nativeWindow());
    ASSERT_EQ(VirtualDisplay::xdotool({"mousemove", "--sync", "--window", window, "100", "60", "click", "1"}),
              0);
    ASSERT_TRUE(runUntil(host, [&] { return !recorder->ended.empty(); }));
    // A window point (100, 60) of 400 x 240 is the design point (200, 480 - 120).
    EXPECT_THAT(recorder->began, testing::ElementsAre(Near(200, 360)));
    EXPECT_THAT(recorder->ended, testing::ElementsAre(Near(200, 360)));

    ASSERT_EQ(VirtualDisplay::xdotool({"key", "Escape"}), 0);
    EXPECT_TRUE(runUntil(host, [&] { return recorder->backs > 0; }));

    // A wider window shows the whole of the same design screen, scaled and in its own shape, with bands
    // at its sides: 800 x 400 is 666.7 x 400 of it between bands of 66.7.
    ASSERT_EQ(VirtualDisplay::xdotool({"windowsize", "--sync", window, "800", "400"}), 0);
    ASSERT_TRUE(runUntil(host, [] { return Director::shared().windowSize() == Size{800, 400}; }));
    EXPECT_EQ(Director::shared().designSize(), (Size{800, 480}));
    EXPECT_EQ(Director::shared().visibleRect(), (Rect{{0, 0}, {800, 480}}));
    recorder->ended.clear();
    ASSERT_EQ(
        VirtualDisplay::xdotool({"mousemove", "--sync", "--window", window, "100", "100", "click", "1"}), 0);
    ASSERT_TRUE(runUntil(host, [&] { return !recorder->ended.empty(); }));
    EXPECT_THAT(recorder->ended, testing::ElementsAre(Near(40, 360)));
}

TEST(Banners, OpensItsWindowAndEndsCleanly) {
    VirtualDisplay display;
    TempFolder folder;
    folder.write("pack/res/placeholder", "");
    Child banners({BANNERS_PROGRAM, "--content", (folder.path() / "pack").string(), "--data",
                   (folder.path() / "data").string(), "--size", "640x360"});
    // Waits for the window to appear (and gives up after a while rather than hang the suite).
    EXPECT_EQ(Child({"timeout", "20", "xdotool", "search", "--sync", "--name", "Dice & Banners"}).wait(), 0);
    ::kill(banners.pid(), SIGTERM);
    EXPECT_EQ(banners.wait(), 0);
}

TEST(Banners, AMissingPackABadOptionOrNoDisplayIsOneLine) {
    TempFolder folder;
    const auto run = [&](std::string_view arguments) {
        const auto output = folder.path() / "said";
        const int status =
            std::system(fmt::format("{} {} >{} 2>&1", BANNERS_PROGRAM, arguments, output.string()).c_str());
        return std::pair{WEXITSTATUS(status), *engine::readFile(output)};
    };
    for (const std::string& arguments :
         {fmt::format("--content {}", (folder.path() / "none").string()), std::string("--size 12"),
          std::string("--fullscreen=maybe"), std::string("--user")}) {
        const auto [code, said] = run(arguments);
        EXPECT_NE(code, 0) << arguments;
        EXPECT_THAT(said, testing::StartsWith("banners: ")) << arguments;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    const auto [code, help] = run("--help");
    EXPECT_EQ(code, 0);
    EXPECT_THAT(help, testing::HasSubstr("--content"));

    // With no display at all SDL would draw off screen, where nobody sees the game, and run on. The runtime
    // folder is empty, so that no default display of a desktop session is found either.
    folder.write("pack/res/placeholder", "");
    folder.write("runtime/placeholder", "");
    const auto said = folder.path() / "blind";
    const int status = std::system(
        fmt::format("env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR={} timeout 20 {} "
                    "--content {} --data {} >{} 2>&1",
                    (folder.path() / "runtime").string(), BANNERS_PROGRAM, (folder.path() / "pack").string(),
                    (folder.path() / "data").string(), said.string())
            .c_str());
    EXPECT_EQ(WEXITSTATUS(status), EXIT_FAILURE);
    const std::string blind = *engine::readFile(said);
    EXPECT_THAT(blind, testing::StartsWith("banners: cannot open a window: there is no display"));
    EXPECT_EQ(std::count(blind.begin(), blind.end(), '\n'), 1) << blind;
}
