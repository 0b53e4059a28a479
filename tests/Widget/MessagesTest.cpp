// Routing, floating messages and the modal box.
#include "Widget/WidgetStage.h"

#include "Widget/MessageBoxLayer.h"
#include "Widget/MessageHoverLayer.h"
#include "Widget/UIHooks.h"
#include "engine/controls/Button.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Replaces the game's hooks with recorders, so a test can read what the messages would have
// caused: asked holds the confirmed types, with -1 for a change of map and -2 for the boss talk,
// and sold holds the pieces sold.
class MessagesTest : public WidgetStage {
protected:
    MessagesTest() {
        for (const char* name : {"btn2Ok.png", "btn2Cancel.png"})
            frame(name, {140, 50});
        frame("xbk.png", {36, 36});
        frame("page-button.png", {80, 40});
        // Every value from the first confirmation to the last gets a recorder. Each one captures
        // its type by value, because the loop variable is gone by the time it is called.
        for (int type = MSGBOX_CONFIRM_TRAIN; type <= MSGBOX_CONFIRM_ZHAOCAI_BUY; ++type)
            ui().hooks().confirmations[static_cast<MessageBoxType>(type)] = [this, type] {
                asked.push_back(type);
            };
        // The offer is read when the hook is called, so a test can change it while a box is open.
        ui().hooks().itemForSale = [this] { return offer; };
        ui().hooks().sellItem = [this](int32_t bag, int64_t guid) { sold.emplace_back(bag, guid); };
        ui().hooks().changeMap = [this] { asked.push_back(-1); };
        ui().hooks().startBossTalk = [this] { asked.push_back(-2); };
    }

    // Gathers the strips that are direct children of the scene, shown or still waiting. The tests
    // rely on the order in which they were added: index 0 is the oldest and back() the newest.
    std::vector<MessageHoverLayer*> floating() const {
        std::vector<MessageHoverLayer*> found;
        for (const auto& child : scene->children())
            if (auto* message = dynamic_cast<MessageHoverLayer*>(child.get()))
                found.push_back(message);
        return found;
    }
    MessageBoxLayer* box() const { return ui().getMessageBoxLayer(); }
    // Gives the middle of a control in screen coordinates, so a tap finds it wherever its box has
    // been placed.
    static engine::Point onScreen(const engine::Node& node) {
        return node.toWorldSpace(node.contentSize().center());
    }

    std::vector<int> asked;
    std::vector<std::pair<int32_t, int64_t>> sold;
    // The item's number is wider than 32 bits, so a path that cut it to an int32_t would fail the
    // comparisons.
    SaleOffer offer{SaleOffer::Found::Item, 1, 0x1234'5678'9ABCLL, 40, "Iron Sword"};
};

TEST_F(MessagesTest, TwoMessagesInOneFrameShowAsTwoStripsThatGoAfterAboutTwoSecondsAndLetTapsThrough) {
    int taps = 0;
    addButton(
        *scene, "page-button.png", {400, 240}, [&] { ++taps; }, 0);
    ui().addMsgLayer(MSGBOX_HOVER_TEXT, scene.get(), "The gate is shut.");
    ui().addMsgLayer(MSGBOX_NO_GOLD, scene.get());
    ASSERT_EQ(floating().size(), 2u);
    // A new strip stays hidden until the queue releases it, and the queue releases one a frame.
    // This is why two messages sent together need two frames.
    EXPECT_FALSE(floating()[0]->isVisible());

    frames(1);
    EXPECT_TRUE(floating()[0]->isVisible());
    EXPECT_FALSE(floating()[1]->isVisible());
    const float firstRow = floating()[0]->position().y;
    frames(1);
    EXPECT_TRUE(floating()[1]->isVisible());
    // The second strip takes the row of the first and pushes it up by exactly one strip height, so
    // the two do not overlap.
    EXPECT_EQ(floating()[0]->position().y, firstRow + MessageHoverLayer::kHeight);
    EXPECT_EQ(floating()[0]->text(), "The gate is shut.");
    EXPECT_EQ(plain(floating()[1]->text()), "Not enough gold.");
    EXPECT_EQ(ui().getWaitMsgNum(), 2);

    tap({400, 240});
    EXPECT_EQ(taps, 1);

    // Both strips are still there after 1.9 seconds and gone after 2.2, which brackets their life
    // of about two seconds.
    seconds(1.9f);
    EXPECT_EQ(floating().size(), 2u);
    seconds(0.3f);
    EXPECT_THAT(floating(), IsEmpty());
    EXPECT_EQ(ui().getWaitMsgNum(), 0);
}

