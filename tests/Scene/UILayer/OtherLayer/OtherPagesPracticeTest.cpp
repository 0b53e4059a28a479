// The quest page, the gift bag, the gold exchange and the VIP shop against the practice server, by taps.

#include "Scene/UILayer/SysUILayer/SystemPractice.h"
#include "support/OwnAddress.h"

#include "Config/ItemInfoManager.h"
#include "Game/GameMain.h"
#include "Game/StorePlatform.h"
#include "Game/TestJni.h"
#include "Scene/UILayer/OtherLayer/MissionLayer.h"
#include "Scene/UILayer/OtherLayer/UIGiftBagLayer.h"
#include "Scene/UILayer/OtherLayer/UIVipShopLayer.h"
#include "Scene/UILayer/OtherLayer/UIZhaoCaiLayer.h"
#include "engine/controls/TableView.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <set>

using protocol::MsgId;

namespace {

constexpr int32_t kFirstMission = 1;
constexpr int32_t kChest = 22001;
constexpr int32_t kKey = 50001;

/// A store platform that keeps the payments it is asked for.
class PaymentsKept : public StorePlatform {
public:
    // Keeps a reference, not a copy, so the caller's list must outlive this object.
    explicit PaymentsKept(std::vector<std::string>& orders) : orders(orders) {}
    void login() override {}
    void logout() override {}
    void exit() override {}
    void enterPlatform() override {}
    // Records the order and reports nothing back; a test has to announce the payment itself
    // through storePlatformPaid.
    void pay(std::string_view order, float, int, int) override { orders.emplace_back(order); }
    DeviceTexts deviceTexts() override { return {}; }

private:
    std::vector<std::string>& orders;
};

// Looks up by base id, the kind of item, so it does not tell apart two pieces of the same kind.
bool holds(protocol::ItemPacketType bag, int32_t baseId) {
    return Player::Instance()->getPlayerItemList()->FindItemByBaseID(bag, baseId) != nullptr;
}

/// The chosen quest's frame is drawn over its row's picture, name and icon, not peeking out from under them.
bool ringedOverItsRow(const engine::Node& cell) {
    const engine::Node* frame = nullptr;
    for (const auto& child : cell.children())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            sprite && sprite->showsFrame("mission_select.png"))
            frame = sprite;
    // A cell without the frame gives false. The comparison is strict, so a sibling on the same z
    // order as the frame fails too.
    return frame && std::ranges::all_of(cell.children(), [frame](const auto& child) {
               return child.get() == frame || child->zOrder() < frame->zOrder();
           });
}

} // namespace

