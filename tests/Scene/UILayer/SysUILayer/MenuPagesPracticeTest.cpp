// The PvP ranking, the world map and the settings against the practice server, by taps.

#include "Scene/UILayer/SysUILayer/SystemPractice.h"
#include "support/OwnAddress.h"

#include "Config/MapInfoManager.h"
#include "Game/GameMain.h"
#include "Net/Senders/Mission.h"
#include "Scene/UILayer/SysUILayer/UIPVPLayer.h"
#include "Scene/UILayer/SysUILayer/UISystem.h"
#include "Scene/UILayer/SysUILayer/UIWorld.h"
#include "Widget/UIBuilders.h"
#include "engine/controls/Switch.h"
#include "engine/controls/TableView.h"
#include "support/Pixels.h"

using protocol::MsgId;

namespace {
/// A ground on which the grey of a locked map's name reads.
constexpr int kLightGround = 140;
} // namespace

TEST_F(SystemPractice, TheRankingOpensOnTheRivalsAnswerAndPagesWithinItsTwentyPages) {
    enterWithAll(ownAddress(), "duelist", {"set {} stage 9"});
    NetGetMyPvpInfo();
    // Only the player's own PvP information was asked for above; the ranking request has to follow
    // by itself. The number given to untilSent is a running total for that message, which is why
    // the next page below waits for 2.
    ASSERT_TRUE(untilSent(MsgId::GetRankingInfo, 1));
    auto* page = stage.ui().layer<UIPVPLayer>(UITYPE_PVP);
    ASSERT_NE(page, nullptr) << "the ranking's answer opens the page";
    ASSERT_NE(Player::Instance()->getPlayerPvpInfo(0), nullptr);
    EXPECT_TRUE(stage.shows(*page, Player::Instance()->getPlayerPvpInfo(0)->name));
    press(*page, "btntiaozhan.png");
    // The first challenge button belongs to the first rival, so the index kept for the challenge
    // page is 0.
    EXPECT_EQ(GameData::Instance()->pvpIndex, 0);
    EXPECT_NE(stage.ui().getLayer(UITYPE_FIGHT_PVP_TRIGGER), nullptr) << "a rival's challenge opens its page";
    EXPECT_NE(stage.ui().getLayer(UITYPE_PVP), nullptr) << "and the ranking stays below it";
    // The challenge page is taken away and a frame run before going on, so that the next presses
    // act on the ranking with nothing above it.
    stage.ui().removeUI(UITYPE_FIGHT_PVP_TRIGGER);
    stage.frames(1);
    press(*page, "btnrinking_down.png", 1);
    ASSERT_EQ(page->currentTab(), UIPVPLayer::PVP_RANKING);
    EXPECT_EQ(page->pageLabel()->getString(), "1/20");
    EXPECT_TRUE(stage.shows(*page, Player::Instance()->getPlayerRankingInfo(0)->name));
    stage.shot("pvp-ranking");

    // Counted right before the press, so that a request sent for a page 0 would show as a
    // difference.
    const size_t before = sentCount();
    press(*page, "jiaoseleft.png", 8);
    EXPECT_EQ(sentCount(), before) << "there is no page before the first";
    EXPECT_EQ(page->currentPage(), 1);
    press(*page, "jiaoseright.png");
    ASSERT_TRUE(untilSent(MsgId::GetRankingInfo, 2));
    EXPECT_EQ(page->pageLabel()->getString(), "2/20");
    // The second page begins at rank 16, so a page covers 15 ranks and the first one ends at 15.
    EXPECT_EQ(Player::Instance()->getPlayerRankingInfo(0)->ranking, 16);

    press(*page, "btnpvp_down.png", 1);
    EXPECT_EQ(page->currentTab(), UIPVPLayer::PVP_CHALLENGE) << "the challenge tab comes back";
    EXPECT_EQ(page->challengeTab()->position(), (engine::Point{0, 0}));
}

