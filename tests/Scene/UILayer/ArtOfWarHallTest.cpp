// The art-of-war hall by taps against the practice server: a formation and the city works are raised, a
// formation that is not open yet says so, and a hero is trained for hero points and for money.

#include "Scene/UILayer/PagePractice.h"
#include "support/OwnAddress.h"

#include "Scene/UILayer/MapUILayer/BingShuUPLayer.h"
#include "Widget/MessageBoxLayer.h"

#include <fmt/format.h>

using protocol::MsgId;

// Opens the hall on the practice stage and reads levels from Player rather than from the page. The
// tests follow one order: tap, wait until the request is sent, wait until Player holds the answer,
// let some frames run, and only then check what the page shows. Checking sooner could still find
// the old page.
class ArtOfWarHall : public PagePractice {
protected:
    BingShuUPLayer* open() {
        stage.ui().createUI(UITYPE_BINGSHU_UP, stage.scene.get());
        stage.frames(1);
        return stage.ui().layer<BingShuUPLayer>(UITYPE_BINGSHU_UP);
    }
    // A tile is found by its tag, the first tile's tag plus the index, among the buttons shown on
    // the screen. The result is false when there is none or the tap fails, so callers have to
    // assert it.
    bool tapTile(BingShuUPLayer& hall, int index) {
        const auto tiles = stage.all<engine::Button>(hall, [index](engine::Button& each) {
            return each.tag() == BingShuUPLayer::kFirstTileTag + index && each.isShownOnScreen();
        });
        return !tiles.empty() && stage.tap(tiles.front());
    }
    // A technology without a record counts as level 0, so a test can wait for level 1 before the
    // first record has arrived.
    static int technologyLevel(uint8_t id) {
        const auto* record = Player::Instance()->getTechnologyInfo(id);
        return record ? record->level : 0;
    }
    // Needs a player who has hero 7, because the entry found is used directly.
    static int heroLevel() { return Player::Instance()->getPlayerHeroList()->FindHeroInfo(7)->level; }
};

TEST_F(ArtOfWarHall, FormationsAndTheCityWorksRiseAndAClosedFormationSaysWhenItOpens) {
    // Level 5 is below the 8 that formation 2 asks for, which keeps that formation closed for the
    // second half of the test.
    enter(ownAddress(), "ola", {"set {} level 5", "set {} gold 20000"});
    BingShuUPLayer* hall = open();
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->levelUpState(), BingShuUPLayer::LevelUp::Ready);
    ASSERT_TRUE(stage.tap(hall->getUpButton(BingShuUPLayer::kFormationLevelUpTag)));
    // The number counts this message over the whole test: raising the formation is the first, and
    // the city works, which send the same message, are the second.
    ASSERT_TRUE(untilSent(MsgId::LearnTechnology, 1));
    ASSERT_TRUE(stage.until([] { return technologyLevel(1) == 1; }));
    stage.frames(2);
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("levelUpSuccess")));
    stage.shot("art-of-war-hall-raised");

    // Arrowhead opens at level 8: its details say so and the button sends nothing.
    ASSERT_TRUE(tapTile(*hall, 2));
    EXPECT_EQ(hall->shownFormation(), 2);
    EXPECT_EQ(hall->highlightedFormation(), 0) << "a closed formation takes no highlight";
    EXPECT_EQ(hall->levelUpState(), BingShuUPLayer::LevelUp::NotOpen);
    EXPECT_TRUE(stage.shows(*hall, textOf("zhenfakaiqi", 8)));
    // The count is taken before the tap and compared four frames after it, so a request that
    // leaves a little later would still be noticed.
    const size_t before = sentCount();
    ASSERT_TRUE(stage.tap(hall->getUpButton(BingShuUPLayer::kFormationLevelUpTag)));
    stage.frames(4);
    EXPECT_EQ(sentCount(), before);

    ASSERT_TRUE(stage.tap(stage.button(*hall, "btnJianShe.png")));
    EXPECT_EQ(hall->pageType(), BingShuUPLayer::PAGE_CONSTRUCTION);
    // A copy, not a reference: the old figure is needed further down to tell that the levy has
    // grown.
    const int32_t gold = Player::Instance()->getPlayerBaseInfoEx().collectGold;
    EXPECT_TRUE(stage.shows(*hall, formatText("%s%d", uiText("levygold1"), gold)));
    ASSERT_TRUE(stage.tap(hall->getUpButton(BingShuUPLayer::kConstructionLevelUpTag)));
    ASSERT_TRUE(untilSent(MsgId::LearnTechnology, 2));
    // The formation raised above is technology 1, the city works are technology 7.
    ASSERT_TRUE(stage.until([] { return technologyLevel(7) == 1; }));
    stage.frames(2);
    EXPECT_TRUE(stage.shows(*hall, "LV : 1"));
    // The new level's levy figures come after the technology, and the tab shows them.
    const protocol::PlayerBaseInfoEx& levy = Player::Instance()->getPlayerBaseInfoEx();
    // This has to stop the test on failure: with an unchanged figure, the gold text checked next
    // would also match the page as it was before the upgrade.
    ASSERT_GT(levy.collectGold, gold);
    EXPECT_TRUE(stage.shows(*hall, formatText("%s%d", uiText("levygold1"), levy.collectGold)));
    EXPECT_TRUE(stage.shows(*hall, formatText("%s%d", uiText("levysoldier1"), levy.collectTroops)));
    stage.shot("art-of-war-hall-works");
}

