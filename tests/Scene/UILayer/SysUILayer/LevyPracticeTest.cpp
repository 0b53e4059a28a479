// The levy page against the practice server, by taps.

#include "Scene/UILayer/SysUILayer/LevyClock.h"
#include "Scene/UILayer/SysUILayer/SystemPractice.h"
#include "Scene/UILayer/SysUILayer/UILevyLayer.h"
#include "support/OwnAddress.h"

using protocol::MsgId;

TEST_F(SystemPractice, AFreeLevyBringsGoldThenItsClockCountsDownInRedAndFreesTheButtonAtZero) {
    // Two free levies and no money: the free button works while the paid one is refused.
    enterWithAll(ownAddress(), "levy", {"set {} info 7 2", "set {} money 0"});
    auto& page = dynamic_cast<UILevyLayer&>(open(UITYPE_LEVY));
    EXPECT_TRUE(stage.shows(page, "2"));
    EXPECT_TRUE(page.getLevyOkButton()->isEnabled());

    const size_t before = sentCount();
    press(page, "btnmoneylevy.png");
    expectRefused(before, uiText("nomoney"));

    const int32_t gold = base().gold;
    const int32_t levied = Player::Instance()->getPlayerBaseInfoEx().collectGold;
    // Both amounts are read before the press. With nothing to collect, the comparison of gold
    // below would prove nothing.
    ASSERT_GT(levied, 0);
    press(page, "btnbelevy.png");
    ASSERT_TRUE(untilSent(MsgId::Collect, 1));
    EXPECT_EQ(base().gold, gold + levied);
    EXPECT_TRUE(stage.shows(page, "1"));
    // One free levy is left, so it is the running clock that holds the button back.
    EXPECT_FALSE(page.getLevyOkButton()->isEnabled());
    EXPECT_EQ(page.clockLabel()->getColor(), UILevyLayer::kClockRunning);
    EXPECT_EQ(page.clockLabel()->getString(), levy::clockText(599)) << "ten minutes, less the frames since";
    stage.shot("levy-cooling-down");

    // Ten minutes pass on the page's clock, a second a frame.
    for (int second = 0; second < 599; ++second)
        stage.ui().updateUIlayer(1.0f);
    EXPECT_EQ(page.clockLabel()->getString(), levy::clockText(0)) << "less than a second to go";
    EXPECT_EQ(page.clockLabel()->getColor(), UILevyLayer::kClockRunning);
    EXPECT_FALSE(page.getLevyOkButton()->isEnabled());
    stage.ui().updateUIlayer(1.0f);
    EXPECT_EQ(page.clockLabel()->getString(), levy::clockText(0));
    EXPECT_EQ(page.clockLabel()->getColor(), engine::kWhite);
    EXPECT_TRUE(page.getLevyOkButton()->isEnabled());
    EXPECT_EQ(info(UserInfoType::LevyCoolingDown), 0u);
    stage.shot("levy-free-again");
}

TEST_F(SystemPractice, APaidLevyAsksFirstAndIsCountedAtTheNextPrice) {
    enterWithAll(ownAddress(), "paid", {"set {} info 7 0", "set {} money 10"});
    auto& page = dynamic_cast<UILevyLayer&>(open(UITYPE_LEVY));
    EXPECT_FALSE(page.getLevyOkButton()->isEnabled()) << "no free levy left";
    press(page, "btnmoneylevy.png");
    ASSERT_NE(stage.ui().getMessageBoxLayer(), nullptr);
    // The first paid levy costs 1, and the money is spent after the question is confirmed: 10 - 1
    // = 9.
    EXPECT_EQ(stage.ui().getMessageBoxLayer()->text(), textOf("levymoney", 1));
    confirm();
    ASSERT_TRUE(untilSent(MsgId::Collect, 1));
    EXPECT_EQ(base().money, 9);
    EXPECT_EQ(stage.ui().getMessageBoxLayer(), nullptr) << "the levy's answer closes the question";
    // With one paid levy counted, the page offers the next at 1 + 2 = 3.
    EXPECT_EQ(page.moneyLine()->getString(),
              formatText("%s%d%s", uiText("levymoney1"), 3, uiText("levymoney2")));
}
