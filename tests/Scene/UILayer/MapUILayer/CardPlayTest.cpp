/*
 * Plays cards from the bag and follows each one to the request that leaves the client. A test
 * fills the player's cards and opponents, opens the bag and presses its buttons; the use requests
 * are then read at the far end of a loopback connection. A card goes out at once, asks for a die
 * face, asks for a player, or is refused. Cards and opponents have to be in place before the page
 * that shows them is opened or updated. Reading the requests uses them up, so each check sees just
 * what was sent since the last one.
 */
#include "Net/Protocol/Item.h"
#include "Scene/UILayer/HudStage.h"
#include "Scene/UILayer/MapUILayer/UICardLayer.h"
#include "Scene/UILayer/MapUILayer/UICardSelectDice.h"
#include "Scene/UILayer/MapUILayer/UICardSelectPlayer.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Widget/ExtViews.h"
#include "Widget/UIBuilders.h"
#include "Widget/VoLabelTTF.h"

#include <gmock/gmock.h>

#include <cstring>

using protocol::MsgId;
using testing::ElementsAre;

namespace {

/// Cards of the test: id, icon, name, text, range, target kind, type.
constexpr std::string_view kCards = "1,card_01,Gold,Gain,0,1,0\n"
                                    "3,card_03,Rob,Take,3,2,2\n"
                                    "6,card_06,Stone,Block,4,1,6\n"
                                    "9,card_09,Slow,Short,6,2,9\n"
                                    "24,card_24,Dice,Choose,0,13,0\n";
// Added to a card's id to give its item's base id: card 3 is item 21003.
constexpr int32_t kTempCards = 21000;

class CardPlay : public HudStage {
protected:
    void SetUp() override {
        // Written before the base set-up, which loads the tables; a table written after it would
        // not be read. The bag's size of 12 follows the set-up and is the second number of the
        // counter.
        pack.table("client/csv/cardInfo.csv", kCards);
        HudStage::SetUp();
        player().getPlayerItemList()->setPacketSumResult({0, 12});
    }
    /// Temporary cards of these card ids, their GUIDs the ids.
    void cards(std::vector<int32_t> ids) {
        protocol::World2ClientGetItemListResult bag{.result = protocol::ResultCode::Success,
                                                    .bag =
                                                        static_cast<uint8_t>(protocol::ItemPacketType::Cards),
                                                    .capacity = 12};
        // As the GUID equals the card id, a request tells at once which card was used. An id
        // listed twice would give two items with one GUID.
        for (int32_t id : ids)
            bag.items.push_back({.guid = id, .baseId = kTempCards + id, .count = 1});
        // The new list takes the place of the old one, so an empty list empties the bag.
        player().OnGetItemListResult(bag);
    }
    void opponents(std::vector<std::pair<uint8_t, TilePlace>> camps) {
        std::vector<protocol::Msg_MapNpcInfo> list;
        // Each opponent is entered twice: in the player's list of opponents, and as a pawn whose
        // tile the board link hands out for measuring the range.
        for (const auto& [camp, tile] : camps) {
            list.push_back({.camp = camp, .gold = 300, .npcKind = 1});
            pawns[camp] = {.camp = camp, .tile = tile, .figure = 2};
        }
        player().SetNpcInfoVec(list);
    }
    UICardLayer* bag() { return open<UICardLayer>(UITYPE_CARD_BAG); }
    // Calls the button's action directly with its tag, position counted from 0, so a card scrolled
    // out of view can be chosen too.
    void choose(UICardLayer& layer, int position) {
        layer.touchSelectItemButtonAction(UICardLayer::kCardButtonTag + position);
    }
    /// The card uses sent: GUID and target.
    std::vector<std::pair<int64_t, int32_t>> cardsUsed() {
        std::vector<std::pair<int64_t, int32_t>> used;
        for (const Request& request : requests())
            if (request.id == MsgId::UseItem) {
                int64_t guid = 0;
                int32_t target = 0;
                // The GUID fills bytes 0 to 7, byte 8 is skipped and the target fills bytes 9 to
                // 12. Copying avoids a misaligned read at offset 9. Both numbers are taken in the
                // machine's own byte order.
                std::memcpy(&guid, request.body.data(), sizeof guid);
                std::memcpy(&target, request.body.data() + 9, sizeof target);
                used.emplace_back(guid, target);
            }
        return used;
    }
    /// The OK buttons of the chooser's slots, by tag.
    static std::vector<engine::Button*> slotButtons(engine::Node& root) {
        std::vector<engine::Button*> found;
        for (const auto& child : root.children()) {
            // The close button is left out by its tag. The rest come in the order of the tree,
            // each before the buttons below it, so the indices the tests use follow the order in
            // which the slots were added.
            if (auto* button = dynamic_cast<engine::Button*>(child.get());
                button && button->tag() != kCloseButtonTag)
                found.push_back(button);
            for (engine::Button* inner : slotButtons(*child))
                found.push_back(inner);
        }
        return found;
    }
};

TEST_F(CardPlay, TheStripScrollsOnlyBeyondFourCards) {
    cards({1, 3, 6, 9});
    UICardLayer* layer = bag();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->counter()->getString(), "4 / 12");
    EXPECT_EQ(layer->cardText()->getString(), "Gain");
    ui().removeUI(UITYPE_CARD_BAG);
    cards({1, 3, 6, 9, 24});
    layer = bag();
    EXPECT_EQ(layer->counter()->getString(), "5 / 12");
    choose(*layer, 4);
    EXPECT_EQ(layer->selectedTemp(), 4);
    EXPECT_EQ(layer->cardText()->getString(), "Choose");
    // Choosing the chosen card again keeps it; it does not clear the choice.
    choose(*layer, 4);
    EXPECT_EQ(layer->selectedTemp(), 4);
}

