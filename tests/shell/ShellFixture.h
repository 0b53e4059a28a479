#pragma once

// The whole game in the test's process, as drive runs it: a software screen, a clock stepped in whole
// frames, the desktop's store platform and, unless a test names another, the practice server inside the
// process. Input comes as taps, drags and typing at design points.

#include "Game/GameMain.h"
#include "Game/Launch.h"
#include "Net/NetManager.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Entry/MainMenuScene.h"
#include "Widget/BaseUILayer.h"
#include "Widget/ExtViews.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIManager.h"
#include "desktop/DesktopPlatform.h"
#include "drive/Session.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/controls/Button.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/FreshSingletons.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

class ShellFixture : public ::testing::Test {
public:
    /// Long enough for any step of the login road, short of the blanket's time-out.
    static constexpr int kPatienceFrames = 400;
    /// What a player waits for a page to come in before tapping on it.
    static constexpr int kSettleFrames = 40;

protected:
    void TearDown() override { engine::setLogListener({}); }

    /// A test control of the practice server; "true" when it was done.
    static std::string serverCommand(std::string_view line) {
        const ToolCommand* server = findToolCommand("server");
        return server ? (*server)(line).text : "no server command";
    }
    /// How many times the game has ended a move in `log`.
    static int movesEnded(std::string_view log) {
        int count = 0;
        constexpr std::string_view kLine = "---Send Move End";
        for (size_t at = log.find(kLine); at != std::string_view::npos;
             at = log.find(kLine, at + kLine.size()))
            ++count;
        return count;
    }

