// The built pack holds every frame, file and interface text that the game asks for, on the road from
// the logo to the board and on every page that opens there, on the small screen and on a 16:9 one that
// draws the pictures of the second scale.

#include "shell/ShellFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace {

class PackCoverage : public ShellFixture, public ::testing::WithParamInterface<engine::Size> {};

/// The enter button of the server list and the begin button of the creation scene, in design units.
constexpr engine::Point kEnterServer{688, 84};
constexpr engine::Point kBeginAsNewLord{692, 88};
constexpr int kFramesPerPage = 45;

/// Kinds that show what their caller hands them: a card's text without a card shows card 0.
constexpr std::array kOpenedOnlyWithData{UITYPE_CARD_TEXT};

std::set<std::string> missingNow() {
    const auto& names = engine::missingNames();
    return {names.begin(), names.end()};
}

std::string newSince(const std::set<std::string>& before) {
    std::string out;
    for (const std::string& name : missingNow())
        if (!before.contains(name))
            out += (out.empty() ? "" : ", ") + name;
    return out;
}

} // namespace

TEST_P(PackCoverage, TheRoadToTheBoardAndEveryPageOnItAskForNothingThePackLacks) {
    launch(GetParam());
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    session->frames(kFramesPerPage);
    session->tap(kEnterServer);
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
    session->frames(kFramesPerPage);
    session->tap(kBeginAsNewLord);
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP));
    session->frames(kFramesPerPage);
    EXPECT_EQ(newSince({}), "") << "asked for on the way to the board";

    const ToolCommand* open = findToolCommand("open");
    ASSERT_NE(open, nullptr);
    for (int kind = 0; kind < kUITypeCount; ++kind) {
        if (std::ranges::count(kOpenedOnlyWithData, kind) != 0)
            continue;
        const auto before = missingNow();
        const bool opened = (*open)(std::to_string(kind)).ok;
        session->frames(kFramesPerPage);
        EXPECT_EQ(newSince(before), "") << fmt::format("asked for by UITYPE {}", kind);
        if (opened)
            UIManager::Instance()->removeUI(static_cast<UITYPE>(kind));
        session->frames(1);
    }
    EXPECT_EQ(state(), GameMain::GAMESTATE_GAMEMAP);
}

INSTANTIATE_TEST_SUITE_P(Screens, PackCoverage,
                         ::testing::Values(engine::Size{800, 480}, engine::Size{1280, 720}),
                         [](const auto& screen) {
                             return fmt::format("{}x{}", screen.param.width, screen.param.height);
                         });