TEST_F(MessagesTest, EachTypeComposesItsTextAndTheStripFitsIt) {
    struct Case {
        MessageBoxType type;
        std::string given;
        std::string shown;
    };
    // The cases cover an amount set into a sentence, a type that ignores the text it is given, and
    // texts shown as they are. The text "%s%d" must come out unchanged, which shows that a message
    // is not used as a format string.
    const std::vector<Case> cases{
        {MSGBOX_GET_GOLD, "30", "Got 30 gold"},
        {MSGBOX_GET_SOLDIER, "5", "Got 5 troops"},
        {MSGBOX_NO_MONEY, "ignored", "Not enough jade."},
        {MSGBOX_GET_ITEM, "Iron Sword", "Got Iron Sword"},
        {MSGBOX_HOVER_TEXT, "%s%d", "%s%d"},
        {MessageBoxType{12}, "plain", "plain"},
    };
    for (const Case& each : cases) {
        ui().addMsgLayer(each.type, scene.get(), each.given);
        // No frame runs inside this loop, so no strip expires and back() is the one just added.
        EXPECT_EQ(plain(floating().back()->text()), each.shown) << each.type;
    }
    // The last case, "plain", is too short to fill a strip, so the least width applies. The 300
    // letters below meet the other limit, the screen's width of 800.
    EXPECT_EQ(floating().back()->contentSize().width, MessageHoverLayer::kShortestWidth);
    ui().addMsgLayer(MSGBOX_HOVER_TEXT, scene.get(), std::string(300, 'W'));
    EXPECT_EQ(floating().back()->contentSize().width, 800);

    // Types without a route are stored and show nothing; so is everything without a node.
    const size_t shown = floating().size();
    for (int type : {5, 7, 37, -3}) {
        ui().addMsgLayer(static_cast<MessageBoxType>(type), scene.get(), "x");
        // The type is remembered even though nothing is shown for it.
        EXPECT_EQ(ui().msgBoxType(), type);
    }
    ui().addMsgLayer(MSGBOX_HOVER_TEXT, nullptr, "lost");
    EXPECT_EQ(floating().size(), shown);
    EXPECT_FALSE(box());
}

TEST_F(MessagesTest, APausedQueueHoldsNewMessagesUntilTheBattleEnds) {
    ui().addMsgLayer(MSGBOX_HOVER_TEXT, scene.get(), "before");
    frames(1);
    ui().setMsgHoverPause();
    ui().addMsgLayer(MSGBOX_HOVER_TEXT, scene.get(), "first held");
    ui().addMsgLayer(MSGBOX_HOVER_TEXT, scene.get(), "second held");
    // Three seconds outlast the strip that was already showing, so the two left are the held ones.
    // They do not age while they wait.
    seconds(3);
    ASSERT_EQ(floating().size(), 2u); // the one shown before the pause has finished
    EXPECT_FALSE(floating()[0]->isVisible());

    ui().setMsgHoverResume();
    // The held messages come out in their order and one a frame, not all together on resuming.
    frames(1);
    EXPECT_TRUE(floating()[0]->isVisible());
    EXPECT_EQ(floating()[0]->text(), "first held");
    EXPECT_FALSE(floating()[1]->isVisible());
    frames(1);
    EXPECT_TRUE(floating()[1]->isVisible());
}

TEST_F(MessagesTest, WithTheMoneyTipOffAConfirmationSendsAtOnceShowsNothingAndKeepsThePageBackdrop) {
    int taps = 0;
    ui().setLayerKinds({TestPage::entry(UITYPE_VIP_SHOP, true, {100, 100}, &taps)});
    ui().createUI(UITYPE_VIP_SHOP, scene.get());
    // With the tip off, a confirmation counts as given at once: its hook runs inside addMsgLayer
    // and no box is made.
    moneyTip = false;
    for (MessageBoxType type : {MSGBOX_CONFIRM_SHOP_BUY, MSGBOX_CONFIRM_COLLECT, MSGBOX_SELL_ITEM})
        ui().addMsgLayer(type, scene.get(), "Buy it?");
    // Selling goes through its own hook with the bag and the item's number, so it shows up in sold
    // and not in asked.
    EXPECT_THAT(asked, ElementsAre(MSGBOX_CONFIRM_SHOP_BUY, MSGBOX_CONFIRM_COLLECT));
    EXPECT_THAT(sold, ElementsAre(std::pair<int32_t, int64_t>{1, 0x1234'5678'9ABCLL}));
    EXPECT_FALSE(box());
    // The page must remain the only entry on the backdrop stack. An entry left by a box that was
    // never shown would leave the page without its backdrop.
    EXPECT_THAT(ui().backdropStack(), ElementsAre(UITYPE_VIP_SHOP));
    EXPECT_TRUE(ui().getLayer(UITYPE_VIP_SHOP)->backdrop()->isVisible());
    EXPECT_FALSE(moneyTip);

    // A notice still shows.
    ui().addMsgLayer(MSGBOX_NOTICE, scene.get(), "Noted.");
    EXPECT_TRUE(box());
}