TEST_F(SystemPractice, AFinishedQuestIsCollectedAndAnOpenOneCannotBe) {
    enterWithAll(ownAddress(), "quest");
    // The quest is finished on the server's side only, so the client has to ask again below before
    // the page can show it.
    change([](practice::PlayerState& player, practice::Link&) {
        player.mission(kFirstMission)->change = static_cast<int16_t>(PlayerMissionInfo::State::Completed);
    });
    NetGetPassedMapInfo();
    ASSERT_TRUE(untilSent(MsgId::GetPassedMapInfo, 2));
    // Casting to a reference throws if the opened layer is of another type, which ends the test
    // here instead of leaving a null pointer to be used later.
    auto& page = dynamic_cast<MissionLayer&>(open(UITYPE_MISSION));
    ASSERT_NE(page.GetMissionInfo(), nullptr);
    EXPECT_EQ(page.GetMissionInfo()->missionId, kFirstMission);
    EXPECT_TRUE(page.getGetButton()->isEnabled());
    EXPECT_TRUE(page.tabMark(MissionLayer::MISSION_MAIN)->isVisible());
    stage.shot("quests-finished");

    // Copied before the tap, so that the prize is checked as a difference of 1000 and not as a
    // fixed total.
    const int32_t gold = base().gold;
    ASSERT_TRUE(stage.tap(page.getGetButton()));
    ASSERT_TRUE(untilSent(MsgId::GetMissionPrize, 1));
    EXPECT_EQ(base().gold, gold + 1000);
    EXPECT_EQ(
        PlayerMissionInfo::Instance()->FindMissionInforVec(PlayerMissionInfo::kFirstType, kFirstMission),
        nullptr);
    EXPECT_EQ(stage.ui().getLayer(UITYPE_CONNECT_BLANK), nullptr);
    // The prize opened the side quests, none of them finished: the button waits.
    ASSERT_NE(page.GetMissionInfo(), nullptr);
    EXPECT_NE(page.GetMissionInfo()->missionId, kFirstMission);
    EXPECT_FALSE(page.getGetButton()->isEnabled());
    EXPECT_FALSE(page.tabMark(MissionLayer::MISSION_MAIN)->isVisible());
    stage.shot("quests-collected");

    // The tap must still be delivered, hence the assertion. The frames after it give a stray
    // request time to go out, and the count covers requests of any id.
    const size_t before = sentCount();
    ASSERT_TRUE(stage.tap(page.getGetButton()));
    stage.frames(8);
    EXPECT_EQ(sentCount(), before) << "an open quest's button takes no tap";

    // The daily tab and back by taps; a tapped row shows its own quest.
    ASSERT_TRUE(stage.tap(page.tabs().button(MissionLayer::MISSION_DAILY)));
    stage.frames(2);
    EXPECT_EQ(page.currentTab(), MissionLayer::MISSION_DAILY);
    ASSERT_TRUE(stage.tap(page.tabs().button(MissionLayer::MISSION_MAIN)));
    stage.frames(2);
    ASSERT_EQ(page.currentTab(), MissionLayer::MISSION_MAIN);
    ASSERT_GE(page.rowCount(), 2);
    std::set<int32_t> shown;
    // Row 1 comes first so that the tap on row 0 has to move the selection back and cannot pass by
    // leaving it where it was.
    for (const int row : {1, 0}) {
        engine::TableViewCell* cell = page.list()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr) << row;
        // The row's button can carry either of two pictures, so the second is looked for when the
        // first is not there.
        engine::Button* rowButton = stage.button(*cell, "cellback.png");
        if (!rowButton)
            rowButton = stage.button(*cell, "cellback_select.png");
        ASSERT_TRUE(stage.tap(rowButton)) << row;
        stage.frames(2);
        EXPECT_EQ(page.selectedRow(), row);
        EXPECT_TRUE(ringedOverItsRow(*cell)) << row;
        ASSERT_NE(page.GetMissionInfo(), nullptr);
        shown.insert(page.GetMissionInfo()->missionId);
    }
    // Both taps add the id they show to a set, so a page stuck on one quest would leave a size of
    // 1.
    EXPECT_EQ(shown.size(), 2u) << "each row shows a quest of its own";
}

TEST_F(SystemPractice, GiftsAreTakenOneByOneUntilTheBagIsEmpty) {
    enterWithAll(ownAddress(), "gifts");
    auto& page = dynamic_cast<UIGiftBagLayer&>(open(UITYPE_GIFT_BAG));
    // The order matters: the page shows and hands out the gift at the front, so the chest has to
    // go before the key.
    ASSERT_EQ(Player::Instance()->getPendingGifts(), (std::vector<int32_t>{kChest, kKey}));
    EXPECT_EQ(page.textLabel()->getString(), ItemInfoManager::Instance()->FindItemInfo(kChest)->text);

    press(page, "btnreceive.png");
    ASSERT_TRUE(untilSent(MsgId::GetGift, 1));
    EXPECT_TRUE(holds(protocol::ItemPacketType::Items, kChest));
    EXPECT_EQ(Player::Instance()->getPendingGifts(), (std::vector<int32_t>{kKey}));
    EXPECT_EQ(page.textLabel()->getString(), ItemInfoManager::Instance()->FindItemInfo(kKey)->text);
    press(page, "btnreceive.png");
    // The count is a running total, not one per press, so the second request is awaited as 2.
    ASSERT_TRUE(untilSent(MsgId::GetGift, 2));
    EXPECT_TRUE(holds(protocol::ItemPacketType::Items, kKey));
    EXPECT_THAT(Player::Instance()->getPendingGifts(), testing::IsEmpty());
    EXPECT_EQ(page.textLabel()->getString(), "");
    stage.shot("gifts-taken");

    const size_t before = sentCount();
    press(page, "btnreceive.png", 8);
    EXPECT_EQ(sentCount(), before) << "an empty bag sends nothing";
}

