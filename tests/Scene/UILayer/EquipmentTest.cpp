// A piece of equipment through its life, by taps against the practice server: bought at the blacksmith,
// put on with its changes shown, strengthened, taken off and sold.

#include "Scene/UILayer/PagePractice.h"
#include "support/OwnAddress.h"

#include "Config/ItemInfoManager.h"
#include "Game/Rules/ItemFigures.h"
#include "Net/Senders/Item.h"
#include "Net/Senders/Move.h"
#include "Scene/UILayer/MapUILayer/BlackSmithLayer.h"
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"
#include "Scene/UILayer/MapUILayer/SelectEquitLayer.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHooks.h"

using protocol::ItemPacketType;
using protocol::MsgId;

// Stands in for the board. The reply with the offers fills goods and opens the blacksmith page,
// which asks for them back through the smithGoods hook; the helpers below then find rows, pieces
// and worn slots for the tests.
class Equipment : public PagePractice {
protected:
    void SetUp() override {
        PagePractice::SetUp();
        // The board keeps the offers; the stock reply opens the page through the board, which these
        // tests have not, so they open it as the board does.
        pageHooks().smithGoods = [this] { return goods; };
        // The offers are stored before the page is built, because the page gets them through the
        // hook from goods. In the other order it could be drawn with the zeros goods starts with.
        standIns.emplace_back(MsgId::GetRefreshItemResult, [this](protocol::Bytes body) {
            goods = protocol::decode<protocol::World2ClientGetRefreshItemResult>(body).offers;
            stage.ui().setEMoveEndType(UITYPE_BLACKSMITH);
            stage.ui().createUI(UITYPE_BLACKSMITH, stage.scene.get());
        });
    }

    /// Scrolls a list so that the row shows, and taps it.
    bool tapRow(BaseUILayer& page, int row, bool horizontal) {
        // Takes the first list found on the page, so it fits pages whose first list is the wanted
        // one. With no list it returns false, which the callers' ASSERT_TRUE turns into a failure.
        const auto lists = stage.all<ListView>(page);
        if (lists.empty())
            return false;
        ListView& list = *lists.front();
        // The row has to be in view before it can be tapped. The frame lets the scroll take
        // effect, and the cell is looked up only after it.
        list.setOffsetForCell(row, horizontal ? ExtTableView::kHorizontal : ExtTableView::kVertical);
        stage.frames(1);
        return stage.tap(list.cellAtIndex(row));
    }

    // Opens the chooser for one slot of kHero. Slot and hero reach the page through GameData and
    // not as arguments, so both are set before createUI.
    BaseUILayer& chooser(HeroEquipType slot) {
        GameData::Instance()->equipSlot = static_cast<int32_t>(slot);
        GameData::Instance()->heroPageId = kHero;
        stage.ui().createUI(UITYPE_SELECT_EQUIP, stage.scene.get());
        stage.frames(1);
        return *stage.ui().getLayer(UITYPE_SELECT_EQUIP);
    }

    // Looks the piece up anew at each call, so waiting loops see the level and owner as the server
    // last gave them. It is null once the piece has left the bag, which is how the sale is
    // recognised.
    const protocol::Msg_PlayerItemInfo* piece(int64_t guid) const {
        return Player::Instance()->getPlayerItemList()->FindItemByGuid(ItemPacketType::Equipment, guid);
    }
    // The GUID of the piece in this slot, or 0 when nothing is worn there. The hero's entry is
    // dereferenced, so the player must have kHero before this is called.
    int64_t worn(HeroEquipType slot) const {
        return Player::Instance()->getPlayerHeroList()->FindHeroInfo(kHero)->equipment[static_cast<size_t>(
            slot)];
    }

    // The chooser is opened for this hero and worn() reads the same one, so a piece put on by the
    // page is found by the check.
    static constexpr int32_t kHero = 7;
    std::array<int32_t, 8> goods{};
};

