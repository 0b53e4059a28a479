// The battle and its pages on a wide screen of twice the pixels: the design screen is as wide as ever
// and less high. With BANNERS_SHOTS set, each is also saved for a person to look at.

#include "Fight/BattleStage.h"
#include "Fight/FightEnd.h"
#include "Fight/PlayerState.h"
#include "engine/render/Sprite.h"

namespace {

constexpr engine::Size kWide{1280, 720};

// Sets up the player, the battle records and three heroes before a test opens anything, because
// the pages are opened without a server to fill them.
class WideBattle : public BattleStage {
protected:
    WideBattle() : BattleStage(kWide, 2) {
        fight_test::givePlayer({});
        fight_test::giveBattleRecords({});
        fightLinks().queueHeroId = [] { return fight_test::kHeroes[1]; };
        protocol::World2ClientGetHeroListResult heroes;
        for (int id : {fight_test::kHeroes[0], fight_test::kHeroes[1], fight_test::kHeroes[2]})
            heroes.heroes.push_back({.heroId = id, .level = 12, .health = 100, .soldiers = 300});
        Player::Instance()->OnGetHeroListResult(heroes);
    }

    /// Every fighter of the fight stands on the screen, its bars and name included.
    static void expectCardsOnScreen() {
        const engine::Size screen = engine::Director::shared().designSize();
        // The loop expects five fighters a side and dereferences their figures and bars unchecked,
        // so call it only with a fight such as fiveAgainstFive open.
        for (int index = 0; index < 5; ++index)
            for (bool left : {true, false}) {
                engine::Node* card =
                    left ? fight()->getleftHeroIconWithid(index) : fight()->getrightHeroIconWithid(index);
                const engine::Node& figure = *card->childByTag(FightLayer::kFigureTag);
                const engine::Sprite& bar = *fight()->hpFill(left, index);
                // The figure's box is in the card's coordinates and the bar's position in those of
                // its own parent, so each is converted through a different node before it is
                // compared with the screen.
                const engine::Point feet = card->toWorldSpace(figure.boundingBox().origin);
                const engine::Point top = bar.parent()->toWorldSpace(bar.position());
                EXPECT_GE(feet.x, 0) << index;
                EXPECT_GE(feet.y, 0) << index;
                EXPECT_LE(top.x + bar.contentSize().width, screen.width) << index;
                EXPECT_LE(top.y, screen.height) << index;
            }
    }
    // Opens one page over the scene, draws it after three frames and removes it, with one more
    // frame before the next page. A failed ASSERT leaves just this helper, so the test goes on to
    // its next page.
    void page(UITYPE kind, const std::string& name) {
        ui().createUI(kind, scene.get());
        ASSERT_NE(ui().getLayer(kind), nullptr) << name;
        frames(3);
        draw(name);
        ui().removeUI(kind);
        frames(1);
    }
};

TEST_F(WideBattle, TheFightAndItsPagesFitTheScreen) {
    // The width stays 800 and the height follows the shape of the screen: 800 x 720 / 1280 = 450.
    EXPECT_EQ(engine::Director::shared().designSize(), (engine::Size{800, 450}));
    openFight(fight_test::fiveAgainstFive());
    ASSERT_NE(fight(), nullptr);
    expectCardsOnScreen();
    draw("wide-fight-start");
    // Waits for a caption, so that the next picture has one in it.
    ASSERT_TRUE(runUntil([] { return fight()->captionCount() > 0; }, 120));
    frames(20);
    draw("wide-fight-skill");
    seconds(4);
    draw("wide-fight-later");
    // Cuts the fight short; the result page has to open by itself soon after, without a call to
    // createUI.
    fight()->touchOverAction();
    ASSERT_TRUE(runUntil([] { return ui().getLayer(UITYPE_FIGHT_END) != nullptr; }, 1));
    frames(3);
    draw("wide-result-victory");
    ui().removeUI(UITYPE_FIGHT_END);
    frames(1);

    protocol::Msg_FightReportInfo defeat = fight_test::fiveAgainstFive();
    // The same fight with another result is stored before the page is created, so one report
    // serves both result pictures.
    defeat.Result = 3;
    GameData::Instance()->OnGetFightInfo(defeat);
    page(UITYPE_FIGHT_END, "wide-result-defeat");
    page(UITYPE_FIGHT_BATTLE, "wide-list");
    GameData::Instance()->battlePointId = 1003;
    page(UITYPE_FIGHT_PVE_TRIGGER, "wide-launch");
    protocol::World2ClientGetMyPvpInfoResult rivals;
    rivals.rivals.push_back({.ranking = 57, .name = "Cao Ren", .figure = 4, .level = 33, .pvpRenown = 1200});
    Player::Instance()->OnGetPvpInfo(rivals);
    // The list holds a single rival, so 0 is the one index that fits it.
    GameData::Instance()->pvpIndex = 0;
    page(UITYPE_FIGHT_PVP_TRIGGER, "wide-challenge");
    page(UITYPE_FIGHT_PLAYER_HERO, "wide-picker");
}

} // namespace