TEST_F(ArtOfWarHall, AHeroTrainsForHeroPointsAndForMoneyUpToThePlayersLevel) {
    // The player's level 3 is the ceiling for the hero, who reaches 2 by hero points and 3 by
    // money, so that further training is refused at the end.
    enter(ownAddress(), "pei", {"set {} level 3", "set {} heropoints 5000", "set {} money 1"});
    BingShuUPLayer* hall = open();
    ASSERT_TRUE(stage.tap(stage.button(*hall, "btntrain.png")));
    EXPECT_EQ(hall->pageType(), BingShuUPLayer::PAGE_TRAINING);
    stage.frames(1);
    stage.shot("art-of-war-hall-training");
    // The figure must be on the page before the training, or its absence afterwards would prove
    // nothing.
    EXPECT_TRUE(stage.shows(*hall, "5000"));

    ASSERT_TRUE(stage.tap(stage.button(*hall, "btnbetrain.png")));
    ASSERT_TRUE(untilSent(MsgId::ExpCacheHero, 1));
    ASSERT_TRUE(stage.until([] { return heroLevel() == 2; }));
    stage.frames(2);
    // The tile, the hero points and the figures are drawn again.
    EXPECT_FALSE(stage.shows(*hall, "5000"));
    EXPECT_TRUE(stage.shows(*hall, fmt::format("{}", Player::Instance()->getPlayerBaseInfo().heroPoints)));

    ASSERT_TRUE(stage.tap(stage.button(*hall, "btnmoneydo.png")));
    stage.frames(1);
    // Training for money asks first: the test has to confirm the message box before it waits for
    // the second request.
    MessageBoxLayer* box = stage.ui().getMessageBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), textOf("xiaochangmoney", 1));
    ASSERT_TRUE(stage.tap(box->okButton()));
    // Both kinds of training send the same message, so this one is number 2.
    ASSERT_TRUE(untilSent(MsgId::ExpCacheHero, 2));
    ASSERT_TRUE(stage.until([] { return heroLevel() == 3; }));
    stage.frames(2);
    stage.shot("art-of-war-hall-trained");

    // At the player's level neither training is sent.
    const size_t before = sentCount();
    // The hero and the player are both at level 3 now. Both buttons can still be tapped, but the
    // count stays the same and the scene shows a notice.
    ASSERT_TRUE(stage.tap(stage.button(*hall, "btnbetrain.png")));
    ASSERT_TRUE(stage.tap(stage.button(*hall, "btnmoneydo.png")));
    stage.frames(4);
    EXPECT_EQ(sentCount(), before);
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("wujiangdengjishangxian")));
}