TEST_F(Equipment, APieceIsBoughtWornWithItsChangesStrengthenedTakenOffAndSold) {
    enter(ownAddress(), "kai", {"set {} gold 20000"});
    standOn(practice::MapBlockType::Blacksmith);
    NetGetFreshItemInfo();
    ASSERT_TRUE(stage.until([this] { return stage.ui().getLayer(UITYPE_BLACKSMITH) != nullptr; }));
    auto* smith = stage.ui().layer<BlackSmithLayer>(UITYPE_BLACKSMITH);
    stage.frames(1);
    stage.shot("blacksmith-offers");

    // Eight pieces in four slots: two of them share one.
    int first = -1, second = -1;
    // Both loops stop as soon as second is set, so the earliest pair wins. If the slots of the
    // first four offers were 0, 1, 2, 1, then a = 0 finds no partner and a = 1 meets b = 3, giving
    // first 1 and second 3. Two pieces for one slot are needed later, to compare one with the
    // other.
    for (int a = 0; a < 8 && second < 0; ++a)
        for (int b = a + 1; b < 8 && second < 0; ++b)
            if (slotOfItem(goods[static_cast<size_t>(a)]) == slotOfItem(goods[static_cast<size_t>(b)]))
                first = a, second = b;
    ASSERT_GE(second, 0);
    const HeroEquipType slot = *slotOfItem(goods[static_cast<size_t>(first)]);

    // Gold and price are taken before the tap, so the check after the purchase can ask for exactly
    // their difference.
    const int32_t goldBefore = Player::Instance()->getPlayerBaseInfo().gold;
    const int32_t price = ItemInfoManager::Instance()->FindItemInfo(goods[static_cast<size_t>(first)])->price;
    ASSERT_TRUE(tapRow(*smith, first, true));
    EXPECT_EQ(smith->selectedOffer(), first);
    ASSERT_TRUE(stage.tap(stage.button(*smith, "btnbuy.png")));
    ASSERT_TRUE(untilSent(MsgId::BuyItem, 1));
    // The counter shows that the request went out; the piece itself counts only when it is in the
    // client's bag, so that is waited for too.
    ASSERT_TRUE(
        stage.until([] { return Player::Instance()->getPlayerItemList()->getUnEquitItemNum() == 1; }));
    EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().gold, goldBefore - price);
    EXPECT_TRUE(smith->isBought(first));
    stage.frames(20);
    // The cover is laid on the card: over its name, price and icon place, which share one node.
    const engine::Sprite* cover = stage.sprite(*smith, "cardBack_2.png");
    ASSERT_NE(cover, nullptr);
    for (const auto& sibling : cover->parent()->children()) {
        // The cover is among its parent's children and cannot stand above itself, so it is left
        // out of the comparison.
        if (sibling.get() != cover) {
            EXPECT_GT(cover->zOrder(), sibling->zOrder());
        }
    }
    stage.shot("blacksmith-bought");

    // All messages are counted here, not just purchases: the page must refuse a second purchase by
    // itself, without asking the server. The six frames give a wrongly sent request time to show
    // up.
    const size_t before = sentCount();
    ASSERT_TRUE(stage.tap(stage.button(*smith, "btnbuy.png")));
    stage.frames(6);
    EXPECT_EQ(sentCount(), before) << "bought already";
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("yigoumai")));

    ASSERT_TRUE(tapRow(*smith, second, true));
    ASSERT_TRUE(stage.tap(stage.button(*smith, "btnbuy.png")));
    ASSERT_TRUE(untilSent(MsgId::BuyItem, 2));
    ASSERT_TRUE(
        stage.until([] { return Player::Instance()->getPlayerItemList()->getUnEquitItemNum() == 2; }));
    ASSERT_TRUE(stage.tap(stage.button(*smith, "btnclose.png")));
    ASSERT_TRUE(untilSent(MsgId::EndCurrentAct, 1));

    // Put on the first: nothing is worn there yet, so the changes are the piece's own values.
    BaseUILayer* page = &chooser(slot);
    auto* choice = dynamic_cast<SelectEquitLayer*>(page);
    // Exactly two, since the pair was picked to share this slot and nothing else fits it.
    ASSERT_EQ(choice->candidates().guids.size(), 2u);
    // The GUIDs follow the chooser's rows, which need not be the order of buying. From here on,
    // first and second mean these rows and no longer the indices of the offers.
    const int64_t firstGuid = choice->candidates().guids[0];
    const int64_t secondGuid = choice->candidates().guids[1];
    EXPECT_TRUE(stage.button(*page, "btnequit.png"));
    // No row was tapped, so this also proves that the first row is chosen when the page opens.
    ASSERT_TRUE(stage.tap(choice->getBtn(SelectEquitLayer::BUTTON_EQUIP)));
    ASSERT_TRUE(untilSent(MsgId::EquipItem, 1));
    ASSERT_TRUE(stage.until([&] { return worn(slot) == firstGuid; }));
    EXPECT_EQ(stage.ui().getLayer(UITYPE_SELECT_EQUIP), nullptr);

    // The second against the first: each figure's change in green when it rises, in red when it falls.
    page = &chooser(slot);
    choice = dynamic_cast<SelectEquitLayer*>(page);
    EXPECT_TRUE(stage.button(*page, "btnxiezhuang.png")) << "the worn piece comes first";
    // Row 0 holds the worn piece and would be taken off; row 1 is the other piece, so the button
    // changes back to putting on.
    ASSERT_TRUE(tapRow(*page, 1, false));
    EXPECT_EQ(choice->selectedRow(), 1);
    EXPECT_TRUE(stage.button(*page, "btnequit.png"));
    const BaseItemInfo& next = *ItemInfoManager::Instance()->FindItemInfo(piece(secondGuid)->baseId);
    const BaseItemInfo& now = *ItemInfoManager::Instance()->FindItemInfo(piece(firstGuid)->baseId);
    // The expected changes, the new piece against the worn one. They are worked out apart from the
    // page and then compared with its labels.
    const ItemValues change = equipChange(next, 0, &now, 0);
    int shown = 0;
    // The changes are found by their text alone, among all labels of the page: +12 counts as a
    // rise and -5 as a fall, while a lone sign or a dash before a letter is passed over.
    for (VoLabelTTF* label : stage.all<VoLabelTTF>(*page)) {
        const std::string& text = label->getString();
        const bool rise = text.starts_with('+') && text.size() > 1;
        // The length is tested before the second character is read. The cast is needed because
        // isdigit is undefined for negative values, which a plain char of non-ASCII text can have.
        const bool fall =
            text.starts_with('-') && text.size() > 1 && std::isdigit(static_cast<unsigned char>(text[1]));
        if (!rise && !fall)
            continue;
        ++shown;
        EXPECT_EQ(label->getColor(), rise ? kGainColour : kLossColour) << text;
        // std::stoi keeps the sign, so +12 is looked for as 12 and -5 as -5. This proves only that
        // the number is one of the changes, not that it stands beside the right figure.
        EXPECT_NE(std::ranges::find(change.values, std::stoi(text)), change.values.end()) << text;
    }
    // Catches changes that have no label. For values 12, -5 and 0 two labels must be found, since
    // a figure that stays the same shows no change.
    EXPECT_EQ(shown, std::ranges::count_if(change.values, [](int32_t value) { return value != 0; }));
    stage.shot("equipment-chooser-changes");
    ASSERT_TRUE(stage.tap(choice->getBtn(SelectEquitLayer::BUTTON_EQUIP)));
    ASSERT_TRUE(untilSent(MsgId::EquipItem, 2));
    ASSERT_TRUE(stage.until([&] { return worn(slot) == secondGuid; }));

    // Strengthen the worn piece from the hero's slots.
    stage.ui().createUI(UITYPE_QIANGHUA_LIST, stage.scene.get());
    stage.frames(1);
    auto* forge = stage.ui().layer<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST);
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(forge->viewMode(), ItemNewQiangHuaListLayer::VIEW_HERO);
    // Nothing was tapped on this page yet: it opens on the hero's view with this slot chosen. In
    // that view the chosen piece is numbered by its slot.
    EXPECT_EQ(forge->selectedPiece(), static_cast<int>(slot));
    EXPECT_TRUE(stage.shows(*forge, formatText("%s Lv:%d", next.name, 0)));
    ASSERT_TRUE(stage.tap(forge->getbtn(ItemNewQiangHuaListLayer::BUTTON_STRENGTHEN)));
    ASSERT_TRUE(untilSent(MsgId::ConsoItem, 1));
    // The level is awaited in the player's data, and the two frames after it let the page draw the
    // new level before its texts are read.
    ASSERT_TRUE(stage.until([&] { return piece(secondGuid)->level == 1; }));
    stage.frames(2);
    EXPECT_TRUE(stage.shows(*forge, formatText("%s Lv:%d", next.name, 1)));
    EXPECT_TRUE(stage.shows(*forge, "1")) << "the slot's badge";
    stage.shot("strengthening-strengthened");
    ASSERT_TRUE(stage.tap(forge->getbtn(ItemNewQiangHuaListLayer::BUTTON_CLOSE)));

    // Take it off: the worn piece is the first row, and the button says so.
    page = &chooser(slot);
    ASSERT_TRUE(stage.tap(stage.button(*page, "btnxiezhuang.png")));
    // Taking off goes out under the same message id as putting on, so this is the third EquipItem
    // of the test.
    ASSERT_TRUE(untilSent(MsgId::EquipItem, 3));
    ASSERT_TRUE(stage.until([&] { return worn(slot) == 0; }));
    // The piece's own entry must agree with the hero's empty slot: an owner of 0 or less means
    // that no hero wears it.
    EXPECT_LE(piece(secondGuid)->heroId, 0);

    // Sell it through the sell box, as the player page offers it.
    stage.ui().hooks().itemForSale = [&] {
        return SaleOffer{
            SaleOffer::Found::Item, static_cast<int32_t>(ItemPacketType::Equipment), secondGuid,
            Player::Instance()->getPlayerItemList()->getItemSalePrice(ItemPacketType::Equipment, secondGuid),
            next.name};
    };
    const int32_t goldBeforeSale = Player::Instance()->getPlayerBaseInfo().gold;
    stage.ui().addMsgLayer(MSGBOX_SELL_ITEM, stage.scene.get());
    stage.frames(1);
    ASSERT_NE(stage.ui().getMessageBoxLayer(), nullptr);
    ASSERT_TRUE(stage.tap(stage.ui().getMessageBoxLayer()->okButton()));
    ASSERT_TRUE(untilSent(MsgId::DelItem, 1));
    ASSERT_TRUE(stage.until([&] { return piece(secondGuid) == nullptr; }));
    // Asks only that the sale brought some gold, not that it brought the price offered.
    EXPECT_GT(Player::Instance()->getPlayerBaseInfo().gold, goldBeforeSale);
    stage.frames(2);
    EXPECT_EQ(stage.ui().getMessageBoxLayer(), nullptr);
}

