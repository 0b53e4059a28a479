#pragma once

// A battle on a stage of its own: a fresh director drawing on a software canvas, the pack's tables and
// pictures, the battle's pages with the UI manager, the links to the board and the tutorial noted in a
// journal, and frames stepped by hand as the board's tick steps them.

#include "Config/GameTables.h"
#include "Config/UITextManager.h"
#include "Fight/FightKinds.h"
#include "Fight/FightLayer.h"
#include "Fight/FightLinks.h"
#include "Fight/RequestLog.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Protocol/MsgId.h"
#include "Widget/MessageHoverLayer.h"
#include "Widget/UIManager.h"
#include "Widget/VoLabelTTF.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/FreshSingletons.h"
#include "support/OwnAddress.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fight_test {

/// Heroes of the pack: recruitable ones for side A, monsters for side B.
inline constexpr std::array<int, 5> kHeroes{1, 2, 3, 4, 5};
inline constexpr std::array<int, 5> kMonsters{3001, 3002, 3003, 3004, 3005};

inline protocol::Msg_FightHeroInfo fighter(int id, int slot, int hp = 3000, int attack = 600) {
    protocol::Msg_FightHeroInfo made;
    made.Id = id;
    made.Pos = uint8_t(slot);
    made.Hp = made.MaxHp = uint16_t(hp);
    made.Lv = 30;
    made.ADC = made.APC = uint16_t(attack);
    made.DF = made.MF = 200;
    return made;
}

/// Five against five in the front and middle ranks, with a stun and a critical hit on early skills.
inline protocol::Msg_FightReportInfo fiveAgainstFive() {
    protocol::Msg_FightReportInfo report;
    report.APlayer.Name = "Loyal Army";
    report.APlayer.Lv = 30;
    report.BPlayer.Name = "Rebel Horde";
    report.BPlayer.Lv = 28;
    report.Result = 0;
    report.Stars = 2;
    for (int i = 0; i < 5; ++i) {
        report.ATeam.push_back(fighter(kHeroes[size_t(i)], i));
        report.BTeam.push_back(fighter(kMonsters[size_t(i)], i, 2600, 450));
    }
    for (int tick = 0; tick < 150; ++tick)
        for (int position : {0, 1, 2, 10, 11, 12})
            report.FightInfo.push_back({uint8_t(tick), uint8_t(position), uint8_t(tick % 3 == 0 ? 1 : 2)});
    return report;
}

} // namespace fight_test

/// Every text shown under `node`.
inline void collectTexts(const engine::Node& node, std::vector<std::string>& out) {
    if (auto* label = dynamic_cast<const VoLabelTTF*>(&node))
        out.push_back(label->getString());
    for (const auto& child : node.children())
        collectTexts(*child, out);
}
inline std::vector<std::string> texts(const engine::Node& node) {
    std::vector<std::string> out;
    collectTexts(node, out);
    return out;
}

class BattleStage : public testing::Test {
protected:
    static constexpr float kFrame = 0.025f;
    static constexpr engine::Size kWindow{800, 480};

    static void SetUpTestSuite() {
        ASSERT_TRUE(UITextManager::Instance()->Load(UITextManager::kPath));
        ASSERT_TRUE(loadGameTables());
    }

