// On any screen shape the pages' titles, flourishes and tab rows keep below the screen's top edge: a
// 16:9 window shows the centred 800 x 480 page from 15 to 465, and what a page sets higher is cut. Under
// a tab row, a list's up arrow keeps off the tabs.

#include "Scene/UILayer/PageStage.h"
#include "Scene/UILayer/SysUILayer/SystemPlayers.h"

#include "Scene/UILayer/OtherLayer/MissionLayer.h"
#include "Widget/UIBuilders.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

/// Four pixels: two and a half design units on a 1280 x 720 window.
constexpr size_t kTopRows = 4;
constexpr size_t kChannels = 4;

/// Over the page's plain backdrop the top rows are of one colour unless a picture reaches them.
bool reachesTheTop(PageStage& stage, UITYPE kind) {
    stage.ui().createUI(kind, stage.scene.get());
    if (!stage.ui().getLayer(kind))
        return true;
    stage.frames(3);
    engine::Director::shared().draw(*stage.canvas);
    const std::vector<uint8_t> rgba = stage.canvas->readPixels();
    stage.ui().removeUI(kind);
    stage.frames(1);
    const auto width = static_cast<size_t>(stage.pixels.width);
    for (size_t at = 0; at < width * kTopRows * kChannels; at += kChannels)
        for (size_t channel = 0; channel < 3; ++channel)
            if (rgba[at + channel] != rgba[channel])
                return true;
    return false;
}

} // namespace

TEST(TopEdge, NoPageTitleOrTabRowReachesTheScreensTop) {
    PageStage stage;
    system_pages::rich();
    for (const auto& [kind, name] : std::vector<std::pair<UITYPE, std::string>>{
             {UITYPE_BLACKSMITH, "smithy"},
             {UITYPE_PLAYGROUND, "drill ground"},
             {UITYPE_TAVERN, "tavern"},
             {UITYPE_BINGSHU_UP, "hall"},
             {UITYPE_MISSION, "quests"},
             {UITYPE_SYS_PLAYER, "player"},
             {UITYPE_VIP_SHOP, "shop"},
         })
        EXPECT_FALSE(reachesTheTop(stage, kind)) << name;
}

TEST(TopEdge, TheQuestListsUpArrowStandsUnderItsTabs) {
    PageStage stage;
    system_pages::rich();
    stage.ui().createUI(UITYPE_MISSION, stage.scene.get());
    auto* page = stage.ui().layer<MissionLayer>(UITYPE_MISSION);
    ASSERT_NE(page, nullptr);
    float arrowTop = 0;
    for (const auto& child : page->children())
        if (const auto* arrow = dynamic_cast<const engine::Sprite*>(child.get());
            arrow && arrow->showsFrame("arrowup.png") && !arrow->flipY())
            arrowTop = std::max(arrowTop, arrow->boundingBox().top());
    ASSERT_GT(arrowTop, 0);
    for (int tab = 0; tab < page->tabs().size(); ++tab)
        EXPECT_LE(arrowTop, page->tabs().button(tab)->boundingBox().bottom()) << tab;
}