TEST_F(MessagesTest, TheTickIsSavedHoweverTheBoxClosesAndASecondBoxIsDropped) {
    ui().addMsgLayer(MSGBOX_CONFIRM_CURE, scene.get(), "Heal for 10 jade?");
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->boxMode(), MessageBoxLayer::MSGBOX_MODE_OK_CANCEL);
    EXPECT_EQ(box()->text(), "Heal for 10 jade?");
    EXPECT_FALSE(box()->noTipTick()->isVisible());
    // The open box stays as it was, but the manager's stored text is already that of the dropped
    // message, so the two may differ.
    ui().addMsgLayer(MSGBOX_CONFIRM_TRAIN, scene.get(), "Train?");
    EXPECT_EQ(box()->boxType(), MSGBOX_CONFIRM_CURE);
    EXPECT_EQ(ui().msgBoxText(), "Train?");

    tap(onScreen(*box()->noTipButton()));
    EXPECT_TRUE(box()->noTipTick()->isVisible());
    // The box is cancelled, yet the tick is kept: moneyTip turns false while nothing has been
    // asked.
    tap(onScreen(*box()->cancelButton()));
    EXPECT_FALSE(box());
    EXPECT_FALSE(moneyTip);
    EXPECT_THAT(asked, IsEmpty());

    // OK of a closing type sends and closes; OK of a type that waits for its reply leaves it open.
    moneyTip = true;
    // The tip had to be switched on again for this, as the tick saved above would have let the
    // question through without a box.
    ui().addMsgLayer(MSGBOX_CONFIRM_CURE, scene.get(), "Heal?");
    tap(onScreen(*box()->okButton()));
    EXPECT_FALSE(box());
    ui().addMsgLayer(MSGBOX_CONFIRM_TRAIN, scene.get(), "Train?");
    // A train question leaves its box open after OK, because the box waits for the reply. The cure
    // question above closes at once.
    tap(onScreen(*box()->okButton()));
    ASSERT_TRUE(box());
    box()->closeThis(); // the train reply
    EXPECT_THAT(asked, ElementsAre(MSGBOX_CONFIRM_CURE, MSGBOX_CONFIRM_TRAIN));
}

TEST_F(MessagesTest, NoticesCloseByTheClockByATapOrByOkAsTheirModeSays) {
    ui().addMsgLayer(MSGBOX_AUTO_CLOSE, scene.get(), "Saved.");
    EXPECT_EQ(box()->text(), "Saved.");
    // The box stands at 3.9 seconds and is gone at 4.1, so its clock runs for about four.
    seconds(3.9f);
    EXPECT_TRUE(box());
    seconds(0.2f);
    EXPECT_FALSE(box());

    ui().addMsgLayer(MSGBOX_AUTO_CLOSE, scene.get(), "Saved.");
    tap({30, 30});
    EXPECT_FALSE(box());

    ui().addMsgLayer(MSGBOX_LEVEL_UP, scene.get(), "Level 5!");
    // The same tap that closed the notice above does nothing here: this box closes only by its OK
    // button, and its cancel button is hidden.
    tap({30, 30});
    ASSERT_TRUE(box());
    EXPECT_FALSE(box()->cancelButton()->isVisible());
    tap(onScreen(*box()->okButton()));
    EXPECT_FALSE(box());

    // The text-only notice ends with an OK button that can be reached.
    ui().addMsgLayer(MessageBoxType{27}, scene.get(), "Read me.");
    ASSERT_TRUE(box());
    EXPECT_EQ(box()->boxMode(), MessageBoxLayer::MSGBOX_MODE_OK);
    tap(onScreen(*box()->okButton()));
    EXPECT_FALSE(box());
}