TEST_F(SystemPractice, TheWorldMapRefusesAMapNotOpenYetAndAsksForAnOpenOne) {
    enterWithAll(ownAddress(), "traveller", {"set {} stage 9"});
    // This writes the passed map into the server's state only. The client learns of it by asking
    // again, and the total of 2 below takes in a request made before this one.
    change([](practice::PlayerState& player, practice::Link&) { player.passedMaps.push_back({2}); });
    NetGetPassedMapInfo();
    ASSERT_TRUE(untilSent(MsgId::GetPassedMapInfo, 2));
    auto& page = dynamic_cast<UIWorld&>(open(UITYPE_WORLD));
    const MapInfoManager& maps = *MapInfoManager::Instance();
    // A row whose map needs another map passed first, and one with no such need or its need met.
    int closed = -1, open = -1;
    // Row numbers run one behind map indices: row 0 shows index 1, and index 0 has no row. The
    // bound row + 1 keeps the lookup inside the table.
    for (int row = 0; row + 1 < maps.getMapNum(); ++row) {
        const MapInfo* map = maps.FindMapInfoForIndex(row + 1);
        const bool reachable = Player::Instance()->checkMapIsPass(map->requiredMap);
        if (!reachable && closed < 0)
            closed = row;
        // The current map is left out, since choosing it would be no change of map. The test on
        // open keeps the first match.
        if (reachable && map->id != GameData::Instance()->mapId && open < 0)
            open = row;
    }
    ASSERT_GE(closed, 0);
    ASSERT_GE(open, 0);

    // The locked map's grey name stands on a light ground, not on its greyed picture's dark plate.
    page.list()->setOffsetForCell(closed, ExtTableView::kHorizontal);
    // The list makes cells for the columns in view, so it needs frames after the scroll before the
    // cell can be fetched.
    stage.frames(2);
    engine::TableViewCell* cell = page.list()->cellAtIndex(closed);
    ASSERT_NE(cell, nullptr);
    const auto names = PageStage::all<VoLabelTTF>(*cell);
    ASSERT_FALSE(names.empty());
    const VoLabelTTF& name = *names.front();
    EXPECT_EQ(name.color(), (engine::Color{55, 55, 55}));
    // The scene has to be drawn onto the canvas before its pixels are read below.
    engine::Director::shared().draw(*stage.canvas);
    stage.shot("world-locked");
    const Pixels drawn(*stage.canvas);
    // Label corners are in world units while the canvas is read in pixels, so both corners are
    // multiplied by this scale.
    const float scale = stage.canvas->pixelScale();
    const engine::Point low = name.toWorldSpace({0, 0});
    const engine::Point high = name.toWorldSpace({name.contentSize().width, name.contentSize().height});
    int light = 0, all = 0;
    for (int y = static_cast<int>(low.y * scale); y < static_cast<int>(high.y * scale); ++y)
        for (int x = static_cast<int>(low.x * scale); x < static_cast<int>(high.x * scale); ++x, ++all) {
            const engine::Color colour = drawn.at(x, y);
            // A pixel is light when its three channels average above 140. The letters, at 55 each,
            // count as dark, so even on a light ground not every pixel passes.
            light += (colour.r + colour.g + colour.b) / 3 > kLightGround;
        }
    ASSERT_GT(all, 0);
    // More than half must be light: 60 of 100 gives 120 > 100 and passes, 50 of 100 does not.
    EXPECT_GT(light * 2, all) << light << " of " << all << " pixels behind the name are light";

    page.selectRow(closed);
    // Taken again just before the press, so the refusal is judged against requests sent from here
    // on.
    size_t before = sentCount();
    press(page, "btnok.png");
    expectRefused(before, uiText("changemap"));
    page.selectRow(open);
    stage.frames(1);
    EXPECT_EQ(page.descriptionLabel()->getString(), maps.FindMapInfoForIndex(open + 1)->text);
    // Kept now because the change replaces the current map id; the old id should turn up
    // afterwards as the previous one.
    const int32_t from = GameData::Instance()->mapId;
    press(page, "btnok.png");
    ASSERT_TRUE(untilSent(MsgId::ChangeMap, 1));
    // The server's yes to the change the page asked for leads to the new map's request.
    EXPECT_TRUE(stage.until([&] { return GameData::Instance()->previousMapId == from; }));
    // The flag marks a change the page asked for and must be down again once the answer has been
    // dealt with.
    EXPECT_FALSE(GameData::Instance()->changeMapAsked);
}

TEST_F(SystemPractice, TheSettingsSwitchesStoreTheirOwnSettingAndTheServerListIsAskedFor) {
    enterWithAll(ownAddress(), "listener");
    GameData::Instance()->serverList = {{1, "Jade Fern", 1}};
    GameData::Instance()->serverNum = 1;
    GameData::Instance()->serverId = 1;
    GameMain& game = *GameMain::Instance();
    // Both settings start on, so that a switch touching the wrong one shows up as an unexpected
    // off.
    game.setBackMusic(true);
    game.setEffect(true);
    auto& page = dynamic_cast<UISystem&>(open(UITYPE_SYSTEM));
    EXPECT_EQ(page.serverNameLabel()->getString(), "Jade Fern");
    // Each switch turns its own setting off and on again, and no other.
    struct Row {
        const char* name;
        engine::Switch* control;
        std::function<bool()> stored;
    };
    // Each row pairs a switch with a reader of its stored setting. The readers refer to the local
    // game reference and are used only within this test.
    const Row rows[] = {{"music", page.musicSwitch(), [&] { return game.getBackMusic(); }},
                        {"effect", page.effectSwitch(), [&] { return game.getEffect(); }}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.control, nullptr);
        EXPECT_TRUE(row.control->isOn());
        // Off comes first and on last, which leaves the setting on for the checks made while the
        // next row is tried.
        for (const bool on : {false, true}) {
            ASSERT_TRUE(stage.tap(row.control));
            // The frames let the switch finish its movement before its state is read.
            stage.frames(10);
            EXPECT_EQ(row.control->isOn(), on);
            EXPECT_EQ(row.stored(), on);
            for (const Row& other : rows)
                EXPECT_TRUE(&other == &row || other.stored()) << other.name;
        }
    }
    // The list's answer opens the server page on the board, which this stage has not: the server keeps it.
    ASSERT_EQ(server->controls().command("swallow 0x4201"), "ok");
    press(page, "btnchangeserver.png");
    ASSERT_TRUE(untilSent(MsgId::GetServerList, 1));
}
