#pragma once

// The whole game played for a long time, as drive plays it: an account past the tutorial on the practice
// server inside the process, and a player who, whatever is open, closes it and gets back to the dice.

#include "shell/ShellFixture.h"

#include "engine/base/Random.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SoakStage : public ShellFixture {
public:
    static constexpr engine::Size kWindow{800, 480};
    /// How long getting back to the dice may take.
    static constexpr int kRecoveryFrames = 3000;
    /// Frames between two taps on the way to the board.
    static constexpr int kTowardsFrames = 10;
    /// The exit boxes' quit buttons, which end the program.
    static constexpr std::array<std::string_view, 2> kQuitButtons{"btn_qd.png", "btn_tc.png"};
    /// What a player taps to close what stands in the way, the likeliest first: a fight's skip, close,
    /// cancel, the battle list's exit, OK, reconnect, a guide's tap.
    static constexpr std::array<std::string_view, 8> kClosers{
        "btnend.png", "btnclose.png", "btn2Cancel.png", "battleexit.png",
        "btn2Ok.png", "btnok.png",    "btn_lj.png",     "other38_1.png"};

    static uint32_t fromEnvironment(const char* name, uint32_t fallback) {
        const char* set = std::getenv(name);
        return set && *set ? static_cast<uint32_t>(std::strtoul(set, nullptr, 10)) : fallback;
    }

protected:
    /// Launches a new player and takes it to the board past the tutorial. `onEntryScene`, when given,
    /// plays on the server list and then on the naming scene (the server already told to skip the
    /// tutorial), and may leave either for the next.
    void enterPastTheTutorial(uint32_t seed,
                              const std::function<void(GameMain::GAMESTATE)>& onEntryScene = {}) {
        engine::pinChanceSeed(seed);
        launch(kWindow);
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        if (onEntryScene)
            onEntryScene(GameMain::GAMESTATE_MAINMENU);
        ASSERT_TRUE(runUntil([&] { return state() == GameMain::GAMESTATE_CREATE || towardsTheBoard(false); },
                             2 * kPatienceFrames))
            << sight();
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
        ASSERT_EQ((*findToolCommand("server"))("set 1 stage 9").text, "true");
        if (onEntryScene)
            onEntryScene(GameMain::GAMESTATE_CREATE);
        ASSERT_TRUE(runUntil([&] { return state() == GameMain::GAMESTATE_GAMEMAP || towardsTheBoard(true); },
                             2 * kPatienceFrames))
            << sight();
        ASSERT_TRUE(runUntil([&] { return imageAt("btndice.png").has_value(); }, 2 * kPatienceFrames));
        session->frames(40);
        // The announcements open on entry: what stays open once they are closed is the heads-up display.
        while (runUntil([&] { return imageAt("btnclose.png").has_value(); }, 40))
            tapImage("btnclose.png");
        session->frames(10);
        headsUpKinds = UIManager::Instance()->openKinds().size();
    }

    /// One tap on the way from the entry scenes to the board: a closer of whatever is open, else the
    /// server list's entry, else, when `named` allows it, the naming's go. Always false, for runUntil.
    bool towardsTheBoard(bool named) {
        if (std::ranges::none_of(kClosers, [this](std::string_view closer) { return tapImage(closer); }) &&
            !(state() == GameMain::GAMESTATE_MAINMENU && tapImage("btngotogame1.png")) && named &&
            state() == GameMain::GAMESTATE_CREATE)
            tapImage("btngo1.png");
        session->frames(kTowardsFrames);
        return false;
    }

    /// On the board with nothing open but the heads-up display, and the dice shown.
    bool diceIsBack() const {
        return state() == GameMain::GAMESTATE_GAMEMAP && imageAt("btndice.png").has_value() &&
               std::ranges::none_of(
                   kClosers, [this](std::string_view closer) { return imageAt(closer).has_value(); }) &&
               UIManager::Instance()->openKinds().size() <= headsUpKinds;
    }

    /// What a player does to get back to the dice: close what is open, answer boxes, log in again. The
    /// likeliest closer goes first; one that changes nothing gives way to the next. (An OK can be a page's
    /// "use", which opens another page: tried in turn, it would undo what the close before it did.)
    bool getBackToTheDice() {
        constexpr int kStep = 10;
        size_t attempt = 0;
        std::vector<UITYPE> kinds = UIManager::Instance()->openKinds();
        for (int frame = 0; frame < kRecoveryFrames; frame += kStep) {
            if (diceIsBack())
                return true;
            std::vector<engine::Point> closers;
            const auto images = session->look().images;
            for (std::string_view closer : kClosers)
                for (const drive::ShownImage& image : images)
                    if (image.name == closer)
                        closers.push_back({static_cast<float>(image.x), static_cast<float>(image.y)});
            if (!closers.empty())
                session->tap(closers[attempt % closers.size()]);
            else if (state() == GameMain::GAMESTATE_MAINMENU)
                tapImage("btngotogame1.png");
            else if (state() == GameMain::GAMESTATE_CREATE)
                tapImage("btngo1.png");
            session->frames(kStep);
            if (std::vector<UITYPE> now = UIManager::Instance()->openKinds(); now == kinds) {
                ++attempt;
            } else {
                attempt = 0;
                kinds = std::move(now);
            }
        }
        return diceIsBack();
    }

    /// Saves the screen into BANNERS_SHOTS, when set, as `name`.png.
    void shoot(const std::string& name) {
        if (const char* folder = std::getenv("BANNERS_SHOTS"))
            session->shot(std::filesystem::path(folder) / (name + ".png"));
    }

private:
    /// The heads-up display's own kinds, which stay open on the board.
    size_t headsUpKinds = 0;
};
