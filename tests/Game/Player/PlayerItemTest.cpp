/*
 * Tests the three item bags and the temporary items. A list message fills a bag and single pushes
 * then add, update or delete entries; PlayerItem keeps the derived lists of unworn pieces and
 * cards in step and returns a notice of what to announce. Names and prices come from the loaded
 * tables, so items without a row are tested too. One source leaves its item in GameData, which
 * outlives each test.
 */
#include "Game/Player/PlayerItem.h"
#include "Game/GameData.h"
#include "Game/GameTablesFixture.h"
#include "Game/Player/UpdateType.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::ElementsAre;

namespace {

// The defaults describe one unworn piece at level 0; a hero id above 0 means the piece is worn.
Msg_PlayerItemInfo record(int64_t guid, int32_t baseId, int32_t heroId = 0, uint8_t count = 1,
                          uint8_t level = 0) {
    return {guid, baseId, heroId, count, level};
}

World2ClientGetItemListResult list(ItemPacketType bag, int16_t capacity,
                                   std::vector<Msg_PlayerItemInfo> items) {
    return {ResultCode::Success, static_cast<uint8_t>(bag), capacity, std::move(items)};
}

// The source number matters only to tests about announcements, so it comes last and defaults to 0.
World2ClientUpdateItemInfoResult push(UpdateType kind, ItemPacketType bag, Msg_PlayerItemInfo item,
                                      int16_t source = 0) {
    return {static_cast<uint16_t>(kind), static_cast<uint8_t>(bag), source, item};
}

class PlayerItemTest : public testing::Test {
protected:
    void SetUp() override { fixture::loadTables(); }

    // New for each test, while data below is the shared store. Tests that read pendingCardBagItem
    // therefore set it to 0 first.
    PlayerItem items;
    GameData& data = *GameData::Instance();
};

} // namespace

TEST_F(PlayerItemTest, UnwornPiecesShareTheItemBagWithTheItems) {
    items.OnGetItemListResult(
        list(ItemPacketType::Items, 0,
             {record(1, fixture::kBun), record(2, fixture::kBun), record(3, fixture::kBun),
              record(4, fixture::kBun), record(5, fixture::kBun), record(6, fixture::kBun)}));
    items.OnGetItemListResult(list(ItemPacketType::Equipment, 10,
                                   {record(10, fixture::kSword, 0), record(11, fixture::kSword, -1),
                                    record(12, fixture::kSword, 57), record(13, fixture::kBook, 0),
                                    record(14, fixture::kBook, 0)}));
    // These are positions in the equipment list, not guids. Hero ids 0 and -1 both count as
    // unworn; the sword at position 2 is worn by hero 57.
    EXPECT_THAT(items.getUnEquitItem(), ElementsAre(0, 1, 3, 4));
    // The items list said 0 and the equipment list 10. The two bags share one capacity, and the
    // later message wins.
    EXPECT_EQ(items.getItemPacketSum(ItemPacketType::Items), 10); // the equipment list came last
    // Six buns and four unworn pieces fill the 10 places.
    EXPECT_TRUE(items.GetItemBagPacketIsFull(ItemPacketType::Items));

    items.OnUpdateItemInfoResult(
        push(UpdateType::Update, ItemPacketType::Equipment, record(13, fixture::kBook, 57)), false);
    // Hero 57 puts on the book at position 3, which frees a place: 6 + 3 = 9.
    EXPECT_THAT(items.getUnEquitItem(), ElementsAre(0, 1, 4));
    EXPECT_FALSE(items.GetItemBagPacketIsFull(ItemPacketType::Items));
    // An update changes the piece where it stands, so its position is kept.
    EXPECT_EQ(items.FindItemReturnInt(ItemPacketType::Equipment, 13), 3);
    EXPECT_EQ(items.FindItemForIndex(ItemPacketType::Equipment, 5), nullptr);
    // 3 names no bag, so the search finds nothing even though guid 10 exists.
    EXPECT_EQ(items.FindItemByGuid(static_cast<ItemPacketType>(3), 10), nullptr);
}

