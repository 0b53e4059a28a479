#pragma once

// The feature pages on a stage of their own: a fresh director on a software canvas, the pack's tables,
// texts and atlases, the UI manager with the game's page kinds, and the player's state set by hand.

#include "Config/GameTables.h"
#include "Game/GameData.h"
#include "Game/LayerKinds.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Game/Player/PlayerMissionInfo.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Protocol/Codec.h"
#include "Net/Protocol/Messages.h"
#include "Scene/UILayer/Common/PageHooks.h"
#include "Scene/UILayer/Common/PageText.h"
#include "Scene/UILayer/MapUILayer/BuildingPages.h"
#include "Widget/BaseUILayer.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/controls/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/FreshSingletons.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class PageStage {
public:
    static constexpr float kFrame = 0.025f;
    static constexpr engine::Size kSmallScreen{800, 480};
    /// From this many pixels a design unit the pictures come from the pack's 2x folder, as on a device.
    static constexpr float kSharpScale = 1.5f;
    static constexpr float kSharpContent = 2;

    /// The window the pages are drawn on: 800 x 480, or the WxH that PAGE_SCREEN names (such as 1280x720),
    /// whose design screen is 800 wide and as high as its shape gives.
    static engine::Size screenPixels() {
        const char* named = std::getenv("PAGE_SCREEN");
        int width = 0, height = 0;
        if (!named || std::sscanf(named, "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
            return kSmallScreen;
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    static bool onSmallScreen() { return screenPixels() == kSmallScreen; }

    PageStage() {
        renewTables();
        renewSingletons<GameData, Player, PlayerMissionInfo, PlayerBattleInfo, UIManager>();
        engine::setLogThreshold(engine::LogLevel::Error);
        engine::Director& director = engine::Director::shared();
        director.reset();
        director.setWindowSize(pixels);
        director.setDesignSize(designSizeFor(pixels));
        const float contentScale = director.pixelScale() >= kSharpScale ? kSharpContent : 1;
        director.setContentScale(contentScale);
        GameData::Instance()->winSize = director.designSize();
        // Pictures of an earlier stage were made for its canvas.
        engine::SpriteFrames::shared().clear();
        engine::TextureCache::shared().clear();
        engine::TextureCache::shared().useCanvas(canvas.get());
        engine::TextureCache::shared().setContentScale(contentScale);
        EXPECT_TRUE(loadInterfaceTexts());
        EXPECT_TRUE(loadGameTables());
        // The atlases the loading scene and the board's pawns have loaded when a page opens.
        for (const char* folder : {"", "heroanimation"})
            for (const auto& entry : std::filesystem::directory_iterator(engine::packRoot() / "res" / folder))
                if (entry.path().extension() == ".plist")
                    engine::SpriteFrames::shared().addAtlas(
                        (std::filesystem::path(folder) / entry.path().filename()).string());
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        UIManager& manager = ui();
        manager.hooks() = {};
        manager.hooks().boardScene = [this] { return scene.get(); };
        manager.hooks().moneyTip = [this] { return moneyTip; };
        manager.hooks().setMoneyTip = [this](bool on) { moneyTip = on; };
        manager.hooks().sendMoveEnd = [this] { ++movesEnded; };
        addBuildingConfirmations(manager.hooks());
        manager.setLayerKinds(gameLayerKinds());
        pageHooks() = {};
        frames(1);
    }
    ~PageStage() {
        ui().resetForLogin();
        ui().hooks() = {};
        pageHooks() = {};
        engine::Director::shared().reset();
    }
    PageStage(const PageStage&) = delete;
    PageStage& operator=(const PageStage&) = delete;

    static UIManager& ui() { return *UIManager::Instance(); }
    static Player& player() { return *Player::Instance(); }

    /// Steps the director and the interface's frame hook, as the scenes run them, then whatever else runs
    /// once a frame (the connection, the server).
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine::Director::shared().step(kFrame);
            ui().updateUIlayer(kFrame);
            if (eachFrame)
                eachFrame();
        }
    }
    void seconds(float total) { frames(static_cast<int>(total / kFrame + 0.5f)); }
    /// Runs frames until `done` holds; false when it did not within `most` frames.
    bool until(const std::function<bool()>& done, int most = 400) {
        for (int frame = 0; frame < most; ++frame) {
            if (done())
                return true;
            frames(1);
        }
        return done();
    }

    static void tap(engine::Point at) { engine::Director::shared().touches().tap(at); }
    static engine::Point onScreen(const engine::Node& node) {
        return node.toWorldSpace(node.contentSize().center());
    }
    /// Taps a node where it shows; false when it is not found.
    static bool tap(const engine::Node* node) {
        if (!node)
            return false;
        tap(onScreen(*node));
        return true;
    }

    /// Every node under `root` (itself included) of type T that `match` accepts, in tree order.
    template <class T>
    static std::vector<T*> all(engine::Node& root, const std::function<bool(T&)>& match = {}) {
        std::vector<T*> found;
        collect<T>(root, match, found);
        return found;
    }
    /// The first button showing that picture.
    static engine::Button* button(engine::Node& root, std::string_view frame) {
        const auto found = all<engine::Button>(root, [frame](engine::Button& each) {
            return each.background() && each.background()->frame() &&
                   each.background()->frame()->name == frame;
        });
        return found.empty() ? nullptr : found.front();
    }
    static std::vector<std::string> texts(engine::Node& root) {
        std::vector<std::string> shown;
        for (VoLabelTTF* label : all<VoLabelTTF>(root))
            shown.push_back(label->getString());
        return shown;
    }
    static bool shows(engine::Node& root, std::string_view text) {
        return !all<VoLabelTTF>(root, [text](VoLabelTTF& label) {
                    return label.getString() == text;
                }).empty();
    }
    static engine::Sprite* sprite(engine::Node& root, std::string_view frame) {
        const auto found =
            all<engine::Sprite>(root, [frame](engine::Sprite& each) { return each.showsFrame(frame); });
        return found.empty() ? nullptr : found.front();
    }

    /// Draws the screen and keeps it as build/shots/<name>.png, for a person to look at; on another
    /// screen than 800 x 480 in build/shots/<W>x<H>/.
    void shot(const std::string& name) {
        engine::Director::shared().draw(*canvas);
        auto folder = std::filesystem::path(TESTS_SOURCE_DIR).parent_path() / "build" / "shots";
        if (!onSmallScreen())
            folder /= fmt::format("{}x{}", pixels.width, pixels.height);
        std::filesystem::create_directories(folder);
        canvas->savePng(folder / (name + ".png"));
    }

    engine::Size pixels = screenPixels();
    std::unique_ptr<engine::Canvas> canvas = engine::Canvas::createSoftware(pixels);
    engine::Ref<engine::Scene> scene;
    std::function<void()> eachFrame;
    bool moneyTip = true;
    int movesEnded = 0;

private:
    template <class T>
    static void collect(engine::Node& node, const std::function<bool(T&)>& match, std::vector<T*>& found) {
        if (auto* typed = dynamic_cast<T*>(&node); typed && (!match || match(*typed)))
            found.push_back(typed);
        for (const auto& child : node.children())
            collect<T>(*child, match, found);
    }
};
