// The scenes before the board on screens of every shape the game fits: their pictures cover the design
// screen, and the title's white hint stands on a dark ground at whatever height the screen puts it.

#include "shell/ShellFixture.h"
#include "support/Pixels.h"

namespace {

class EntryScreens : public ShellFixture, public ::testing::WithParamInterface<engine::Size> {
protected:
    Pixels shot() {
        EXPECT_TRUE(session->shot(data.path() / "shot.png"));
        return Pixels(session->canvas());
    }
    /// Window pixels of a design point.
    static std::pair<int, int> pixelOf(engine::Point design) {
        const engine::Director& director = engine::Director::shared();
        const float scale = director.pixelScale();
        const engine::Size window = director.windowSize();
        const engine::Size screen = director.designSize();
        return {static_cast<int>((window.width - screen.width * scale) / 2 + design.x * scale),
                static_cast<int>((window.height - screen.height * scale) / 2 + design.y * scale)};
    }
    /// Pure black pixels on the design screen's top and bottom rows, where the black layer under the
    /// pictures would show.
    static int blackOnTopAndBottom(const Pixels& pixels) {
        const engine::Size screen = engine::Director::shared().designSize();
        // The columns against the side bands are left to the rounding of the pictures' edges.
        const int left = pixelOf({0, 0}).first + 1, right = pixelOf({screen.width, 0}).first - 1;
        const int rows[] = {pixelOf({0, 0}).second, pixelOf({0, screen.height}).second - 1};
        int black = 0;
        for (const int y : rows)
            for (int x = left; x < right; ++x)
                black += pixels.at(x, y) == engine::Color{0, 0, 0} ? 1 : 0;
        return black;
    }
    /// A label's text with its unbreakable spaces as plain ones.
    static std::string spaced(std::string text) {
        constexpr std::string_view kUnbreakable = "\xC2\xA0";
        for (size_t at = text.find(kUnbreakable); at != std::string::npos; at = text.find(kUnbreakable, at))
            text.replace(at, kUnbreakable.size(), " ");
        return text;
    }
    static int lightness(engine::Color c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }
};

/// Beside the hint's words, on its line: the ground its white letters stand on.
constexpr float kBesideTheHint = 165;
/// Lightness (0 to 255) below which white letters read well.
constexpr int kDarkGround = 110;
constexpr std::string_view kHint = "The gates are opening...";

} // namespace

TEST_P(EntryScreens, ThePicturesCoverTheScreenAndTheHintStandsOnADarkGround) {
    launch(GetParam());
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_LOGO));
    std::optional<drive::ShownText> hint;
    ASSERT_TRUE(runUntil([&] {
        for (const drive::ShownText& text : session->look().placedTexts)
            if (spaced(text.text) == kHint)
                hint = text;
        return hint.has_value();
    })) << "the hint never shows";
    const Pixels title = shot();
    EXPECT_EQ(blackOnTopAndBottom(title), 0) << "title";
    for (const float side : {-kBesideTheHint, kBesideTheHint}) {
        const auto [x, y] = pixelOf({static_cast<float>(hint->x) + side, static_cast<float>(hint->y)});
        EXPECT_LT(lightness(title.at(x, y)), kDarkGround) << "beside the hint at " << side;
    }

    ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    session->frames(kSettleFrames);
    EXPECT_EQ(blackOnTopAndBottom(shot()), 0) << "server list";
    ASSERT_TRUE(tapWhenShown("btngotogame1.png"));
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
    session->frames(kSettleFrames);
    EXPECT_EQ(blackOnTopAndBottom(shot()), 0) << "character creation";
}

INSTANTIATE_TEST_SUITE_P(Screens, EntryScreens,
                         ::testing::Values(engine::Size{800, 480}, engine::Size{1280, 720},
                                           engine::Size{1024, 768}, engine::Size{2400, 1080}),
                         [](const auto& screen) {
                             return fmt::format("{}x{}", screen.param.width, screen.param.height);
                         });