    /// Starts the game on a window of `pixels` as user `user`; an empty server runs the practice one.
    void launch(engine::Size pixels = {1280, 720}, std::string server = {}, int user = 1) {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::setLogThreshold(engine::LogLevel::Error);
        engine::setLogListener([this](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
        engine::Director::shared().reset();
        // The game's receivers are registered at the logo, and the first receiver of an id is the one
        // kept: an earlier test's, whose captures are gone, would otherwise answer in their place.
        renew(NetManager::instance());
        session = std::make_unique<drive::Session>(pixels);
        engine::settings().open(data.path() / "settings");
        const bool practice = server.empty();
        LaunchOptions options{server, user, data.path() / "saves", [user, practice] {
                                  return std::make_unique<desktop::DesktopPlatform>(user, practice);
                              }};
        launchGame(options);
    }

    GameMain& game() { return *GameMain::Instance(); }
    int state() const { return GameMain::Instance()->getGameState(); }

    /// Steps frames until `done` holds, at most `limit`; whether it came to hold.
    bool runUntil(const std::function<bool()>& done, int limit = kPatienceFrames) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done())
                return true;
            session->frames(1);
        }
        return done();
    }
    bool reachState(int wanted, int limit = kPatienceFrames) {
        return runUntil([&] { return state() == wanted; }, limit);
    }
    bool isOpen(UITYPE kind) const {
        const auto open = UIManager::Instance()->openKinds();
        return std::ranges::find(open, kind) != open.end();
    }

    /// The first shown named frame of that name, or "name#N" for the Nth of that name on show (a list's
    /// rows), in design units; nothing when none is shown.
    std::optional<engine::Point> imageAt(std::string_view tap) const {
        const auto mark = tap.find('#');
        const std::string_view name = tap.substr(0, mark);
        int wanted = mark == std::string_view::npos ? 1 : std::stoi(std::string(tap.substr(mark + 1)));
        for (const drive::ShownImage& image : session->look().images)
            if (image.name == name && --wanted == 0)
                return engine::Point{static_cast<float>(image.x), static_cast<float>(image.y)};
        return std::nullopt;
    }
    bool tapImage(std::string_view name) {
        const auto at = imageAt(name);
        if (!at)
            return false;
        session->tap(*at);
        return true;
    }
    /// Waits for the picture, lets its page come in as a player would, and taps it; whether it showed.
    bool tapWhenShown(std::string_view name) {
        if (!runUntil([&] { return imageAt(name).has_value(); }))
            return false;
        session->frames(kSettleFrames);
        return tapImage(name);
    }
    /// From the launch through the server list and naming onto the board; `atNaming` runs once the naming
    /// scene is up (a test control for the new player, say).
    void reachBoard(engine::Size pixels = {800, 480}, const std::function<void()>& atNaming = {}) {
        launch(pixels);
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        ASSERT_TRUE(tapWhenShown("btngotogame1.png"));
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
        if (atNaming)
            atNaming();
        ASSERT_TRUE(tapWhenShown("btngo1.png"));
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP));
        session->frames(kSettleFrames);
    }
    /// Leaves for the logo and logs in again, the player named already, until the board waits for a roll.
    void loginAgain() {
        game().changeState(GameMain::GAMESTATE_LOGO);
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        ASSERT_TRUE(tapWhenShown("btngotogame1.png"));
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP));
        ASSERT_TRUE(
            runUntil([&] { return imageAt("btndice.png").has_value() && GameMapScene::board()->isQuiet(); }));
        session->frames(kSettleFrames);
    }

    /// A drag across the server list: its rows scroll, and the row it proposed stays the chosen one.
    void expectADragScrollsTheServersAndChoosesNone(int proposed) {
        MainMenuScene& list = *game().getMainMenuScene();
        EXPECT_EQ(list.selectedRow(), proposed) << "the server the list proposes";
        ExtTableView& table = *list.table();
        const engine::Point start = table.contentOffset();
        const engine::Point middle = table.toWorldSpace(table.viewSize().center());
        session->drag(middle, middle + engine::Point{0, 60});
        session->frames(kSettleFrames);
        EXPECT_NE(table.contentOffset(), start) << "the rows scroll";
        EXPECT_EQ(list.selectedRow(), proposed) << "a drag selects nothing";
    }

    /// Taps OK on the box that a level gained brings, as a player does before playing on; whether one
    /// was open.
    bool closeLevelUpBox() {
        const MessageBoxLayer* box = UIManager::Instance()->getMessageBoxLayer();
        if (!box || box->boxType() != MSGBOX_LEVEL_UP || !box->okButton())
            return false;
        const engine::Button& ok = *box->okButton();
        session->tap(ok.toWorldSpace(ok.contentSize().center()));
        session->frames(2);
        return true;
    }
    bool showsText(std::string_view text) const {
        const auto texts = session->look().texts;
        return std::ranges::find(texts, text) != texts.end();
    }

    /// What the screen shows, for a failure's message.
    std::string sight() const {
        std::string text =
            fmt::format("state {};{} open:", state(),
                        engine::Director::shared().touches().isEnabled() ? "" : " touches off;");
        for (UITYPE kind : UIManager::Instance()->openKinds()) {
            text += fmt::format(" {}", static_cast<int>(kind));
            if (BaseUILayer* layer = UIManager::Instance()->getLayer(kind); layer && layer->isCovered())
                text += "(covered)";
        }
        return text + shownPicturesAndTexts();
    }
    /// The pictures shown, with where they stand, and the texts, for a failure's message.
    std::string shownPicturesAndTexts() const {
        std::string text = "\nimages:";
        for (const drive::ShownImage& image : session->look().images)
            text += fmt::format(" {}@{},{}", image.name, image.x, image.y);
        text += "\ntexts:";
        for (const std::string& line : session->look().texts)
            text += " [" + line + "]";
        return text;
    }

    /// The first node of type T in the running scene.
    template <class T>
    static T* find(engine::Node& node) {
        if (auto* found = dynamic_cast<T*>(&node))
            return found;
        for (const auto& child : node.children())
            if (T* found = find<T>(*child))
                return found;
        return nullptr;
    }
    template <class T>
    static T* findOnStage() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? find<T>(*scene) : nullptr;
    }

    TempFolder data;
    std::unique_ptr<drive::Session> session;
    std::string logged;
};