TEST_F(CardPlay, ACardWithoutATargetGoesAtOnceBehindTheBlanket) {
    ui().createUI(UITYPE_SYS_GO, scene.get());
    ui().setSysUILayerEnable(true);
    cards({1});
    UICardLayer* layer = bag();
    ASSERT_TRUE(layer);
    tap(*layer->getBtnTempOk());
    // The target is 0 for a card that needs none. The bag stays open, while the go button is
    // switched off after the card is sent.
    EXPECT_THAT(cardsUsed(), ElementsAre(std::pair<int64_t, int32_t>{1, 0}));
    EXPECT_TRUE(ui().getLayer(UITYPE_CARD_BAG));
    EXPECT_FALSE(ui().layer<SysGoLayer>(UITYPE_SYS_GO)->getButtonPoint()->isEnabled());
}

TEST_F(CardPlay, TheDiceCardAsksForAFace) {
    cards({24});
    UICardLayer* layer = bag();
    ASSERT_TRUE(layer);
    layer->touchYesAction();
    auto* dice = ui().layer<UICardSelectDice>(UITYPE_CARD_SELECT_DICE);
    ASSERT_TRUE(dice);
    EXPECT_EQ(dice->getDice(5)->position(), (engine::Point{600, 154}));
    tap(*dice->getDice(5));
    // The first send leaves a blank layer that would catch the next tap, so it is removed by hand.
    // Die 5 then stands for face 6 and die 0 for face 1: the face sent is the index plus one.
    ui().removeUI(UITYPE_CONNECT_BLANK);
    tap(*dice->getDice(0));
    EXPECT_THAT(cardsUsed(),
                ElementsAre(std::pair<int64_t, int32_t>{24, 6}, std::pair<int64_t, int32_t>{24, 1}));
    EXPECT_TRUE(ui().getLayer(UITYPE_CARD_SELECT_DICE));
}

TEST_F(CardPlay, AnOpponentCardNeedsAnOpponentInRange) {
    // The player's pawn stands at 10, 10 and card 3 reaches 3 tiles, so an opponent ten tiles off
    // on both axes is out of range. A hover text comes in place of the chooser.
    opponents({{2, {20, 20}}});
    cards({3});
    UICardLayer* layer = bag();
    ASSERT_TRUE(layer);
    layer->touchYesAction();
    EXPECT_EQ(ui().msgBoxType(), MSGBOX_HOVER_TEXT);
    EXPECT_FALSE(ui().getLayer(UITYPE_CARD_SELECT_PLAYER));
    EXPECT_TRUE(cardsUsed().empty());
}

