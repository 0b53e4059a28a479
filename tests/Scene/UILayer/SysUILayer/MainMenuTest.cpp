/*
 * Drives the system menu layer inside a HUD stage and checks its slide, the placing of its
 * buttons, the requests they send and its warning marks. Game data and server answers are mostly
 * put in first, then build opens the layer, and taps, direct calls and advanced frames act on it.
 * The helpers read the layer through the pointer that build stores, so a test has to build, and
 * assert the result, before using them.
 */
#include "Config/TechnologyInfoManager.h"
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "engine/render/Sprite.h"

#include <gmock/gmock.h>

using protocol::MsgId;
using testing::ElementsAre;

namespace {

class MainMenu : public HudStage {
protected:
    SysMenuLayer* build() {
        menu = open<SysMenuLayer>(UITYPE_SYS_MENU);
        return menu;
    }
    // True only if the toggle and all the menu buttons share the asked state. A mixture gives
    // false for both arguments, so allSwitched(false) is stronger than the negation of
    // allSwitched(true).
    bool allSwitched(bool on) const {
        for (int tag = 0; tag < SysMenuLayer::kMenuButtons; ++tag)
            if (menu->menuButton(static_cast<eMenuTag>(tag))->isEnabled() != on)
                return false;
        return menu->getMenuButton()->isEnabled() == on;
    }
    /// A formation of level `formationLevel` with one hero of `heroLevel` wearing one piece.
    void formation(uint8_t formationLevel, uint8_t heroLevel, uint8_t pieceLevel) {
        protocol::World2ClientGetQueueInfoResult queues;
        queues.selected = 1;
        // The three answers are tied by their ids: queue 1 is the selected one and names hero 7,
        // that hero's first equipment place holds guid 55, and the piece with guid 55 names hero 7
        // as its wearer.
        queues.queues.push_back({1, formationLevel, {7, 0, 0, 0, 0}});
        player().OnGetQueueInfo(queues);
        protocol::World2ClientGetHeroListResult heroes;
        heroes.result = protocol::ResultCode::Success;
        protocol::Msg_PlayerHeroInfo hero{.heroId = 7, .level = heroLevel};
        hero.equipment[0] = 55;
        heroes.heroes.push_back(hero);
        player().OnGetHeroListResult(heroes);
        protocol::World2ClientGetItemListResult pieces;
        pieces.result = protocol::ResultCode::Success;
        pieces.bag = static_cast<uint8_t>(protocol::ItemPacketType::Equipment);
        pieces.items.push_back({.guid = 55, .baseId = 3001, .heroId = 7, .count = 1, .level = pieceLevel});
        player().OnGetItemListResult(pieces);
    }
    static bool marked(engine::Button* button) {
        // Only direct children count, and a hidden sprite does not, so a mark may stay attached to
        // its button while switched off.
        for (const auto& child : button->children())
            if (child->isVisible() && dynamic_cast<engine::Sprite*>(child.get()))
                return true;
        return false;
    }