TEST_F(PlayerItemTest, CardListsFollowTheBagAndCountARepeatedGuidOnce) {
    items.OnGetItemListResult(list(ItemPacketType::Cards, 30,
                                   {record(1, fixture::kTempCard), record(2, fixture::kVipCard),
                                    record(3, 20000), record(4, 20001), record(1, fixture::kTempCard)}));
    // Five records came, but guid 1 came twice and is held once.
    EXPECT_EQ(items.getItemListNum(ItemPacketType::Cards), 4);
    EXPECT_EQ(items.getTempCardNum(), 1);
    // Cards 21000 and 20001 count here; 20000 belongs to neither list, as the deletes below show.
    EXPECT_EQ(items.getVipCardNum(), 2);

    items.OnUpdateItemInfoResult(push(UpdateType::Add, ItemPacketType::Cards, record(1, fixture::kTempCard)),
                                 true);
    // Adding a guid the bag already has must not list the card a second time.
    EXPECT_EQ(items.getTempCardNum(), 1);
    items.OnUpdateItemInfoResult(push(UpdateType::Delete, ItemPacketType::Cards, record(3, 0)), true);
    // Deleting guid 3 changes nothing here, because that card was not in the list. Deleting guid 2
    // takes the count to 1 and leaves guid 4 at the front.
    EXPECT_EQ(items.getVipCardNum(), 2);
    items.OnUpdateItemInfoResult(push(UpdateType::Delete, ItemPacketType::Cards, record(2, 0)), true);
    EXPECT_EQ(items.getVipCardNum(), 1);
    EXPECT_EQ(items.getVipCardGUIDForIndex(0), 4);
    // 0 is the answer past the end, so it cannot be a real card's guid.
    EXPECT_EQ(items.getVipCardGUIDForIndex(1), 0);

    items.OnGetItemListResult(list(ItemPacketType::Cards, 30, {record(9, 100)}));
    // A new list replaces the bag, and the card lists must be rebuilt with it or they would name
    // cards that are gone.
    EXPECT_EQ(items.getTempCardNum(), 0);
    EXPECT_EQ(items.getVipCardNum(), 0);
    EXPECT_EQ(items.getTempCardGUIDForIndex(0), 0);
}

TEST_F(PlayerItemTest, AnAddedItemIsAnnouncedByItsChangeSource) {
    // Silent, shown with its icon, and left for the card-bag square.
    auto silent = items.OnUpdateItemInfoResult(
        push(UpdateType::Add, ItemPacketType::Items, record(1, fixture::kBun), 8006), true);
    // Source 8006 says nothing about the item, but the pages still have to show it.
    EXPECT_FALSE(silent.message);
    EXPECT_FALSE(silent.reward);
    EXPECT_TRUE(silent.refreshPages);

    auto shown = items.OnUpdateItemInfoResult(
        push(UpdateType::Add, ItemPacketType::Cards, record(2, fixture::kTempCard), 8012), true);
    // The text is the name from the table, and the animation carries the item's base id.
    EXPECT_EQ(shown.message, (FloatingMessage{FloatingKind::Item, "Storm"}));
    EXPECT_EQ(shown.reward, (RewardAnimation{3, fixture::kTempCard}));

    data.pendingCardBagItem = 0;
    auto later = items.OnUpdateItemInfoResult(
        push(UpdateType::Add, ItemPacketType::Items, record(3, fixture::kBun), 8004), true);
    EXPECT_FALSE(later.message);
    // Source 8004 gives no message and leaves the base id for whoever announces it later.
    EXPECT_EQ(data.pendingCardBagItem, fixture::kBun);
    // Guids 1 and 3; the card went into its own bag.
    EXPECT_EQ(items.getItemListNum(ItemPacketType::Items), 2);
}

TEST_F(PlayerItemTest, AnAddOffTheBoardOrWithoutATableRowIsKeptUnannounced) {
    data.pendingCardBagItem = 0;
    auto offBoard = items.OnUpdateItemInfoResult(
        push(UpdateType::Add, ItemPacketType::Items, record(1, fixture::kBun), 8004), false);
    EXPECT_FALSE(offBoard.message);
    EXPECT_FALSE(offBoard.refreshPages);
    // The same source as before, but off the board nothing is left to announce later.
    EXPECT_EQ(data.pendingCardBagItem, 0);

    auto unknown =
        items.OnUpdateItemInfoResult(push(UpdateType::Add, ItemPacketType::Equipment, record(2, 4444)), true);
    // Without a table row there is no name to show, so even on the board there is no message and
    // no refresh. The piece is still stored and listed as unworn.
    EXPECT_FALSE(unknown.message);
    EXPECT_FALSE(unknown.refreshPages);
    EXPECT_NE(items.FindItemByGuid(ItemPacketType::Equipment, 2), nullptr);
    EXPECT_THAT(items.getUnEquitItem(), ElementsAre(0));

    items.OnUpdateItemInfoResult(push(UpdateType::Add, ItemPacketType::Items, record(0, fixture::kBun)),
                                 true);
    // Guid 0 is refused, so the bag keeps just the first bun.
    EXPECT_EQ(items.getItemListNum(ItemPacketType::Items), 1);
}