TEST_F(Equipment, StrengtheningAsksForTheGoldFirstAndForTheMoneyOfASureSuccessAfter) {
    // The same id stands as plain text in the give command below; the two must be changed
    // together.
    constexpr int32_t kStaff = 1001;
    // Gold of 200 is too little for the first level, and money of 0 makes the later question of a
    // sure success fail first.
    enter(ownAddress(), "lan", {"set {} gold 200", "set {} money 0", "give {} 1001 1"});
    stage.ui().createUI(UITYPE_QIANGHUA_LIST, stage.scene.get());
    stage.frames(1);
    auto* forge = stage.ui().layer<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST);
    ASSERT_NE(forge, nullptr);
    // The heroes take the rows from 0 on, one each, so their number is the index of the row after
    // them, which holds the unworn pieces. With three heroes that is row 3.
    const int unwornRow = Player::Instance()->getPlayerHeroList()->getHeroListNum();
    ASSERT_TRUE(tapRow(*forge, unwornRow, false));
    ASSERT_EQ(forge->viewMode(), ItemNewQiangHuaListLayer::VIEW_UNWORN);
    const int64_t guid =
        Player::Instance()->getPlayerItemList()->FindItemByBaseID(ItemPacketType::Equipment, kStaff)->guid;
    const std::string name = ItemInfoManager::Instance()->FindItemInfo(kStaff)->name;
    EXPECT_TRUE(stage.shows(*forge, formatText("%s Lv:%d", name, 0)));
    // Kept and tapped through the whole test, which works because the page stays open from here to
    // the end.
    engine::Button* strengthen = forge->getbtn(ItemNewQiangHuaListLayer::BUTTON_STRENGTHEN);

    // The first level costs more gold than the player has.
    size_t before = sentCount();
    ASSERT_TRUE(stage.tap(strengthen));
    stage.frames(6);
    EXPECT_EQ(sentCount(), before) << "too little gold";
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("nogold")));

    // Gold is not set again after this, so 5000 has to last for both levels.
    ASSERT_EQ(server->controls().command("set lan gold 5000"), "ok");
    ASSERT_TRUE(stage.until([] { return Player::Instance()->getPlayerBaseInfo().gold == 5000; }));
    ASSERT_TRUE(stage.tap(strengthen));
    ASSERT_TRUE(untilSent(MsgId::ConsoItem, 1));
    ASSERT_TRUE(stage.until([&] { return piece(guid)->level == 1; }));
    stage.frames(2);
    EXPECT_TRUE(stage.shows(*forge, formatText("%s Lv:%d", name, 1)));

    // A sure success costs what the next level's rate lacks of a hundred, in money the player lacks.
    ASSERT_TRUE(stage.tap(forge->getbtn(ItemNewQiangHuaListLayer::BUTTON_MONEY)));
    ASSERT_TRUE(forge->moneyMode());
    const int32_t price = forge->moneyPrice();
    // With a price of 0 the player's empty purse would be enough, and the refusal below would test
    // nothing.
    ASSERT_GT(price, 0);
    before = sentCount();
    ASSERT_TRUE(stage.tap(strengthen));
    stage.frames(6);
    EXPECT_EQ(sentCount(), before) << "too little money";
    // Money is checked before the question is asked, so a player who cannot pay never sees the
    // box.
    EXPECT_EQ(stage.ui().getMessageBoxLayer(), nullptr);
    EXPECT_TRUE(stage.shows(*stage.scene, uiText("nomoney")));

    // Exactly the price: having just enough must be accepted, and the 0 left at the end proves
    // that the whole price was taken.
    ASSERT_EQ(server->controls().command(fmt::format("set lan money {}", price)), "ok");
    ASSERT_TRUE(stage.until([&] { return Player::Instance()->getPlayerBaseInfo().money == price; }));
    ASSERT_TRUE(stage.tap(strengthen));
    stage.frames(2);
    MessageBoxLayer* box = stage.ui().getMessageBoxLayer();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), textOf("qianghuamoney", price));
    // The count dates from before the refused tap, so it covers both the refusal and the opening
    // of the box.
    EXPECT_EQ(sentCount(), before) << "only the box's OK sends";
    ASSERT_TRUE(stage.tap(box->okButton()));
    ASSERT_TRUE(untilSent(MsgId::ConsoItem, 2));
    ASSERT_TRUE(stage.until([&] { return piece(guid)->level == 2; }));
    EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().money, 0);
    stage.frames(2);
    EXPECT_TRUE(stage.shows(*forge, formatText("%s Lv:%d", name, 2)));
}
