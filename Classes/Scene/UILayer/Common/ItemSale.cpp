/*
 * Keeps the one item offered for sale and answers the sell box about it. offerForSale must come
 * before the box asks, since itemOffered looks up the stored GUID afresh each time. The sale
 * itself uses the bag and GUID passed to the hook, not the stored offer.
 */
#include "Scene/UILayer/Common/ItemSale.h"

#include "Config/ItemInfoManager.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Item.h"

using protocol::ItemPacketType;

namespace {

struct Offer {
    ItemPacketType bag = ItemPacketType::Items;
    int64_t guid = 0;
};

// One offer is shared by all pages; a new one replaces the last.
Offer& offered() {
    static Offer offer;
    return offer;
}

/// The box sells one at a time.
constexpr uint8_t kOne = 1;

} // namespace

void offerForSale(ItemPacketType bag, int64_t guid) {
    offered() = {bag, guid};
}

SaleOffer itemOffered() {
    const Offer& offer = offered();
    const PlayerItem& items = *Player::Instance()->getPlayerItemList();
    SaleOffer made;
    made.bag = static_cast<int32_t>(offer.bag);
    made.guid = offer.guid;
    // With no unworn equipment the answer is settled before the GUID is looked up.
    if (offer.bag == ItemPacketType::Equipment && items.getUnEquitItemNum() == 0) {
        made.found = SaleOffer::Found::NoUnwornEquipment;
        return made;
    }
    const protocol::Msg_PlayerItemInfo* record = items.FindItemByGuid(offer.bag, offer.guid);
    const BaseItemInfo* row = record ? ItemInfoManager::Instance()->FindItemInfo(record->baseId) : nullptr;
    if (!row)
        return made;
    made.found = SaleOffer::Found::Item;
    made.price = items.getItemSalePrice(offer.bag, offer.guid);
    made.name = row->name;
    return made;
}

void addSaleHooks(UIHooks& hooks) {
    hooks.itemForSale = itemOffered;
    hooks.sellItem = [](int32_t bag, int64_t guid) {
        NetDelItem(static_cast<ItemPacketType>(bag), guid, kOne);
    };
}
