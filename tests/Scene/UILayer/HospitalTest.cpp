// The hospital against the practice server, by taps.

#include "Scene/UILayer/PagePractice.h"
#include "support/OwnAddress.h"

#include "Scene/UILayer/MapUILayer/MapHospitalLayer.h"
#include "Widget/MessageBoxLayer.h"

using protocol::MsgId;

class Hospital : public PagePractice {
protected:
    // Puts the player on the hospital's square and opens the page there. The tests call enter
    // first, so the page finds the figures their commands have set.
    BaseUILayer& open() {
        standOn(practice::Square::Hospital);
        stage.ui().setEMoveEndType(UITYPE_HOSPITAL);
        stage.ui().createUI(UITYPE_HOSPITAL, stage.scene.get());
        stage.frames(1);
        return *stage.ui().getLayer(UITYPE_HOSPITAL);
    }
    uint32_t movePoints() const { return Player::Instance()->GetUserInfo(UserInfoType::MovePoints); }
};

TEST_F(Hospital, ACureForGoldAddsFiveMovePointsTheNextFindsNoGoldAndClosingEndsTheMoveOnce) {
    // The page shows 2/5 from info 17 at 2 and info 16 at 3, that is 2 of 2 + 3; a cure moves one
    // across, to 3/5. Info 19 holds the move points. The 70 gold pay for exactly one cure.
    enter(
        ownAddress(), "hana",
        {"set {} level 10", "set {} gold 70", "set {} info 16 3", "set {} info 17 2", "set {} info 19 100"});
    BaseUILayer& page = open();
    EXPECT_TRUE(stage.shows(page, "2/5"));
    EXPECT_TRUE(stage.shows(page, "100"));
    EXPECT_TRUE(stage.shows(page, "70"));

    ASSERT_TRUE(stage.tap(stage.button(page, "btn_hf.png")));
    ASSERT_TRUE(untilSent(MsgId::CureHero, 1));
    EXPECT_EQ(movePoints(), 105u);
    EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().gold, 0);
    EXPECT_TRUE(stage.shows(page, "3/5"));
    EXPECT_TRUE(stage.shows(page, "105"));
    stage.shot("hospital-cured");

    // Cures are still left at 3/5, so only the missing gold can stop this tap.
    const size_t before = sentCount();
    ASSERT_TRUE(stage.tap(stage.button(page, "btn_hf.png")));
    stage.frames(8);
    EXPECT_EQ(sentCount(), before) << "no gold: nothing is sent";
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("nogold")));

    ASSERT_TRUE(stage.tap(stage.button(page, "btnclose.png")));
    ASSERT_TRUE(untilSent(MsgId::EndCurrentAct, 1));
    // The extra frames give a second EndCurrentAct time to arrive; the count after them must still
    // be exactly 1.
    stage.frames(20);
    EXPECT_EQ(sent(MsgId::EndCurrentAct), 1);
    EXPECT_EQ(stage.ui().getLayer(UITYPE_HOSPITAL), nullptr);
}

TEST_F(Hospital, ThePaidCureAsksFirstAndIsRefusedWithoutMoneyOrWhenTheMovePointsAreFull) {
    // One money is one short of the price of 2, while the 150 move points leave room for a cure,
    // so the first refusal can come only from the money.
    enter(ownAddress(), "ivo",
          {"set {} level 10", "set {} money 1", "set {} info 15 1", "set {} info 19 150"});
    BaseUILayer& page = open();
    engine::Button* paid = stage.button(page, "btn_ybhf.png");

    const size_t before = sentCount();
    ASSERT_TRUE(stage.tap(paid));
    stage.frames(8);
    EXPECT_EQ(sentCount(), before) << "the cure costs 2";
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("nomoney")));

    ASSERT_EQ(server->controls().command("set ivo money 2"), "ok");
    ASSERT_TRUE(stage.until([] { return Player::Instance()->getPlayerBaseInfo().money == 2; }));
    ASSERT_TRUE(stage.tap(paid));
    stage.frames(2);
    auto* box = stage.ui().getMessageBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), textOf("yigongmoney", 2));
    stage.shot("hospital-paid-confirmation");
    // Still the count from before the refused tap: neither the refusal nor the open box has sent
    // anything.
    EXPECT_EQ(sentCount(), before);
    ASSERT_TRUE(stage.tap(box->okButton()));
    ASSERT_TRUE(untilSent(MsgId::CureHero, 1));
    EXPECT_EQ(movePoints(), 155u);
    EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().money, 0);
    EXPECT_EQ(stage.ui().getMessageBoxLayer(), nullptr);

    // With the money questions off, the paid cure goes at once.
    stage.moneyTip = false;
    // More than the price of 2, so money is left over and the refusal at full move points below
    // cannot be for lack of it.
    ASSERT_EQ(server->controls().command("set ivo money 5"), "ok");
    ASSERT_TRUE(stage.until([] { return Player::Instance()->getPlayerBaseInfo().money == 5; }));
    ASSERT_TRUE(stage.tap(paid));
    ASSERT_TRUE(untilSent(MsgId::CureHero, 2));
    EXPECT_EQ(movePoints(), 160u);

    // At 200 move points both cures are refused, the paid one and the one for gold. The wait
    // matters, because the page judges by the client's own figure.
    ASSERT_EQ(server->controls().command("set ivo info 19 200"), "ok");
    ASSERT_TRUE(stage.until([this] { return movePoints() == 200; }));
    const size_t full = sentCount();
    ASSERT_TRUE(stage.tap(paid));
    ASSERT_TRUE(stage.tap(stage.button(page, "btn_hf.png")));
    stage.frames(8);
    EXPECT_EQ(sentCount(), full);
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("wanjiayidongman")));
}

TEST_F(Hospital, WithNoCuresLeftTheOrdinaryCureSaysSoFirst) {
    // Both reasons to refuse hold at once: no cures left and 200 move points. The check for cures
    // comes first, so only its text may show; the last line proves that the other one stays away.
    enter(ownAddress(), "jin", {"set {} info 16 0", "set {} info 19 200"});
    BaseUILayer& page = open();
    const size_t before = sentCount();
    ASSERT_TRUE(stage.tap(stage.button(page, "btn_hf.png")));
    stage.frames(8);
    EXPECT_EQ(sentCount(), before);
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("popCountOut")));
    EXPECT_FALSE(stage.shows(*stage.scene, uiText("wanjiayidongman")));
}
