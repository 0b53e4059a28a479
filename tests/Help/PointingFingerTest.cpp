// The pointing finger over the game's own pages: its copy covers the live button with the live button's
// picture, only the copy's press moves the tutorial on, and the live button never hears of it.

#include "Help/HelpStage.h"

#include "Help/ButtonTipKinds.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "engine/render/Sprite.h"

#include <cstdlib>

namespace {

// Fills the shared game data and the player's hero list before a test opens a page, since pages
// such as the fight and the hero picker show what is already there. HelpStage::SetUp runs first
// because it prepares the stage that the rest writes to.
class PointingFinger : public HelpStage {
protected:
    void SetUp() override {
        HelpStage::SetUp();
        data().battlePointId = GameData::kFirstBattlePoint;
        data().readNewPlayerHelpFight();
        data().fightReport.Set(data().helpFightReport2);
        // Hero 7 in service, for the hero picker.
        protocol::World2ClientGetHeroListResult heroes;
        heroes.result = protocol::ResultCode::Success;
        heroes.heroes.push_back({.heroId = 7, .level = 1});
        player().OnGetHeroListResult(heroes);
    }
    // The kind is written to the game data before the layer is made, because createUI receives
    // only the layer's type and the scene. One frame then runs before a test looks at the finger.
    void point(eButtonTipType kind) {
        data().buttonTipType = kind;
        ui().createUI(UITYPE_BUTTON_TIP, scene.get());
        frames(1);
    }
    // Gives the name of the button's background frame, or an empty string when the node is not a
    // button or has no background or frame. Comparing names lets a test tell pictures apart
    // without reading pixels.
    static std::string pictureOf(const engine::Node& button) {
        const auto* live = dynamic_cast<const engine::Button*>(&button);
        return live && live->background() && live->background()->frame() ? live->background()->frame()->name
                                                                         : std::string();
    }
    /// Saves the screen when HELP_SHOT_DIR names a folder.
    void look(const std::string& name) {
        if (const char* folder = std::getenv("HELP_SHOT_DIR")) {
            engine::Director::shared().draw(*canvas);
            canvas->savePng(std::filesystem::path(folder) / (name + ".png"));
        }
    }
};

} // namespace

TEST_F(PointingFinger, TheCopyCoversTheLiveButtonWithItsPicture) {
    struct Case {
        eButtonTipType kind;
        UITYPE page;
    };
    const std::vector<Case> cases{
        {TIP_DICE, UITYPE_SYS_GO},
        {TIP_MENU, UITYPE_SYS_MENU},
        {TIP_MENU_PLAYER, UITYPE_SYS_MENU},
        {TIP_ART_OF_WAR, UITYPE_SYS_MENU},
        {TIP_PLAYER, UITYPE_SYS_MENU},
        {TIP_STRENGTHEN_ENTRY, UITYPE_SYS_MENU},
        {TIP_MISSIONS, UITYPE_SYS_MENU},
        {TIP_LEVY, UITYPE_SYS_CARD},
        {TIP_CARDS, UITYPE_SYS_CARD},
        {TIP_USE_CARD, UITYPE_CARD_BAG},
        {TIP_DICE_THREE, UITYPE_CARD_SELECT_DICE},
        {TIP_FIGHT, UITYPE_FIGHT_PVE_TRIGGER},
        {TIP_FORMATION, UITYPE_FIGHT_PVE_TRIGGER},
        {TIP_FIGHT_END, UITYPE_FIGHT},
        {TIP_FIGHT_OK, UITYPE_FIGHT_END},
        {TIP_TAKE_FIELD, UITYPE_FIGHT_PLAYER_HERO},
    };
    // The drawer is opened once for the whole loop, as several kinds point at its entries. The 25
    // frames give it time to slide open, so that the positions compared below have settled.
    ui().createUI(UITYPE_SYS_MENU, scene.get());
    frames(1);
    ui().layer<SysMenuLayer>(UITYPE_SYS_MENU)->changeState(SysMenuLayer::MENU_OPEN);
    frames(25);
    for (const Case& c : cases) {
        ui().createUI(c.page, scene.get());
        frames(1);
        // The page has to be open before the finger is put up, or there would be no live button
        // for it to find.
        ASSERT_TRUE(isOpen(c.page)) << c.kind;
        point(c.kind);
        ASSERT_NE(tip(), nullptr);
        ASSERT_TRUE(tip()->foundTarget()) << c.kind;
        const engine::Node* live = liveTipButton(c.kind);
        ASSERT_NE(live, nullptr);
        // Some kinds stand a set height off their button. With a live button at (100, 50) and a
        // raise of 10, the copy is expected at (100, 60); a raise of 0 puts it exactly over the
        // button.
        const engine::Point raise{0, tipKind(c.kind)->raise};
        const engine::Point copyAt = screenPoint(*tip()->replica());
        EXPECT_NEAR(copyAt.x, screenPoint(*live).x + raise.x, 0.01f) << c.kind;
        EXPECT_NEAR(copyAt.y, screenPoint(*live).y + raise.y, 0.01f) << c.kind;
        EXPECT_EQ(pictureOf(*tip()->replica()), pictureOf(*live)) << c.kind;
        frames(20); // the sparks' first lap
        look("finger-" + std::to_string(c.kind));
        ui().removeUI(UITYPE_BUTTON_TIP);
        // The drawer stays for the later cases that point into it; other pages go, so that they do
        // not lie over the next one.
        if (c.page != UITYPE_SYS_MENU)
            ui().removeUI(c.page);
        frames(1);
    }
}