TEST_F(SystemPractice, GoldIsExchangedForMoneyWhileExchangesAndMoneyLast) {
    // Two money covers exactly one paid exchange: the first is free, the second costs 2 and leaves
    // 0, and the third is refused for lack of money. The braces take the account's name.
    enterWithAll(ownAddress(), "fortune", {"set {} money 2"});
    auto& page = dynamic_cast<UIZhaoCaiLayer&>(open(UITYPE_ZHAOCAI));
    EXPECT_EQ(page.GetMoney(1), 0) << "the day's first exchange is free at level 1";
    const int32_t gold = base().gold;
    press(page, "btn_jb1.png");
    confirm();
    ASSERT_TRUE(untilSent(MsgId::BuyItem, 1));
    EXPECT_EQ(base().gold, gold + 650);
    EXPECT_EQ(info(UserInfoType::ExchangesLeft), 9u);
    EXPECT_EQ(page.timesLeftLabel()->getString(), formatText("%s%d", uiText("shengyutime"), 9));
    // The label already shows the price of the next exchange, 2 money for 650 gold, although the
    // one just made was free.
    EXPECT_EQ(page.oncePriceLabel()->getString(), textOf("zhaocaiduihuan", 2, 650));
    stage.shot("exchange-once");

    // Nine left: ten are refused before anything is sent (the button keeps the state it opened with);
    // then the second exchange costs what the player has.
    size_t before = sentCount();
    press(page, "btn_jb2.png");
    expectRefused(before, uiText("zhaocaiover"));
    press(page, "btn_jb1.png");
    confirm();
    ASSERT_TRUE(untilSent(MsgId::BuyItem, 2));
    EXPECT_EQ(base().money, 0);
    // The count is taken afresh because the second exchange has sent a request since the last
    // sample.
    before = sentCount();
    press(page, "btn_jb1.png");
    expectRefused(before, uiText("nomoney"));
}

TEST_F(SystemPractice, TheShopSellsForMoneyAndARechargeIsCreditedOnce) {
    // Fifteen money buys one pill at 10 and leaves 5, too little for another, so one balance
    // serves both the sale and the refusal.
    enterWithAll(ownAddress(), "shopper", {"set {} money 15"});
    std::vector<std::string> orders;
    GameMain::Instance()->setTestJni(std::make_unique<TestJni>(std::make_unique<PaymentsKept>(orders)));
    GameMain::Instance()->getTestJni()->platformKind = TestJni::PLATFORM_QUOR;
    auto& page = dynamic_cast<UIVipShopLayer&>(open(UITYPE_VIP_SHOP));
    EXPECT_EQ(page.moneyLabel()->getString(), "15");

    // The second row needs VIP level 1; the fourth, a soul pill, costs 10.
    size_t before = sentCount();
    // Item button tags are 100 plus the row counted from zero, so 101 is the second row and 103
    // the fourth.
    page.touchSelectItemButtonAction(101);
    press(page, "btnbuy.png");
    expectRefused(before, uiText("noviplevel"));
    page.touchSelectItemButtonAction(103);
    press(page, "btnbuy.png");
    confirm();
    ASSERT_TRUE(untilSent(MsgId::BuyItem, 1));
    EXPECT_EQ(base().money, 5);
    EXPECT_EQ(page.moneyLabel()->getString(), "5");
    EXPECT_TRUE(holds(protocol::ItemPacketType::Items, 60001));
    before = sentCount();
    press(page, "btnbuy.png");
    expectRefused(before, uiText("nomoney"));

    // A recharge goes to the store; once the store reports it paid, the server credits it, and once only.
    page.selectPageType(UIVipShopLayer::VIP_RECHARGE);
    stage.frames(1);
    before = sentCount();
    press(page, "btnRecharge.png");
    // Has to stop the test on failure, since orders[0] is read from here on.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(sentCount(), before) << "the store platform pays, not the page";
    // The server is told of the payment first. The client's request that follows the store's
    // report can be credited only if the order is already known as paid; 5 and the 60 noted here
    // make 65.
    ASSERT_TRUE(server->notePayment(orders[0], *server->store().findAccount(name), 60));
    storePlatformPaid(orders[0], true);
    ASSERT_TRUE(untilSent(MsgId::DrawPelmConsume, 1));
    EXPECT_EQ(base().money, 65);
    EXPECT_EQ(page.moneyLabel()->getString(), "65");
    EXPECT_EQ(info(UserInfoType::VipLevel), 1u);
    // The client does send its request again, which the wait for 2 shows. It is the server that
    // credits an order once, so the balance stays at 65.
    storePlatformPaid(orders[0], true);
    ASSERT_TRUE(untilSent(MsgId::DrawPelmConsume, 2));
    EXPECT_EQ(base().money, 65) << "a second confirmation of the same order credits nothing";
    stage.shot("vipshop-recharged");
    // The platform refers to the local order list, so it must not stay installed after this test
    // returns.
    GameMain::Instance()->setTestJni(nullptr);
}
