#pragma once

#include "Config/UITextManager.h"
#include "Net/Protocol/Codec.h"
#include "Net/Protocol/Move.h"
#include "Widget/BaseUILayer.h"
#include "Widget/LayerKind.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHooks.h"
#include "Widget/UIManager.h"
#include "engine/controls/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/FreshSingletons.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

/// A fresh director with a running scene drawn on a software canvas, the pack's interface texts, and
/// the toolkit's hooks wired to a journal of what it asked of the game.
class WidgetStage : public testing::Test {
protected:
    static constexpr float kFrame = 0.025f;

    WidgetStage() {
        renewTables();
        renewSingletons<UIManager>();
        engine::Director::shared().reset();
        // Pictures of an earlier test in the same process belong to its canvas, which is gone.
        engine::SpriteFrames::shared().clear();
        engine::TextureCache::shared().clear();
        engine::TextureCache::shared().useCanvas(canvas.get());
        engine::TextureCache::shared().setContentScale(1);
        UITextManager::Instance()->Load(UITextManager::kPath);
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        frames(1);
        UIHooks& hooks = ui().hooks();
        hooks = {};
        hooks.sendMoveEnd = [this] { sent.push_back(encodedId(protocol::Client2WorldEndCurrentAct{})); };
        hooks.moneyTip = [this] { return moneyTip; };
        hooks.setMoneyTip = [this](bool on) { moneyTip = on; };
        hooks.mapId = [this] { return mapId; };
        hooks.previousMapId = [this] { return previousMapId; };
    }
    ~WidgetStage() override {
        ui().resetForLogin();
        ui().hooks() = {};
        engine::Director::shared().reset();
    }

    static UIManager& ui() { return *UIManager::Instance(); }

    /// Steps the director; the interface hook runs in each frame as the scenes run it.
    static void frames(int count, float seconds = kFrame) {
        for (int frame = 0; frame < count; ++frame) {
            engine::Director::shared().step(seconds);
            ui().updateUIlayer(seconds);
        }
    }
    static void seconds(float total) { frames(static_cast<int>(total / kFrame + 0.5f)); }
    static void tap(engine::Point at) { engine::Director::shared().touches().tap(at); }

    /// A picture frame of one colour, so that buttons have a size and a place to be tapped.
    void frame(const std::string& name, engine::Size size, engine::Color colour = engine::kWhite) {
        std::vector<uint8_t> rgba;
        for (int pixel = 0; pixel < static_cast<int>(size.width * size.height); ++pixel)
            rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        auto made = std::make_shared<engine::SpriteFrame>();
        made->name = name;
        made->texture = engine::TextureCache::shared().fromPixels(name, size, rgba.data());
        made->pixelRect = {{}, size};
        made->size = size;
        engine::SpriteFrames::shared().add(made);
    }

    engine::Color pixel(engine::Point at) {
        engine::Director::shared().draw(*canvas);
        const auto rgba = canvas->readPixels();
        const auto width = static_cast<size_t>(canvas->pixelSize().width);
        const auto height = static_cast<size_t>(canvas->pixelSize().height);
        const size_t index =
            ((height - 1 - static_cast<size_t>(at.y)) * width + static_cast<size_t>(at.x)) * 4;
        return {rgba[index], rgba[index + 1], rgba[index + 2], rgba[index + 3]};
    }

    /// The pack's texts hold their blanks as no-break spaces; the tests compare them as plain blanks.
    static std::string plain(std::string text) {
        for (size_t at; (at = text.find("\xC2\xA0")) != std::string::npos;)
            text.replace(at, 2, " ");
        return text;
    }

    /// The id a request goes out with, read back from its encoded body.
    template <class Record>
    static protocol::MsgId encodedId(const Record& record) {
        const std::vector<uint8_t> body = protocol::encode(record);
        return body.size() >= 2 ? static_cast<protocol::MsgId>(body[0] | body[1] << 8) : protocol::MsgId{};
    }
    int movesEnded() const {
        return static_cast<int>(std::ranges::count(sent, protocol::MsgId::EndCurrentAct));
    }

    std::unique_ptr<engine::Canvas> canvas = engine::Canvas::createSoftware({800, 480});
    engine::Ref<engine::Scene> scene;
    std::vector<protocol::MsgId> sent;
    bool moneyTip = true;
    int32_t mapId = 2;
    int32_t previousMapId = 0;
};

/// A page of the feature kinds as the toolkit sees it: a shield, a button at the page's level, and a
/// backdrop when asked for. It counts the taps on its button.
class TestPage : public engine::Factory<TestPage, BaseUILayer> {
public:
    static constexpr int kShield = -15;
    static constexpr int kButton = -16;
    static constexpr int kButtonTag = 7;

    bool init(bool backdrop, engine::Point buttonAt, int* taps) {
        if (!BaseUILayer::init())
            return false;
        setLayerLocation(LOCATION_CENTER);
        setTouchShield(kShield);
        if (backdrop)
            setLayerBlackBack();
        if (failNext) {
            failNext = false;
            return false;
        }
        addButton(
            *this, "page-button.png", buttonAt, [taps] { ++*taps; }, kButton)
            ->setTag(kButtonTag);
        return true;
    }
    /// The next page built fails its set-up after putting up its backdrop.
    static inline bool failNext = false;

    /// The factory entry of a kind.
    static LayerKind entry(UITYPE type, bool backdrop, engine::Point buttonAt, int* taps) {
        return {type, depthOfKind(type),
                [=] { return engine::Ref<BaseUILayer>(TestPage::create(backdrop, buttonAt, taps)); }};
    }
};
