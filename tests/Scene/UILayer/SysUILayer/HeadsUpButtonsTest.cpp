/*
 * Tests the heads-up display's buttons with its six layers open together on one scene. Taps and
 * direct calls go in at the layers, temporary items come in as encoded server messages, and menu
 * flags are set in the game data; the tests then look at requests, positions, colours and enabled
 * states. Buttons that are not on offer are mostly moved far off the screen, so a position tells
 * whether one can be reached. Reading the requests empties them, as the dice test relies on.
 */
#include "Game/Player/UpdateType.h"
#include "Net/Protocol/Item.h"
#include "Net/Receivers/Item.h"
#include "Scene/Board/BoardHooks.h"
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/SysUILayer/HudHooks.h"
#include "Scene/UILayer/SysUILayer/HudLayer.h"
#include "Scene/UILayer/SysUILayer/SysActivity.h"
#include "Scene/UILayer/SysUILayer/SysCardLayer.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Scene/UILayer/SysUILayer/SysInfoLayer.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "Scene/UILayer/SysUILayer/SysRightUpInfo.h"

#include <gmock/gmock.h>

using protocol::MsgId;
using testing::ElementsAre;

namespace {

// Keeps a typed pointer to each of the six layers. A test that removes one must fetch it again
// before using its pointer.
class HeadsUp : public HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        for (UITYPE kind : {UITYPE_SYS_CARD, UITYPE_SYS_ACTIVITY, UITYPE_SYS_GO, UITYPE_SYS_MENU,
                            UITYPE_SYS_RIGHT_UP, UITYPE_SYS_INFO})
            ui().createUI(kind, scene.get());
        frames(1);
        go = ui().layer<SysGoLayer>(UITYPE_SYS_GO);
        cards = ui().layer<SysCardLayer>(UITYPE_SYS_CARD);
        activity = ui().layer<SysActivity>(UITYPE_SYS_ACTIVITY);
        corner = ui().layer<SysRightUpInfo>(UITYPE_SYS_RIGHT_UP);
        menu = ui().layer<SysMenuLayer>(UITYPE_SYS_MENU);
        status = ui().layer<SysInfoLayer>(UITYPE_SYS_INFO);
        // If a layer is missing or of another type, its pointer is null, and the failure here
        // keeps the test body from running.
        ASSERT_TRUE(go && cards && activity && corner && menu && status);
    }

    /// Every button that the display's switch greys.
    std::vector<engine::Button*> switchedButtons() const {
        // The platform button of the corner is left out on purpose of the check: it stays enabled
        // while these are grey.
        std::vector<engine::Button*> buttons{go->getButtonPoint(),
                                             cards->getBtnCard(),
                                             cards->getLevy(),
                                             activity->getTempButton(),
                                             menu->getMenuButton(),
                                             corner->button(SysRightUpInfo::TAG_SHOP),
                                             corner->button(SysRightUpInfo::TAG_FORTUNE)};
        // The menu's tags run from 0 to kMenuButtons - 1, so the number can be cast to a tag.
        for (int tag = 0; tag < SysMenuLayer::kMenuButtons; ++tag)
            buttons.push_back(menu->menuButton(static_cast<eMenuTag>(tag)));
        return buttons;
    }

    // Hands the receiver an encoded update, so the pack and the button change by the same path as
    // on a server push. For a Delete the position alone matters here, and the tests pass 0 as the
    // item.
    void pushTempItem(UpdateType kind, int16_t position, int32_t baseId) {
        protocol::World2ClientUpdateTempItemInfoResult push{
            static_cast<uint16_t>(kind), position, {baseId, 1, 0}};
        ProcessUpdateTempItemInfoResult(protocol::encode(push));
    }

    SysGoLayer* go = nullptr;
    SysCardLayer* cards = nullptr;
    SysActivity* activity = nullptr;
    SysRightUpInfo* corner = nullptr;
    SysMenuLayer* menu = nullptr;
    SysInfoLayer* status = nullptr;
};

TEST_F(HeadsUp, TheDiceRollsOnceAndGreysTheDisplayUntilItComesBack) {
    // Starts from a display that is switched on, whatever state the set-up left.
    ui().setSysUILayerEnable(true);
    tap(*go->getButtonPoint());
    frames(2);
    EXPECT_THAT(requestIds(), ElementsAre(MsgId::PlayerMove));
    for (engine::Button* button : switchedButtons()) {
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->color(), hud::kSwitchedOff);
    }
    engine::Button* platform = corner->button(SysRightUpInfo::TAG_PLATFORM);
    EXPECT_TRUE(platform->isEnabled());

    // With the blank layer gone, it cannot be what stops the second tap: the switched-off dice
    // button has to refuse it.
    ui().removeUI(UITYPE_CONNECT_BLANK);
    tap(*go->getButtonPoint());
    EXPECT_TRUE(requestIds().empty());

    // Switching the display on is what frees the dice again; removing the blank layer did not.
    ui().setSysUILayerEnable(true);
    for (engine::Button* button : switchedButtons())
        EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(platform->color(), engine::kWhite);
}