TEST_F(CardPlay, TheChooserKeepsEachOpponentsPlaceAndSendsItsCamp) {
    // Camp 4 is two tiles off on both axes and still within the range of 3, so the steps are not
    // added up. Camp 3 is too far: its middle place stays empty, and camp 4 keeps the third place
    // at 594 instead of moving up.
    opponents({{2, {11, 11}}, {3, {20, 20}}, {4, {12, 12}}});
    cards({3});
    UICardLayer* layer = bag();
    ASSERT_TRUE(layer);
    layer->touchYesAction();
    auto* chooser = ui().layer<UICardSelectPlayer>(UITYPE_CARD_SELECT_PLAYER);
    ASSERT_TRUE(chooser);
    const auto buttons = slotButtons(*chooser);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->parent()->position().x, 206);
    EXPECT_EQ(buttons[1]->parent()->position().x, 594);
    tap(*buttons[1]);
    EXPECT_THAT(cardsUsed(), ElementsAre(std::pair<int64_t, int32_t>{3, 4}));
    EXPECT_FALSE(ui().getLayer(UITYPE_CARD_SELECT_PLAYER));
}

TEST_F(CardPlay, PawnsInLabourOrPrisonCannotBeTargeted) {
    opponents({{2, {11, 11}}});
    // The pawn is well within range, so the chooser does open, but it offers no button for a pawn
    // that was sent away.
    pawns[2].sentAway = true;
    cards({3});
    UICardLayer* layer = bag();
    ASSERT_TRUE(layer);
    layer->touchYesAction();
    auto* chooser = ui().layer<UICardSelectPlayer>(UITYPE_CARD_SELECT_PLAYER);
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(slotButtons(*chooser).empty());
}

TEST_F(CardPlay, ACardForAnyoneOffersThePlayerToo) {
    opponents({{2, {11, 11}}, {3, {12, 12}}});
    // Card 9 has the same target kind as card 3, which offered no slot for the player, so that
    // kind alone does not decide it. The own slot comes after the two opponents and sends camp 1.
    cards({9});
    UICardLayer* layer = bag();
    ASSERT_TRUE(layer);
    layer->touchYesAction();
    auto* chooser = ui().layer<UICardSelectPlayer>(UITYPE_CARD_SELECT_PLAYER);
    ASSERT_TRUE(chooser);
    const auto buttons = slotButtons(*chooser);
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[2]->tag(), UICardSelectPlayer::kOwnSlotTag);
    EXPECT_EQ(buttons[2]->parent()->position().x, 594);
    tap(*buttons[2]);
    EXPECT_THAT(cardsUsed(), ElementsAre(std::pair<int64_t, int32_t>{9, 1}));
}

TEST_F(CardPlay, AnUnusableCardDoesNothing) {
    // Card 6 shares its target kind with card 1, which is sent at once, yet pressing OK here sends
    // nothing and leaves the bag open.
    cards({6});
    UICardLayer* layer = bag();
    ASSERT_TRUE(layer);
    layer->touchYesAction();
    EXPECT_TRUE(cardsUsed().empty());
    EXPECT_TRUE(ui().getLayer(UITYPE_CARD_BAG));
    // Emptied while the page is open: after the update no card is left to choose, and OK must cope
    // with that.
    cards({});
    layer->updateCardUI();
    layer->touchYesAction();
    EXPECT_EQ(layer->counter()->getString(), "0 / 12");
    EXPECT_TRUE(cardsUsed().empty());
}

TEST_F(CardPlay, ALargerBagIsOfferedForMoney) {
    // A price of 0 means that no larger bag is on offer, so the button is hidden. The page is
    // opened again below to show the new price's effect.
    setUserInfo(UserInfoType::CardSlotPrice, 0);
    UICardLayer* layer = bag();
    ASSERT_TRUE(layer);
    EXPECT_FALSE(layer->addBagButton()->isVisible());
    ui().removeUI(UITYPE_CARD_BAG);

    setUserInfo(UserInfoType::CardSlotPrice, 50);
    layer = bag();
    EXPECT_TRUE(layer->addBagButton()->isVisible());
    // One short of the price of 50 is refused, and exactly 50 is enough to be asked.
    setMoney(49);
    layer->touchAddCardBagButtonAction();
    EXPECT_EQ(ui().msgBoxType(), MSGBOX_NO_MONEY);
    setMoney(50);
    layer->touchAddCardBagButtonAction();
    EXPECT_EQ(ui().msgBoxType(), MSGBOX_CONFIRM_CARD_BAG);
    // Covers both presses: the question alone buys nothing, so no request of any kind may have
    // gone out.
    EXPECT_TRUE(requestIds().empty());
}

} // namespace