TEST_F(MessagesTest, TheSellBoxSellsThePieceItNamedWhateverTheBagDoesMeanwhile) {
    ui().addMsgLayer(MSGBOX_SELL_ITEM, scene.get());
    EXPECT_EQ(plain(box()->text()), "Sell for 40 gold: Iron Sword?");
    // The open box must go on selling the piece it named. If it read the offer again on OK, it
    // would sell item 99 instead.
    offer = {SaleOffer::Found::Item, 1, 99, 5, "Wooden Club"}; // a bag push moved the rows
    tap(onScreen(*box()->okButton()));
    // The first OK has sent the request and the box now waits for the answer, so this second one
    // adds nothing to sold.
    tap(onScreen(*box()->okButton()));
    EXPECT_THAT(sold, ElementsAre(std::pair<int32_t, int64_t>{1, 0x1234'5678'9ABCLL}))
        << "a second tap before the reply sells nothing more";
    EXPECT_TRUE(box()); // until the delete reply closes it
    // A refusal leaves the box open, and OK may ask again.
    box()->requestAnswered(MSGBOX_CONFIRM_TRAIN);
    // The answer given was for another type, so the box is still waiting and this OK is ignored
    // too.
    tap(onScreen(*box()->okButton()));
    EXPECT_EQ(sold.size(), 1u) << "another box's reply answers nothing here";
    // Only an answer of the box's own type frees it. The next OK then sends the same sale again,
    // which makes two.
    box()->requestAnswered(MSGBOX_SELL_ITEM);
    tap(onScreen(*box()->okButton()));
    EXPECT_EQ(sold.size(), 2u);
    box()->closeThis();

    // With nothing to offer, the box still opens to say so, but its OK sells nothing and the count
    // stays at 2.
    offer.found = SaleOffer::Found::NoUnwornEquipment;
    ui().addMsgLayer(MSGBOX_SELL_ITEM, scene.get());
    EXPECT_EQ(plain(box()->text()), "Nothing to sell.");
    tap(onScreen(*box()->okButton()));
    EXPECT_EQ(sold.size(), 2u);
}

TEST_F(MessagesTest, AQuestionThatWaitsForItsReplyAsksOnceUntilItComes) {
    for (MessageBoxType type : {MSGBOX_CONFIRM_TRAIN, MSGBOX_CONFIRM_REFRESH_HERO, MSGBOX_CONFIRM_COLLECT}) {
        SCOPED_TRACE(type);
        // The record is emptied for each type, so the expected lists hold this type alone: one
        // entry after two taps, and a second one only after the answer.
        asked.clear();
        ui().addMsgLayer(type, scene.get(), "Sure?");
        ASSERT_TRUE(box());
        tap(onScreen(*box()->okButton()));
        tap(onScreen(*box()->okButton()));
        EXPECT_THAT(asked, ElementsAre(type));
        box()->requestAnswered(type); // refused: the box stays
        tap(onScreen(*box()->okButton()));
        EXPECT_THAT(asked, ElementsAre(type, type));
        // A second box is dropped while one is open, so this one has to be closed before the next
        // type gets its turn.
        box()->closeThis();
        frames(1);
    }
}

TEST_F(MessagesTest, ThePassedMapBoxesReportAndMoveOn) {
    ui().hooks().passedMapReport = [] { return PassedMapReport{"Liu", "Granary", 120, 30}; };
    ui().addMsgLayer(MSGBOX_CHANGE_MAP, scene.get());
    EXPECT_EQ(plain(box()->text()),
              "Liu holds the Granary.\nLevy: 120 gold and 30 troops.\nHold the city and grow rich.");
    // The handle is taken before the tap, because the tap closes the box and box() can no longer
    // find it for the second closeThis.
    const auto held = box()->handle<MessageBoxLayer>();
    tap(onScreen(*box()->okButton()));
    held->closeThis(); // closed again, as a late reply might: the map changes once
    // One entry for two closings shows that the change of map is tied to the first of them.
    EXPECT_THAT(asked, ElementsAre(-1));
    EXPECT_THAT(ui().openKinds(), IsEmpty());

    // The passed-map tip starts the boss talk only between ordinary maps.
    struct Case {
        // The talk is expected only for the step from map 5 to map 6. The other cases each break
        // it on one side: a previous map of 1 or 1000, or a current map of 1001.
        int32_t previous, current;
        bool talk;
    };
    for (const Case& each :
         {Case{5, 6, true}, Case{1, 2, false}, Case{1000, 2, false}, Case{5, 1001, false}}) {
        asked.clear();
        // Both map numbers are set before the message is added, so the box finds them in place
        // both when it opens and when it closes.
        previousMapId = each.previous;
        mapId = each.current;
        ui().addMsgLayer(MSGBOX_PASSED_MAP_TIP, scene.get(), "A new land.");
        box()->closeThis();
        // The talk is started by closing the tip, so the record is read only after closeThis. It
        // must hold exactly the one entry -2 when a talk is due.
        EXPECT_EQ(asked == std::vector<int>{-2}, each.talk) << each.previous << " " << each.current;
    }
}

} // namespace
