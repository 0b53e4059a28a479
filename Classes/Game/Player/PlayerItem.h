#pragma once

#include "Game/Player/PlayerNotice.h"
#include "Net/Protocol/Item.h"
#include "Net/Protocol/Move.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

/// A bag: its records by GUID. A position is a record's rank in this order.
using ItemBag = std::map<int64_t, protocol::Msg_PlayerItemInfo>;

/// What an item push asks the interface to show.
struct ItemChangeNotice {
    std::optional<FloatingMessage> message; // on the board scene
    std::optional<RewardAnimation> reward;
    /// Redraw the open card page, player page, strengthening list and equipment picker.
    bool refreshPages = false;
};

/// What a temporary-item push asks the interface to show.
struct TempItemNotice {
    std::optional<std::string> boardText; // a floating message of this text on the board scene
    /// Redraw the activity column's button and the temporary-item page (with the push's kind and index).
    bool refreshPages = false;
};

/// Everything the player owns as items: the three bags, the temporary items of the board, the temporary
/// and VIP cards in the card bag, and the capacities. The server reports; this only keeps.
class PlayerItem {
public:
    using ItemPacketType = protocol::ItemPacketType;

    PlayerItem() = default;
    virtual ~PlayerItem() = default;
    PlayerItem(const PlayerItem&) = delete;
    PlayerItem& operator=(const PlayerItem&) = delete;

    // --- Lookups ------------------------------------------------------------------------------------------
    const protocol::Msg_PlayerItemInfo* FindItemByGuid(ItemPacketType bag, int64_t guid) const;
    const protocol::Msg_PlayerItemInfo* FindItemForIndex(ItemPacketType bag, int position) const;
    const protocol::Msg_PlayerItemInfo* FindItemByBaseID(ItemPacketType bag, int32_t baseId) const;
    int FindItemReturnInt(ItemPacketType bag, int64_t guid) const;
    int getItemListNum(ItemPacketType bag) const;
    /// The card bag for cards, the equipment bag for equipment, the item bag for anything else.
    const ItemBag& getItemListForType(ItemPacketType bag) const;
    /// The card bag's capacity for cards, the item bag's for anything else.
    int16_t getItemPacketSum(ItemPacketType bag) const;
    /// The item bag holds the items and the unworn pieces; worn pieces take no room.
    bool GetItemBagPacketIsFull(ItemPacketType bag) const;
    const std::vector<int>& getUnEquitItem() const { return unEquitItems; }
    int getUnEquitItemNum() const { return static_cast<int>(unEquitItems.size()); }
    /// -1 when the item or its table row is missing.
    int32_t getItemSalePrice(ItemPacketType bag, int64_t guid) const;

    int getTempItemNum() const { return static_cast<int>(tempItems.size()); }
    const protocol::Msg_PlayerTempItemInfo* FindTempItem(int index) const;
    void delTempItem(int index);

    int16_t getTempCardNum() const { return static_cast<int16_t>(tempCards.size()); }
    int16_t getVipCardNum() const { return static_cast<int16_t>(vipCards.size()); }
    int64_t getTempCardGUIDForIndex(int index) const;
    int64_t getVipCardGUIDForIndex(int index) const;

    /// Asks for the three bags: equipment, cards, then items.
    void OnGetItemList() const;

    // --- Updates from the server --------------------------------------------------------------------------
    /// One bag, whole (a reply whose result was a success).
    void OnGetItemListResult(const protocol::World2ClientGetItemListResult& reply);
    /// `boardShown`: the board scene is the one running, so gains may be announced on it.
    ItemChangeNotice OnUpdateItemInfoResult(const protocol::World2ClientUpdateItemInfoResult& push,
                                            bool boardShown);
    void OnGetTempItemListResult(const protocol::World2ClientGetTempItemListResult& reply);
    TempItemNotice OnUpdateTempItemInfoResult(const protocol::World2ClientUpdateTempItemInfoResult& push);
    void setPacketSumResult(const protocol::World2ClientBlockUpdate& push);
    void setPlayerUnEquit();

private:
    ItemBag* bagOf(ItemPacketType bag);
    const ItemBag* bagOf(ItemPacketType bag) const;
    /// Puts a card into the bag; a GUID already there keeps its card and is counted once.
    void insertCard(const protocol::Msg_PlayerItemInfo& card);
    void removeCard(ItemBag::iterator card);
    void clearCards();

    ItemBag equipment;
    ItemBag cards;
    ItemBag items;
    int16_t cardCapacity = 0;
    int16_t itemCapacity = 0;
    std::vector<protocol::Msg_PlayerTempItemInfo> tempItems;
    std::vector<int> unEquitItems;
    std::vector<int64_t> tempCards;
    std::vector<int64_t> vipCards;
};