TEST_F(PlayerItemTest, AGrowingCountIsAnnouncedAndAlwaysStored) {
    items.OnGetItemListResult(
        list(ItemPacketType::Items, 20, {record(1, fixture::kBun, 0, 2), record(2, 4444, 0, 1)}));

    auto more = items.OnUpdateItemInfoResult(
        push(UpdateType::Update, ItemPacketType::Items, record(1, fixture::kBun, 0, 5)), false);
    // The count rises from 2 to 5, and the message appears even with the board flag false.
    EXPECT_EQ(more.message, (FloatingMessage{FloatingKind::Item, "Bun"}));
    auto fewer = items.OnUpdateItemInfoResult(
        push(UpdateType::Update, ItemPacketType::Items, record(1, fixture::kBun, 0, 3)), false);
    // A fall from 5 to 3 is stored but not announced.
    EXPECT_FALSE(fewer.message);
    EXPECT_EQ(items.FindItemByGuid(ItemPacketType::Items, 1)->count, 3);

    // An item the table lacks still takes its new count, without a message.
    auto unknown = items.OnUpdateItemInfoResult(
        push(UpdateType::Update, ItemPacketType::Items, record(2, 4444, 0, 4)), false);
    EXPECT_FALSE(unknown.message);
    EXPECT_TRUE(unknown.refreshPages);
    EXPECT_EQ(items.FindItemByGuid(ItemPacketType::Items, 2)->count, 4);

    items.OnUpdateItemInfoResult(push(UpdateType::Delete, ItemPacketType::Items, record(1, 0)), false);
    items.OnUpdateItemInfoResult(push(UpdateType::Delete, ItemPacketType::Items, record(7, 0)), false);
    // Guid 7 was never in the bag, so deleting it changes nothing; guid 2 is left.
    EXPECT_EQ(items.getItemListNum(ItemPacketType::Items), 1);
}

TEST_F(PlayerItemTest, SalePricesByBag) {
    items.OnGetItemListResult(
        list(ItemPacketType::Equipment, 10, {record(1, fixture::kPricedPiece, 0, 1, 2), record(2, 4444)}));
    items.OnGetItemListResult(list(ItemPacketType::Items, 10, {record(3, fixture::kBun)}));
    items.OnGetItemListResult(list(ItemPacketType::Cards, 10, {record(4, 4444)}));

    // The sum is 62.5, and the fraction is cut off.
    EXPECT_EQ(items.getItemSalePrice(ItemPacketType::Equipment, 1), 62); // (1000 + 500 x 50 %) x 0.05
    // -1 means no price. It comes back for a piece without a table row and, below, for a guid that
    // is not in the bag.
    EXPECT_EQ(items.getItemSalePrice(ItemPacketType::Equipment, 2), -1);
    EXPECT_EQ(items.getItemSalePrice(ItemPacketType::Items, 3), 40);
    // A card sells for 1 even though its id has no table row.
    EXPECT_EQ(items.getItemSalePrice(ItemPacketType::Cards, 4), 1);
    EXPECT_EQ(items.getItemSalePrice(ItemPacketType::Items, 9), -1);
}

TEST_F(PlayerItemTest, TemporaryItemsByPushAndCapacities) {
    items.OnGetTempItemListResult({ResultCode::Success, {{fixture::kBun, 1, 500}}});
    const World2ClientUpdateTempItemInfoResult added{
        static_cast<uint16_t>(UpdateType::Add), 0, {fixture::kSword, 2, 900}};
    // The text puts the table name into the "linshiwupin" entry, "Found:%s".
    EXPECT_EQ(items.OnUpdateTempItemInfoResult(added).boardText, "Found:Sword");
    const World2ClientUpdateTempItemInfoResult beyond{
        static_cast<uint16_t>(UpdateType::Update), 2, {fixture::kBook, 1, 1}};
    // Two items are held, so position 2 is past the end. The update must change neither and add
    // none, yet it asks for a refresh.
    EXPECT_TRUE(items.OnUpdateTempItemInfoResult(beyond).refreshPages);
    // The added sword went to the end although its message carried position 0.
    EXPECT_EQ(items.FindTempItem(1)->baseId, fixture::kSword);
    EXPECT_EQ(items.FindTempItem(2), nullptr);
    const World2ClientUpdateTempItemInfoResult removed{static_cast<uint16_t>(UpdateType::Delete), 0, {}};
    items.OnUpdateTempItemInfoResult(removed);
    EXPECT_EQ(items.getTempItemNum(), 1);
    // Temporary items are removed by position, not by id: the bun at 0 goes and the sword moves up
    // into its place.
    EXPECT_EQ(items.FindTempItem(0)->baseId, fixture::kSword);

    items.setPacketSumResult({0, 12, {}});
    items.setPacketSumResult({1, 40, {}});
    // 0 sets the card bag and 1 the item bag. The 99 sent with 2 must reach neither of them.
    items.setPacketSumResult({2, 99, {}});
    EXPECT_EQ(items.getItemPacketSum(ItemPacketType::Cards), 12);
    EXPECT_EQ(items.getItemPacketSum(ItemPacketType::Items), 40);
}