TEST_F(HeadsUp, CardBarButtonsFollowTheirMenuFlags) {
    data().setMenuStateByTag(eMenuTag::Levy, false);
    data().setMenuStateByTag(eMenuTag::Cards, false);
    // The flags are set first and the layer is made anew, so this checks the positions it takes on
    // creation. The old pointer must not be used after the removal.
    ui().removeUI(UITYPE_SYS_CARD);
    cards = open<SysCardLayer>(UITYPE_SYS_CARD);
    // The design screen is far smaller than 2000 units, so a button placed there can be neither
    // seen nor tapped.
    EXPECT_EQ(cards->getBtnCard()->position(), (engine::Point{2000, 2000}));
    EXPECT_EQ(cards->getLevy()->position(), (engine::Point{2000, 2000}));
    // Opening one tag moves that tag's button and leaves the levy button parked.
    cards->resetUIOpen(eMenuTag::Cards, true);
    EXPECT_EQ(cards->getBtnCard()->position(), (engine::Point{53, 60}));
    EXPECT_EQ(cards->getLevy()->position(), (engine::Point{2000, 2000}));
    // A tag without a button on this bar changes nothing.
    cards->resetUIOpen(eMenuTag::Unused, true);
    EXPECT_EQ(cards->getLevy()->position(), (engine::Point{2000, 2000}));
}

TEST_F(HeadsUp, AChangedMenuFlagReLaysTheDisplay) {
    BoardHooks hooks;
    // From here a changed flag reaches the open layers by itself, with no call to resetUIOpen() in
    // the test.
    connectHeadsUpDisplay(hooks);
    data().setMenuStateByTag(eMenuTag::Cards, false);
    data().setMenuStateByTag(eMenuTag::Formation, false);
    EXPECT_EQ(cards->getBtnCard()->position(), (engine::Point{2000, 2000}));
    // The menu parks its buttons at a place of its own, not at the card bar's 2000, 2000.
    EXPECT_EQ(menu->menuButton(eMenuTag::Formation)->position(), menu::kParked);
    data().setMenuStateByTag(eMenuTag::Cards, true);
    EXPECT_EQ(cards->getBtnCard()->position(), (engine::Point{53, 60}));
    // Takes the callback out again, so that later flag changes do not reach this test's layers.
    data().menuStateChanged = {};
}

TEST_F(HeadsUp, TheTemporaryItemButtonShowsWhileThePackHoldsItems) {
    EXPECT_EQ(activity->getTempButton()->position(), (engine::Point{-1000, 80}));
    constexpr int32_t kPaddedCoat = 3001; // an item the tables know: an unknown one refreshes nothing
    pushTempItem(UpdateType::Add, 0, kPaddedCoat);
    EXPECT_EQ(activity->getTempButton()->position(), (engine::Point{16, 320}));
    pushTempItem(UpdateType::Add, 1, kPaddedCoat);
    // A second item leaves the button where it is; it does not move on with the count.
    EXPECT_EQ(activity->getTempButton()->position(), (engine::Point{16, 320}));
    pushTempItem(UpdateType::Delete, 0, 0);
    // Both deletions name position 0, because the item that is left moves up once the first is
    // gone.
    pushTempItem(UpdateType::Delete, 0, 0);
    EXPECT_EQ(activity->getTempButton()->position(), (engine::Point{-1000, 80}));
}

TEST_F(HeadsUp, TheGiftButtonBobsFromHomeWhileAGiftWaits) {
    engine::Button* gift = corner->button(SysRightUpInfo::TAG_GIFT);
    // Read before a gift waits, since the bobbing changes the position afterwards.
    const engine::Point home = gift->position();
    EXPECT_FALSE(gift->isVisible());
    EXPECT_EQ(gift->runningActionCount(), 0);

    player().addPendingGift(7);
    // Adding the gift to the player does not touch the button in this test; this call brings it up
    // to date.
    corner->setGiftBagIsEnable();
    EXPECT_TRUE(gift->isVisible());
    EXPECT_TRUE(gift->isEnabled());
    frames(10);
    EXPECT_NE(gift->position(), home);
    corner->setGiftBagIsEnable();
    // A repeated call starts again from home with one action. Were a second added on top, or
    // started from the middle of a bob, the button would drift.
    EXPECT_EQ(gift->position(), home);
    EXPECT_EQ(gift->runningActionCount(), 1);
}

TEST_F(HeadsUp, ASecondPressOpensNothingNew) {
    tap(*cards->getBtnCard());
    frames(1);
    BaseUILayer* bag = ui().getLayer(UITYPE_CARD_BAG);
    ASSERT_NE(bag, nullptr);
    // Calls the action directly, so nothing lying over the button can be what prevents a second
    // bag.
    cards->touchCardAction();
    EXPECT_EQ(ui().getLayer(UITYPE_CARD_BAG), bag);
    // The manager hands out one layer for a kind, so a duplicate would not show there; the scene's
    // children are counted instead.
    EXPECT_EQ(std::ranges::count_if(scene->children(),
                                    [](const auto& child) {
                                        // The scene may hold other nodes too. The dynamic cast
                                        // comes first, so kind() is asked of UI layers alone.
                                        return dynamic_cast<BaseUILayer*>(child.get()) &&
                                               static_cast<BaseUILayer*>(child.get())->kind() ==
                                                   UITYPE_CARD_BAG;
                                    }),
              1);
}

} // namespace
