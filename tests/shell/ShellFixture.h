#pragma once

// The whole game in the test's process, as drive runs it: a software screen, a clock stepped in whole
// frames, the desktop's store platform and, unless a test names another, the practice server inside the
// process. Input comes as taps, drags and typing at design points.

#include "Game/GameMain.h"
#include "Game/Launch.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIManager.h"
#include "desktop/DesktopPlatform.h"
#include "drive/Session.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/controls/Button.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

class ShellFixture : public ::testing::Test {
public:
    /// Long enough for any step of the login road, short of the blanket's time-out.
    static constexpr int kPatienceFrames = 400;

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

    /// The first shown named frame of that name, in design units; nothing when none is shown.
    std::optional<engine::Point> imageAt(std::string_view name) const {
        for (const drive::ShownImage& image : session->look().images)
            if (image.name == name)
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