TEST_F(PointingFinger, OnlyAPressOfTheCopyMovesOnAndTheLiveButtonHearsNothing) {
    ui().createUI(UITYPE_SYS_GO, scene.get());
    frames(1);
    // The counter names the step that runs next, so 18 is its value while the finger of step 17
    // waits for a press.
    machine().setNowHelpType(18); // step 17 pointed at the dice
    point(TIP_DICE);
    engine::Button& copy = *tip()->replica();
    // The point is worked out while the copy exists. The press closes the finger, after which the
    // reference to the copy must not be used, but this value still can be.
    const engine::Point on = copy.toWorldSpace(copy.contentSize().center());

    // Beside the copy, on the dice layer and far away: swallowed.
    for (engine::Point beside :
         {on + engine::Point{copy.contentSize().width, 0}, engine::Point{400, 240}, engine::Point{10, 470}})
        tap(beside);
    // A touch that starts on the copy and ends away from it.
    engine::TouchDispatcher& touches = engine::Director::shared().touches();
    // The three calls share the number 5 and so form one touch. It goes down on the copy and lifts
    // at (400, 240), which must not count as a press.
    touches.began({5, on, on, on});
    touches.moved({5, {400, 240}, on, on});
    touches.ended({5, {400, 240}, on, on});
    frames(2);
    EXPECT_NE(tip(), nullptr);
    EXPECT_EQ(counter(), 18);

    tap(on);
    frames(2);
    EXPECT_EQ(tip(), nullptr);
    // Only a lower bound is checked, because a step may run straight on into later ones.
    EXPECT_GE(counter(), 19) << "step 18 ran";
    for (const Request& request : requests())
        EXPECT_NE(request.id, protocol::MsgId::PlayerMove) << "the live dice button was not pressed";
}

TEST_F(PointingFinger, WithoutItsPageTheCopyStandsInTheMiddleAndStillMovesOn) {
    // No page is opened here, so the equip finger has no live button to find. The press must still
    // run step 119 and leave the counter at 120, or the tutorial would be stuck.
    machine().setNowHelpType(119);
    point(TIP_EQUIP);
    ASSERT_NE(tip(), nullptr);
    EXPECT_FALSE(tip()->foundTarget());
    EXPECT_EQ(screenPoint(*tip()->replica()), (engine::Point{400, 240}));
    EXPECT_EQ(pictureOf(*tip()->replica()), "btnequit.png");
    // At the copy's corner, swinging to the left.
    EXPECT_EQ(tip()->finger()->position().y, 0);
    // The finger's place depends on how far its swing has gone, so a range is checked: from kSwing
    // units left of the corner up to the corner itself.
    EXPECT_LE(tip()->finger()->position().x, 0);
    EXPECT_GE(tip()->finger()->position().x, -ButtonTip::kSwing);
    tap(screenPoint(*tip()->replica()));
    frames(1);
    EXPECT_EQ(tip(), nullptr);
    EXPECT_EQ(counter(), 120);
}

TEST_F(PointingFinger, TheClosePointStandsWhereAPagesCloseButtonDoes) {
    // No page is open here either, yet a target counts as found: this kind has a fixed place, 48
    // units in from the right edge of an 800 unit wide page.
    point(TIP_CLOSE);
    ASSERT_TRUE(tip()->foundTarget());
    EXPECT_EQ(screenPoint(*tip()->replica()), (engine::Point{752, 426}));
    EXPECT_EQ(pictureOf(*tip()->replica()), "btnclose.png");
}
