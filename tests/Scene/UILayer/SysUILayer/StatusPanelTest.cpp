/*
 * Drives the status panel on a headless HUD stage and reads back what its labels show. Each test
 * first writes the player's state, then builds the panel, changes the state and calls an update or
 * a touch action by hand. Time passes only through frames(), forty to the second, so animations
 * and the clock need enough frames before their result is checked. Numbers are found by collecting
 * the atlas labels of the panel's node tree.
 */
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

#include <gmock/gmock.h>

namespace {

class StatusPanel : public HudStage {
protected:
    SysInfoLayer* build() {
        panel = open<SysInfoLayer>(UITYPE_SYS_INFO);
        frames(40);
        return panel;
    }
    /// The atlas labels under the panel, in tree order.
    static void atlasTexts(const engine::Node& root, std::vector<std::string>& texts) {
        // Visibility is tested on the label itself; the walk still goes on below a hidden node.
        if (const auto* label = dynamic_cast<const engine::AtlasLabel*>(&root); label && root.isVisible())
            texts.push_back(label->string());
        for (const auto& child : root.children())
            atlasTexts(*child, texts);
    }
    std::vector<std::string> numbers() const {
        std::vector<std::string> texts;
        atlasTexts(*panel, texts);
        return texts;
    }
    bool shows(std::string_view text) const { return std::ranges::count(numbers(), text) > 0; }
    void opponents(std::vector<uint8_t> camps) {
        std::vector<protocol::Msg_MapNpcInfo> list;
        // Gold is a hundred times the camp, so a number on screen tells which opponent is listed:
        // camp 2 shows as 200.
        for (uint8_t camp : camps)
            list.push_back({.camp = camp, .gold = 100 * camp, .npcKind = 1});
        player().SetNpcInfoVec(list);
    }

    SysInfoLayer* panel = nullptr;
};

TEST_F(StatusPanel, AChangePopsUpWithItsSignAndEndsOnTheNewNumber) {
    setUserInfo(UserInfoType::MovePoints, 5);
    ASSERT_TRUE(build());
    setUserInfo(UserInfoType::MovePoints, 12);
    // The change waits in its slot until updateInfo() pops it up; the slot is back at 0 once the
    // animation is over, so it is not shown twice.
    panelChange(data(), PanelSlot::MovePoints) = 7;
    panel->updateInfo(SysInfoLayer::COUNTER_MOVE);
    frames(2);
    EXPECT_TRUE(shows(":7"));
    frames(40);
    EXPECT_FALSE(shows(":7"));
    EXPECT_TRUE(shows("12"));
    EXPECT_EQ(panelChange(data(), PanelSlot::MovePoints), 0);

    setMoney(70);
    panelChange(data(), PanelSlot::Money) = -30;
    panel->updateInfo(SysInfoLayer::COUNTER_MONEY);
    frames(2);
    EXPECT_TRUE(shows(";30"));

    setGold(1234);
    panel->updateInfo(SysInfoLayer::COUNTER_GOLD);
    EXPECT_TRUE(shows("1234"));
}

TEST_F(StatusPanel, BuyingMovePointsAsksOnlyWhenThereIsRoomAndMoney) {
    setUserInfo(UserInfoType::MovePointPrice, 50);
    // 200 is the full bar, so there is no room to buy, whatever the money.
    setUserInfo(UserInfoType::MovePoints, 200);
    ASSERT_TRUE(build());
    panel->touchAddAction();
    EXPECT_EQ(ui().msgBoxType(), MSGBOX_HOVER_TEXT);

    setUserInfo(UserInfoType::MovePoints, 199);
    // One short of the price of 50; the next step has exactly 50, which is enough.
    setMoney(49);
    panel->touchAddAction();
    EXPECT_EQ(ui().msgBoxType(), MSGBOX_NO_MONEY);
    setMoney(50);
    panel->touchAddAction();
    EXPECT_EQ(ui().msgBoxType(), MSGBOX_CONFIRM_BUY_MOBILE);
    // Asking for confirmation must not send the purchase yet.
    EXPECT_TRUE(requestIds().empty());
}

TEST_F(StatusPanel, TheCoolDownClockRunsDownToZeroAndStays) {
    setUserInfo(UserInfoType::RestoreSeconds, 3725);
    ASSERT_TRUE(build());
    const auto texts = textsUnder(*panel);
    // build() has already run 40 frames, one second, so 3725 has become 3724, or 62:04.
    EXPECT_THAT(texts, testing::Contains("62:04"));
    frames(3725 * 40);
    EXPECT_THAT(textsUnder(*panel), testing::Contains("00:00"));
    // The counter itself goes on below zero while the text stays at 00:00.
    EXPECT_LT(panel->coolDownSeconds(), 0);
}

TEST_F(StatusPanel, TheOpponentListFollowsTheOpponentsThatRemain) {
    opponents({});
    ASSERT_TRUE(build());
    // An empty list is parked at this point, far off the screen, and not removed.
    EXPECT_EQ(panel->opponentList()->parent()->position(), (engine::Point{2000, 2000}));
    // The board places the opponents of the map after the panel was built.
    opponents({2});
    panel->updateNpcInfo();
    EXPECT_NE(panel->opponentList()->parent()->position(), (engine::Point{2000, 2000}));
    EXPECT_TRUE(shows("200"));
    ui().removeUI(UITYPE_SYS_INFO);

    opponents({2, 3});
    ASSERT_TRUE(build());
    // Two opponents make 220; the one that remains further down makes 165, so a row accounts for
    // 55.
    EXPECT_EQ(panel->opponentList()->contentSize().height, 220);
    panel->updateNpcInfo();
    EXPECT_TRUE(shows("300"));
    panel->touchDownAction();
    frames(30);
    ASSERT_EQ(panel->npcInfoState(), SysInfoLayer::NPC_SHOWN);
    // Re-laid for the one that remains, the list stands hidden again, and its tab brings it back.
    opponents({3});
    panel->RemoveNpc(2);
    EXPECT_EQ(panel->opponentList()->contentSize().height, 165);
    EXPECT_EQ(panel->npcInfoState(), SysInfoLayer::NPC_HIDDEN);
    panel->updateNpcInfo();
    EXPECT_TRUE(shows("300"));
    EXPECT_FALSE(shows("200"));

    panel->touchDownAction();
    EXPECT_EQ(panel->npcInfoState(), SysInfoLayer::NPC_SLIDING);
    // A second touch during the slide must not turn it back: the list still ends up shown.
    panel->touchDownAction();
    frames(30);
    EXPECT_EQ(panel->npcInfoState(), SysInfoLayer::NPC_SHOWN);
    EXPECT_EQ(panel->opponentList()->position().y, 5 - 52);

    opponents({});
    panel->RemoveNpc(3);
    EXPECT_EQ(panel->opponentList()->parent()->position(), (engine::Point{2000, 2000}));
}

} // namespace