    BattleStage() : BattleStage(kWindow, 1) {}
    /// A stage on a window of `pixels`, with pictures made for `contentScale`.
    BattleStage(engine::Size pixels, float contentScale)
        : window(pixels), canvas(engine::Canvas::createSoftware(pixels)) {
        // The fight's losses, drops and player of an earlier test would show on this one's pages.
        renewSingletons<GameData, Player, PlayerBattleInfo>();
        engine::Director& director = engine::Director::shared();
        director.reset();
        director.setWindowSize(pixels);
        director.setDesignSize(designSizeFor(pixels));
        director.setContentScale(contentScale);
        // Pictures belong to the canvas they were made for: a test's own canvas needs its own.
        engine::SpriteFrames::shared().clear();
        engine::TextureCache::shared().clear();
        engine::TextureCache::shared().useCanvas(canvas.get());
        engine::TextureCache::shared().setContentScale(contentScale);
        for (const char* atlas :
             {"fight1.plist", "hero1.plist", "hero2.plist", "hero3.plist", "publicbtn.plist",
              "publicback.plist", "publicback2.plist", "publicbtn2.plist", "battle.plist", "exitGame.plist",
              "itemicon.plist", "systemui.plist", "skill/other20.plist"})
            engine::SpriteFrames::shared().addAtlas(atlas);
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
        frames(1);
        ui().setLayerKinds(fightLayerKinds());
        GameData& data = *GameData::Instance();
        data.winSize = director.designSize();
        data.fightPlayOn = true;
        data.helpRunning = false;
        data.helpFightNames = false;
        data.mapId = 3;
        fightLinks() = {};
        fightLinks().tutorialTakesEndButton = [this] {
            journal.push_back("end button");
            return tutorialTakesEndButton;
        };
        fightLinks().runTutorialStep = [this] {
            journal.push_back("tutorial " + std::to_string(tutorialCounter++));
        };
    }
    ~BattleStage() override {
        ui().resetForLogin();
        fightLinks() = {};
        engine::Director::shared().reset();
    }

    static UIManager& ui() { return *UIManager::Instance(); }
    static FightLayer* fight() { return ui().layer<FightLayer>(UITYPE_FIGHT); }

    /// Opens the battle scene on the stage for `report`.
    void openFight(const protocol::Msg_FightReportInfo& report) {
        GameData::Instance()->OnGetFightInfo(report);
        ui().createUI(UITYPE_FIGHT, scene.get());
    }
    static void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine::Director::shared().step(kFrame);
            ui().updateUIlayer(kFrame);
        }
    }
    static void seconds(float total) { frames(int(total / kFrame + 0.5f)); }
    /// Steps until `done`, for at most `limit` seconds; false when it never came.
    static bool runUntil(const std::function<bool()>& done, float limit) {
        for (float spent = 0; spent < limit; spent += kFrame) {
            if (done())
                return true;
            frames(1);
        }
        return done();
    }
    static void tap(engine::Point at) { engine::Director::shared().touches().tap(at); }

    /// Draws the stage; with BANNERS_SHOTS set, also into that folder as `name`.png.
    void draw(const std::string& name = {}) {
        engine::Director::shared().draw(*canvas);
        if (const char* folder = std::getenv("BANNERS_SHOTS"); folder && !name.empty()) {
            std::filesystem::create_directories(folder);
            canvas->savePng(std::filesystem::path(folder) / (name + ".png"));
        }
    }
    engine::Color pixel(engine::Point at) {
        draw();
        const auto rgba = canvas->readPixels();
        const auto width = size_t(canvas->pixelSize().width);
        const size_t index = ((size_t(window.height) - 1 - size_t(at.y)) * width + size_t(at.x)) * 4;
        return {rgba[index], rgba[index + 1], rgba[index + 2], rgba[index + 3]};
    }
    /// The texts of the floating messages queued on the stage so far.
    std::vector<std::string> floating() const {
        std::vector<std::string> texts;
        for (const auto& child : scene->children())
            if (dynamic_cast<MessageHoverLayer*>(child.get()))
                collectTexts(*child, texts);
        return texts;
    }
    /// The end-of-action requests sent so far.
    int moveEnds() { return server.count(protocol::MsgId::EndCurrentAct); }
    int count(const std::string& entry) const { return int(std::ranges::count(journal, entry)); }

    engine::Size window;
    std::unique_ptr<engine::Canvas> canvas;
    /// The game server, which hears every request.
    fight_test::RequestLog server{ownAddress()};
    engine::Ref<engine::Scene> scene;
    std::vector<std::string> journal;
    int tutorialCounter = 0;
    bool tutorialTakesEndButton = false;
};