    SysMenuLayer* menu = nullptr;
};

TEST_F(MainMenu, TheToggleSlidesTheMenuGreyAndBringsItBackWhite) {
    ASSERT_TRUE(build());
    menu->setLayerEnable(true);
    EXPECT_FALSE(menu->menuButton(eMenuTag::Player)->isVisible());
    tap(*menu->getMenuButton());
    EXPECT_EQ(menu->slideState(), SysMenuLayer::SLIDE_MOVING);
    EXPECT_TRUE(allSwitched(false));
    // The toggle is itself disabled while the menu slides, so this second tap must not turn the
    // request back to closed.
    tap(*menu->getMenuButton());
    EXPECT_EQ(menu->requestedState(), SysMenuLayer::MENU_OPEN);
    frames(25);
    EXPECT_EQ(menu->slideState(), SysMenuLayer::SLIDE_OPEN);
    EXPECT_TRUE(allSwitched(true));
    EXPECT_TRUE(menu->menuButton(eMenuTag::Player)->isVisible());

    tap(*menu->getMenuButton());
    frames(25);
    EXPECT_EQ(menu->slideState(), SysMenuLayer::SLIDE_CLOSED);
    EXPECT_FALSE(menu->menuButton(eMenuTag::Player)->isVisible());
}

TEST_F(MainMenu, AnOpeningSlideTakesOverFromAClosingOne) {
    ASSERT_TRUE(build());
    menu->changeState(SysMenuLayer::MENU_OPEN);
    frames(25);
    const engine::Point open = menu->menuButton(eMenuTag::Player)->parent()->position();
    menu->changeState(SysMenuLayer::MENU_CLOSED);
    // Five frames, against the 25 given to a whole slide, leave the closing one under way when the
    // menu is asked to open again. A tap could not ask this, as the toggle is off during a slide.
    frames(5);
    menu->changeState(SysMenuLayer::MENU_OPEN);
    frames(25);
    EXPECT_EQ(menu->slideState(), SysMenuLayer::SLIDE_OPEN);
    EXPECT_TRUE(menu->menuButton(eMenuTag::Player)->isVisible());
    EXPECT_EQ(menu->menuButton(eMenuTag::Player)->parent()->position(), open);
}

TEST_F(MainMenu, ButtonsOfClosedEntriesStepAside) {
    data().menuStates.assign(kMenuTagCount, false);
    data().setMenuStateByTag(eMenuTag::Player, true);
    data().setMenuStateByTag(eMenuTag::Pvp, true);
    data().setMenuStateByTag(eMenuTag::Missions, true);
    ASSERT_TRUE(build());
    const float pvp = menu->menuButton(eMenuTag::Pvp)->position().x;
    // Closed entries leave no gap: Player stands one step of 92 beyond Pvp, while ArtOfWar is
    // parked.
    EXPECT_EQ(menu->menuButton(eMenuTag::Player)->position().x, pvp + 92);
    EXPECT_EQ(menu->menuButton(eMenuTag::ArtOfWar)->position(), menu::kParked);
    EXPECT_EQ(menu->menuButton(eMenuTag::Missions)->position().y, 840 - 82 - 2 * 92);

    data().setMenuStateByTag(eMenuTag::ArtOfWar, true);
    menu->resetUIOpen(eMenuTag::ArtOfWar, true);
    // The newly opened entry takes the place next to Pvp, pushing Player from 92 to 184 beyond it.
    EXPECT_EQ(menu->menuButton(eMenuTag::ArtOfWar)->position().x, pvp + 92);
    EXPECT_EQ(menu->menuButton(eMenuTag::Player)->position().x, pvp + 184);
}

TEST_F(MainMenu, ButtonsOpenTheirPagesAndThePvpButtonAsks) {
    ASSERT_TRUE(build());
    menu->touchUpAction(static_cast<int>(eMenuTag::Formation));
    EXPECT_EQ(data().queueOpenFrom, 1);
    menu->touchUpAction(static_cast<int>(eMenuTag::Pvp));
    menu->touchGongGaoAction();
    // ElementsAre wants exactly these ids in this order, so it also shows that opening the
    // formation page sent nothing.
    EXPECT_THAT(requestIds(), ElementsAre(MsgId::GetMyPvpInfo, MsgId::GetAnnounce));
}

TEST_F(MainMenu, TheAnnouncementButtonStaysOnWithTheDisplayOff) {
    ASSERT_TRUE(build());
    ui().setSysUILayerEnable(false);
    EXPECT_TRUE(allSwitched(false));
    // The tap goes to a point 45 past the toggle's top edge instead of calling the action, so the
    // touch has to find the announcement button while the others are off.
    tap(engine::Point{menu->toWorldSpace({8, menu->getMenuButton()->boundingBox().top() + 45})});
    EXPECT_THAT(requestIds(), ElementsAre(MsgId::GetAnnounce));
}

TEST_F(MainMenu, WarningMarksComeFromTheFormationItsHeroesAndTheMissions) {
    formation(10, 10, 10);
    ASSERT_TRUE(build());
    // No construction learnt: the technology counts as level 0, below the player's 10.
    EXPECT_TRUE(marked(menu->getJunzhengButton()));
    EXPECT_FALSE(marked(menu->getQianghuaButton()));
    EXPECT_FALSE(marked(menu->getMissionButton()));

    // Only the piece drops to 9, one below the player's 10, so this mark comes from equipment and
    // not from the hero or formation.
    formation(10, 10, 9);
    menu->updateShowWarning();
    EXPECT_TRUE(marked(menu->getQianghuaButton()));
}

} // namespace
