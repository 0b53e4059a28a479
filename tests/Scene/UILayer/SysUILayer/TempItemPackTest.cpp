/*
 * Runs the temporary item pack against a fixed server clock, from the button that opens it to
 * taking items out. Items enter either as a whole list or as a pushed update sent encoded through
 * the receiver, and the open pack must keep its countdowns in step with the player's list.
 * Requests are recorded and not answered, so a test plays the server by calling the result
 * receiver itself. Expiry depends on both the frames run and the server time, which SetUp() sets
 * before any item exists.
 */
#include "Game/GameMain.h"
#include "Net/Protocol/Item.h"
#include "Net/Receivers/Item.h"
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/SysUILayer/SysActivity.h"
#include "Scene/UILayer/SysUILayer/TempItemLayer.h"
#include "Widget/ExtViews.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"

#include <gmock/gmock.h>

using protocol::MsgId;
using testing::ElementsAre;
using testing::FloatNear;

namespace {

// Server time in milliseconds, far enough from zero that an item can already have expired.
constexpr uint32_t kNow = 1'000'000;

class TempItemPack : public HudStage {
protected:
    void SetUp() override {
        HudStage::SetUp();
        // Set after the base stage is up and before items are added, since expiry times are
        // compared with this clock.
        GameMain::Instance()->OnGetServerTime({kNow});
    }
    /// Items that expire after these many seconds, in pack order.
    void items(const std::vector<int>& secondsLeft, int32_t baseId = 3001) {
        protocol::World2ClientGetTempItemListResult list{.result = protocol::ResultCode::Success};
        // The sum is signed so that negative seconds work: -5 gives 1,000,000 - 5,000 = 995,000,
        // an expiry already past.
        for (int seconds : secondsLeft)
            list.items.push_back(
                {baseId, 1, static_cast<uint32_t>(static_cast<int64_t>(kNow) + seconds * 1000)});
        player().getPlayerItemList()->OnGetTempItemListResult(list);
    }
    TempItemLayer* build() { return open<TempItemLayer>(UITYPE_TEMP_ITEM); }
    int cells(TempItemLayer& pack) { return pack.cellCount(*pack.table()); }
    /// Whether a drag across the table moves its columns.
    static bool scrolls(TempItemLayer& pack) {
        const engine::Point before = pack.table()->contentOffset();
        const engine::Point from = pack.table()->toWorldSpace({500, 120});
        auto& touches = engine::Director::shared().touches();
        touches.began({.id = 1, .location = from, .previousLocation = from, .startLocation = from});
        // Steps of 20 from 480 down to 100; each previous location is 20 to the right, so the
        // first move joins up with the start at 500.
        for (float x = 480; x >= 100; x -= 20) {
            const engine::Point at = pack.table()->toWorldSpace({x, 120});
            touches.moved({.id = 1,
                           .location = at,
                           .previousLocation = at + engine::Point{20, 0},
                           .startLocation = from});
        }
        const engine::Point end = pack.table()->toWorldSpace({100, 120});
        touches.ended({.id = 1, .location = end, .previousLocation = end, .startLocation = from});
        // Lets the table come to rest, so an offset that springs back does not count as scrolling.
        frames(40);
        return pack.table()->contentOffset() != before;
    }
    static void roomInBags(int16_t items, int16_t cards) {
        // Packet 1 is the item bag and packet 0 the card bag.
        player().getPlayerItemList()->setPacketSumResult({1, items});
        player().getPlayerItemList()->setPacketSumResult({0, cards});
    }
    int itemCount() { return player().getPlayerItemList()->getTempItemNum(); }
};

TEST_F(TempItemPack, TheLeftEdgesButtonShowsWithAnItemAndOpensThePack) {
    SysActivity* edge = open<SysActivity>(UITYPE_SYS_ACTIVITY);
    ASSERT_TRUE(edge);
    engine::Button* button = edge->getTempButton();
    ASSERT_TRUE(button);
    // The button always exists; a negative x keeps it off the left edge while there is nothing to
    // open.
    EXPECT_LT(button->position().x, 0) << "no item, no button";
    ProcessUpdateTempItemInfoResult(protocol::encode(protocol::World2ClientUpdateTempItemInfoResult{
        static_cast<uint16_t>(UpdateType::Add), 0, {3001, 1, kNow + 600'000}}));
    frames(2);
    ASSERT_EQ(itemCount(), 1);
    ASSERT_GT(button->position().x, 0) << "an item arrived: the button comes in";
    tap(*button);
    frames(2);
    EXPECT_NE(ui().getLayer(UITYPE_TEMP_ITEM), nullptr);
}

TEST_F(TempItemPack, AnItemTheTablesDoNotKnowIsKeptButNeitherAnnouncedNorShown) {
    items({});
    SysActivity* edge = open<SysActivity>(UITYPE_SYS_ACTIVITY);
    ASSERT_TRUE(edge);
    constexpr int32_t kUnknownItem = 999;
    ProcessUpdateTempItemInfoResult(protocol::encode(protocol::World2ClientUpdateTempItemInfoResult{
        static_cast<uint16_t>(UpdateType::Add), 0, {kUnknownItem, 1, kNow + 600'000}}));
    frames(2);
    // The record stays in the list even though it cannot be shown, so the indexes the server uses
    // still match.
    EXPECT_EQ(itemCount(), 1);
    EXPECT_LT(edge->getTempButton()->position().x, 0) << "no refresh brings the button in";
    EXPECT_EQ(ui().getWaitMsgNum(), 0) << "no message";

    // With the pack open on a known item, the unknown one adds no column to it.
    items({600});
    TempItemLayer* pack = build();
    ASSERT_TRUE(pack);
    ProcessUpdateTempItemInfoResult(protocol::encode(protocol::World2ClientUpdateTempItemInfoResult{
        static_cast<uint16_t>(UpdateType::Add), 0, {kUnknownItem, 1, kNow + 600'000}}));
    frames(2);
    // Two records are held by now but only the known one has a countdown.
    EXPECT_EQ(pack->countdowns().size(), 1u);
}

TEST_F(TempItemPack, TheTableKeepsSixColumnsAndScrollsBeyondThem) {
    items({60, 60, 60});
    TempItemLayer* pack = build();
    ASSERT_TRUE(pack);
    // Three items need just two columns; the other four are empty, so there is nothing to scroll
    // to.
    EXPECT_EQ(cells(*pack), 6);
    EXPECT_FALSE(scrolls(*pack));
    ui().removeUI(UITYPE_TEMP_ITEM);

    // Thirteen items at two to a column need seven, one more than fits.
    items(std::vector<int>(13, 60));
    pack = build();
    EXPECT_EQ(cells(*pack), 7);
    EXPECT_TRUE(scrolls(*pack));
}

TEST_F(TempItemPack, ExpiredItemsGoAndTheOthersKeepTheirTime) {
    items({-5, 3725, 10});
    TempItemLayer* pack = build();
    ASSERT_TRUE(pack);
    // The item that expired five seconds ago is dropped while the pack is built, before any
    // countdown is made for it.
    EXPECT_EQ(itemCount(), 2);
    EXPECT_THAT(pack->countdowns(), ElementsAre(FloatNear(3725, 0.1), FloatNear(10, 0.1)));
    // Ten seconds at 40 frames each, and two frames more to get past the end of the 10-second
    // item.
    frames(10 * 40 + 2);
    EXPECT_EQ(itemCount(), 1);
    EXPECT_EQ(pack->countdowns().size(), 1u);

    // The clock is moved to the exact expiry of the last item: zero seconds left already counts as
    // expired.
    GameMain::Instance()->OnGetServerTime({kNow + 3725 * 1000});
    pack->updateCDTime();
    EXPECT_EQ(itemCount(), 0);
}

TEST_F(TempItemPack, TakingStartsWithTheFirstItemAndChecksTheBag) {
    // Room for items but none for cards, so the same action succeeds or fails by the kind of item.
    roomInBags(20, 0);
    items({600, 600});
    TempItemLayer* pack = build();
    ASSERT_TRUE(pack);
    pack->touchYesAction();
    // The first request is still unanswered, so this tap must not send another.
    pack->touchYesAction();
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u) << "a double tap takes one item";
    EXPECT_EQ(sent[0].id, MsgId::DrawTempItem);
    // Both bytes are zero: with nothing chosen, the item at index 0 is taken.
    EXPECT_THAT(sent[0].body, ElementsAre(0, 0));
    // Refused, the pack may ask again.
    ProcessDrawItemResult(protocol::encode(protocol::World2ClientDrawItemResult{protocol::ResultCode{2001}}));
    pack->touchYesAction();
    // Reading the requests also empties the record, so only the new one is seen here.
    EXPECT_THAT(requestIds(), ElementsAre(MsgId::DrawTempItem));

    ui().removeUI(UITYPE_TEMP_ITEM);
    // 20005 lies between 20000 and 22000 and so goes to the card bag, which is full; the pack says
    // so and sends nothing.
    items({600}, 20005);
    pack = build();
    pack->touchYesAction();
    EXPECT_EQ(ui().msgBoxType(), MSGBOX_HOVER_TEXT);
    EXPECT_TRUE(requestIds().empty());
}

TEST_F(TempItemPack, APushThatDeletesAnItemTakesItsCountdown) {
    items({100, 200, 300});
    TempItemLayer* pack = build();
    ASSERT_TRUE(pack);
    // The push names the item by its index, so 1 removes the 200-second item and the countdowns
    // beside it must not shift onto the wrong item.
    protocol::World2ClientUpdateTempItemInfoResult push{static_cast<uint16_t>(UpdateType::Delete), 1, {}};
    ProcessUpdateTempItemInfoResult(protocol::encode(push));
    EXPECT_THAT(pack->countdowns(), ElementsAre(FloatNear(100, 0.1), FloatNear(300, 0.1)));
    EXPECT_EQ(itemCount(), 2);
}

TEST_F(TempItemPack, DetailsShowTheChosenItemAndStayOnARefusal) {
    items({600});
    TempItemLayer* pack = build();
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack->details()->getString(), "");
    // The first slot's tag selects item 0; until a slot is touched the details stay empty.
    pack->touchItemAction(TempItemLayer::kSlotButtonTag);
    const std::string details = pack->details()->getString();
    EXPECT_FALSE(details.empty());
    ProcessDrawItemResult(protocol::encode(protocol::World2ClientDrawItemResult{protocol::ResultCode{2001}}));
    // A refusal leaves the item in the pack, so its description must not be cleared.
    EXPECT_EQ(pack->details()->getString(), details);
}

} // namespace
