// The system and other pages drawn on a wide screen of twice the pixels, for a person to look at: the
// design screen is as wide as ever and less high, and the pictures come from the pack's 2x folder.

#include "Scene/UILayer/PageStage.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Scene/UILayer/SysUILayer/SystemPlayers.h"
#include "Widget/UIHooks.h"

#include "Game/Rules/DesignSize.h"
#include "Scene/UILayer/OtherLayer/UIGongGaoLayer.h"
#include "Scene/UILayer/SysUILayer/SysPlayerLayer.h"

namespace {

// Width 1280 over a design width of 800 gives 1.6 pixels to a design unit, and 720 / 1.6 is the
// design height of 450 that the test checks first.
constexpr engine::Size kWide{1280, 720};

/// A stage on a 1280 x 720 window: its own canvas, so that the pictures are made for it at scale 2.
class WideStage : public ::testing::Test {
protected:
    // The canvas member already exists when this body runs, because members are initialised before
    // it, so the texture cache can be handed its pointer here. The director and both caches are
    // shared objects: they are reset and emptied first, so that nothing loaded by an earlier test
    // is used at the new scale.
    WideStage() {
        engine::setLogThreshold(engine::LogLevel::Error);
        engine::Director& director = engine::Director::shared();
        director.reset();
        director.setWindowSize(kWide);
        director.setDesignSize(designSizeFor(kWide));
        director.setContentScale(2);
        engine::SpriteFrames::shared().clear();
        engine::TextureCache::shared().clear();
        engine::TextureCache::shared().useCanvas(canvas.get());
        engine::TextureCache::shared().setContentScale(2);
        // These are EXPECT checks because the ASSERT macros return from their function and do not
        // compile in a constructor.
        EXPECT_TRUE(loadInterfaceTexts());
        EXPECT_TRUE(loadGameTables());
        // Only the atlases directly in res are loaded, since directory_iterator does not go into
        // subfolders, and it promises no order.
        for (const auto& entry : std::filesystem::directory_iterator(engine::packRoot() / "res"))
            if (entry.path().extension() == ".plist")
                engine::SpriteFrames::shared().addAtlas(entry.path().filename().string());
        scene = engine::Scene::create();
        director.runWithScene(scene);
        UIManager& ui = *UIManager::Instance();
        // The hooks are emptied before boardScene is set and the confirmations are added; emptying
        // them later would throw both away.
        ui.hooks() = {};
        ui.hooks().boardScene = [this] { return scene.get(); };
        addSystemPageConfirmations(ui.hooks());
        ui.setLayerKinds(gameLayerKinds());
        director.step(PageStage::kFrame);
    }
    // The boardScene hook captures this fixture, so the shared manager must let go of it before
    // the fixture's members are destroyed.
    ~WideStage() override {
        UIManager::Instance()->resetForLogin();
        UIManager::Instance()->hooks() = {};
        engine::Director::shared().reset();
    }

    // Opens the page, lets it settle, draws it, saves the picture and closes the page again. A
    // page that does not open fails the ASSERT, which returns from this method only, so the test
    // goes on to the next page. The after callback runs before the frames, so what it changes is
    // laid out in time for the picture.
    void shot(UITYPE kind, const std::string& name, const std::function<void(BaseUILayer&)>& after = {}) {
        UIManager& ui = *UIManager::Instance();
        ui.createUI(kind, scene.get());
        BaseUILayer* page = ui.getLayer(kind);
        ASSERT_NE(page, nullptr) << name;
        if (after)
            after(*page);
        for (int frame = 0; frame < 3; ++frame) {
            engine::Director::shared().step(PageStage::kFrame);
            ui.updateUIlayer(PageStage::kFrame);
        }
        engine::Director::shared().draw(*canvas);
        const auto folder = std::filesystem::path(TESTS_SOURCE_DIR).parent_path() / "build" / "shots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(canvas->savePng(folder / ("wide-" + name + ".png")));
        // The page is removed and a frame is run before returning, since the next shot may open
        // the same kind again, as the five player shots do.
        ui.removeUI(kind);
        engine::Director::shared().step(PageStage::kFrame);
    }

    std::unique_ptr<engine::Canvas> canvas = engine::Canvas::createSoftware(kWide);
    engine::Ref<engine::Scene> scene;
};

TEST_F(WideStage, EveryPageFitsAWideScreenOfTwiceThePixels) {
    EXPECT_EQ(engine::Director::shared().designSize(), (engine::Size{800, 450}));
    system_pages::rich();
    // The outer call takes the index and returns the callback for shot, which keeps its own copy:
    // tab(2) presses the button tagged kFirstTabTag + 2. The cast to a reference throws
    // std::bad_cast if the page is of another class.
    const auto tab = [](int index) {
        return [index](BaseUILayer& page) {
            dynamic_cast<SysPlayerLayer&>(page).touchSelectMenuButtonAction(kFirstTabTag + index);
        };
    };
    shot(UITYPE_SYS_PLAYER, "player");
    shot(UITYPE_SYS_PLAYER, "player-heroes", tab(1));
    shot(UITYPE_SYS_PLAYER, "player-items", tab(2));
    shot(UITYPE_SYS_PLAYER, "player-heromanager", tab(3));
    shot(UITYPE_SYS_PLAYER, "player-system", tab(4));
    shot(UITYPE_LEVY, "levy");
    shot(UITYPE_QUEUE, "formation");
    shot(UITYPE_WORLD, "world");
    shot(UITYPE_SYSTEM, "settings");
    shot(UITYPE_SERVER, "servers");
    shot(UITYPE_PVP, "pvp");
    shot(UITYPE_VIP_SHOP, "vipshop");
    shot(UITYPE_HERO_SKILL_PRO, "herodetail");
    shot(UITYPE_MISSION, "quests");
    shot(UITYPE_CARD_TEXT, "cardtext");
    shot(UITYPE_ZHAOCAI, "exchange");
    shot(UITYPE_GIFT_BAG, "gifts");
    shot(UITYPE_GONGGAO, "announcement", [](BaseUILayer& page) {
        dynamic_cast<UIGongGaoLayer&>(page).setGongGao("The gates open at dawn.");
    });
}

} // namespace
