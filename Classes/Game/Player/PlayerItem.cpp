/*
 * Keeps the player's item records as the server's messages report them and answers lookups by
 * GUID, by position and by table id. A whole-bag reply replaces one bag, while later pushes add,
 * update or delete single records and return a notice of what the interface should show. Two kinds
 * of derived data follow the bags: the positions of unworn pieces, rebuilt whenever the equipment
 * changes, and the GUID lists of temporary and VIP cards, kept in step by the card helpers. Those
 * helpers must therefore be the way cards enter and leave their bag.
 */
#include "Game/Player/PlayerItem.h"

#include "Config/ConsoInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/GameData.h"
#include "Game/Player/UpdateType.h"
#include "Game/Rules/ItemValues.h"
#include "Net/NetManager.h"

#include <algorithm>

using namespace protocol;

namespace {

// Both are values of RewardAnimation::kind.
constexpr int32_t kItemIcon = 2;
constexpr int32_t kCardIcon = 3;

/// Leaves a gain for the board to announce later; false when the source is not one of those.
bool leavePending(int16_t source, int32_t baseId) {
    // Each pending field holds one base id, so a second gain from the same kind of source replaces
    // the first if the board has not taken it yet.
    GameData& data = *GameData::Instance();
    switch (static_cast<ItemReason>(source)) {
    case ItemReason::CardBagSquare:
    case ItemReason::CardBagSquareToo: data.pendingCardBagItem = baseId; return true;
    case ItemReason::MapStateObject:
    case ItemReason::MapStateObjectToo: data.pendingMapStateItem = baseId; return true;
    case ItemReason::OtherPawn: data.pendingActorItem = baseId; return true;
    default: return false;
    }
}

bool isSilent(int16_t source) {
    const auto kind = static_cast<ItemReason>(source);
    return kind == ItemReason::Silent || kind == ItemReason::SilentToo;
}

FloatingMessage gotItem(const BaseItemInfo& row) {
    return {FloatingKind::Item, row.name};
}

// The position must already be checked against the bag's size, as stepping past the end is
// undefined. On a map this walks node by node, on a vector it jumps straight there.
template <class Bag>
auto atPosition(Bag& bag, int position) {
    return std::next(bag.begin(), position);
}

} // namespace

// Reuses the const overload so the choice of bag is written once. Casting const away is allowed
// because this overload runs on a non-const object.
ItemBag* PlayerItem::bagOf(ItemPacketType bag) {
    return const_cast<ItemBag*>(std::as_const(*this).bagOf(bag));
}

// Bag values arrive as plain numbers and are cast to the enum unchecked, so a value outside the
// three gives null and callers must test for it.
const ItemBag* PlayerItem::bagOf(ItemPacketType bag) const {
    switch (bag) {
    case ItemPacketType::Items: return &items;
    case ItemPacketType::Equipment: return &equipment;
    case ItemPacketType::Cards: return &cards;
    }
    return nullptr;
}

const Msg_PlayerItemInfo* PlayerItem::FindItemByGuid(ItemPacketType bag, int64_t guid) const {
    const ItemBag* records = bagOf(bag);
    if (!records)
        return nullptr;
    const auto found = records->find(guid);
    return found == records->end() ? nullptr : &found->second;
}

// Inverse of FindItemReturnInt. A position is good only until the bag gains or loses a record,
// since a lower GUID arriving shifts the later ones up.
const Msg_PlayerItemInfo* PlayerItem::FindItemForIndex(ItemPacketType bag, int position) const {
    const ItemBag* records = bagOf(bag);
    if (!records || position < 0 || position >= static_cast<int>(records->size()))
        return nullptr;
    return &atPosition(*records, position)->second;
}

// Several records can share a base id; the one with the lowest GUID is returned, because the map
// is walked in key order.
const Msg_PlayerItemInfo* PlayerItem::FindItemByBaseID(ItemPacketType bag, int32_t baseId) const {
    const ItemBag* records = bagOf(bag);
    if (!records)
        return nullptr;
    for (const auto& [guid, record] : *records)
        if (record.baseId == baseId)
            return &record;
    return nullptr;
}

// Counts the records before the match: with GUIDs 5, 9 and 12, looking for 9 gives 1. An absent
// GUID or an unknown bag gives -1.
int PlayerItem::FindItemReturnInt(ItemPacketType bag, int64_t guid) const {
    const ItemBag* records = bagOf(bag);
    if (!records)
        return -1;
    const auto found = records->find(guid);
    return found == records->end() ? -1 : static_cast<int>(std::distance(records->begin(), found));
}

int PlayerItem::getItemListNum(ItemPacketType bag) const {
    const ItemBag* records = bagOf(bag);
    return records ? static_cast<int>(records->size()) : 0;
}

const ItemBag& PlayerItem::getItemListForType(ItemPacketType bag) const {
    switch (bag) {
    case ItemPacketType::Cards: return cards;
    case ItemPacketType::Equipment: return equipment;
    default: return items;
    }
}

int16_t PlayerItem::getItemPacketSum(ItemPacketType bag) const {
    return bag == ItemPacketType::Cards ? cardCapacity : itemCapacity;
}

bool PlayerItem::GetItemBagPacketIsFull(ItemPacketType bag) const {
    if (bag == ItemPacketType::Cards)
        return static_cast<int>(cards.size()) >= cardCapacity;
    // Items and unworn pieces share one capacity: 30 items and 12 pieces, 2 of them worn, make 30
    // + 10 = 40 and fill a capacity of 40. The count is right only while unEquitItems is up to
    // date.
    return static_cast<int>(items.size() + unEquitItems.size()) >= itemCapacity;
}

int32_t PlayerItem::getItemSalePrice(ItemPacketType bag, int64_t guid) const {
    const Msg_PlayerItemInfo* record = FindItemByGuid(bag, guid);
    if (!record)
        return -1;
    // Cards have one flat price, so they are answered before the table lookup and need no table
    // row.
    if (bag == ItemPacketType::Cards)
        return kCardSalePrice;
    const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(record->baseId);
    if (!row)
        return -1;
    if (bag == ItemPacketType::Items)
        return row->price;
    // Adds up the gold cost of every level reached, so a level 3 piece sums the rows for 1, 2 and
    // 3. A level without a row adds nothing, and level 0 leaves the sum at 0.
    int32_t costs = 0;
    for (int level = 1; level <= record->level; ++level)
        if (const ConsoInfo* cost = ConsoInfoManager::Instance()->FindConsoInfo(level))
            costs += cost->goldCost;
    return equipmentSalePrice(row->price, costs, row->saleShare);
}

// The pointer leads into the vector, so it must not be kept across an add, a delete or a new list.
const Msg_PlayerTempItemInfo* PlayerItem::FindTempItem(int index) const {
    if (index < 0 || index >= getTempItemNum())
        return nullptr;
    return &tempItems[static_cast<size_t>(index)];
}

// Items behind the erased one move down by one, so indexes held from before no longer fit. An
// index out of range is ignored.
void PlayerItem::delTempItem(int index) {
    if (index >= 0 && index < getTempItemNum())
        tempItems.erase(atPosition(tempItems, index));
}

// Returns 0 for an index out of range. The order is that in which the cards were inserted, not
// GUID order.
int64_t PlayerItem::getTempCardGUIDForIndex(int index) const {
    return index >= 0 && index < static_cast<int>(tempCards.size()) ? tempCards[static_cast<size_t>(index)]
                                                                    : 0;
}

int64_t PlayerItem::getVipCardGUIDForIndex(int index) const {
    return index >= 0 && index < static_cast<int>(vipCards.size()) ? vipCards[static_cast<size_t>(index)] : 0;
}

void PlayerItem::OnGetItemList() const {
    for (const ItemPacketType bag : {ItemPacketType::Equipment, ItemPacketType::Cards, ItemPacketType::Items})
        NetManager::instance().SendMsg(Client2WorldGetItemList{.bag = static_cast<uint8_t>(bag)});
}

// A GUID already in the bag ends here, before the side lists, which would otherwise hold it twice.
void PlayerItem::insertCard(const Msg_PlayerItemInfo& card) {
    if (!cards.try_emplace(card.guid, card).second)
        return;
    switch (cardKind(card.baseId)) {
    case CardKind::Temporary: tempCards.push_back(card.guid); break;
    case CardKind::Vip: vipCards.push_back(card.guid); break;
    case CardKind::Ordinary: break;
    }
}

// The side list is cleaned first, because the base id and GUID are read through the iterator and
// erasing the card invalidates it.
void PlayerItem::removeCard(ItemBag::iterator card) {
    switch (cardKind(card->second.baseId)) {
    case CardKind::Temporary: std::erase(tempCards, card->first); break;
    case CardKind::Vip: std::erase(vipCards, card->first); break;
    case CardKind::Ordinary: break;
    }
    cards.erase(card);
}

// The three go together, or the side lists would name cards that the bag no longer holds.
void PlayerItem::clearCards() {
    cards.clear();
    tempCards.clear();
    vipCards.clear();
}

void PlayerItem::OnGetItemListResult(const World2ClientGetItemListResult& reply) {
    const auto bag = static_cast<ItemPacketType>(reply.bag);
    switch (bag) {
    case ItemPacketType::Equipment:
        // Equipment and item replies both write the shared capacity, so the later one stands.
        itemCapacity = reply.capacity;
        equipment.clear();
        break;
    case ItemPacketType::Cards:
        cardCapacity = reply.capacity;
        clearCards();
        break;
    case ItemPacketType::Items:
        itemCapacity = reply.capacity;
        items.clear();
        break;
    // An unknown bag leaves everything as it was, which also means bagOf cannot return null in the
    // loop below.
    default: return;
    }
    for (const Msg_PlayerItemInfo& record : reply.items) {
        if (bag == ItemPacketType::Cards)
            insertCard(record);
        else
            bagOf(bag)->try_emplace(record.guid, record);
    }
    // Done once after the loop, since positions are final only when all the pieces are in.
    if (bag == ItemPacketType::Equipment)
        setPlayerUnEquit();
}

// Stores positions, not GUIDs, so an insert or erase anywhere can shift them and the list is
// rebuilt whole. Pieces with hero ids 0, 7 and 0 give positions 0 and 2.
void PlayerItem::setPlayerUnEquit() {
    unEquitItems.clear();
    int position = 0;
    for (const auto& [guid, piece] : equipment) {
        if (piece.heroId <= 0)
            unEquitItems.push_back(position);
        ++position;
    }
}

// Changes the stored bag first and then decides what to show. The early returns in the add case
// leave refreshPages false, although the record has already been stored.
ItemChangeNotice PlayerItem::OnUpdateItemInfoResult(const World2ClientUpdateItemInfoResult& push,
                                                    bool boardShown) {
    const auto bag = static_cast<ItemPacketType>(push.bag);
    const Msg_PlayerItemInfo& record = push.item;
    ItemChangeNotice notice;

    switch (static_cast<UpdateType>(push.change)) {
    case UpdateType::Add: {
        int32_t icon = 0;
        // A gain without a GUID stores no record but can still be announced, with icon 0.
        if (record.guid != 0) {
            switch (bag) {
            case ItemPacketType::Equipment:
                equipment.try_emplace(record.guid, record);
                setPlayerUnEquit();
                icon = kItemIcon;
                break;
            case ItemPacketType::Cards:
                insertCard(record);
                icon = kCardIcon;
                break;
            case ItemPacketType::Items:
                items.try_emplace(record.guid, record);
                icon = kItemIcon;
                break;
            }
        }
        std::string name;
        // Base id 0 skips the lookup and keeps an empty name, while any other id without a table
        // row ends the push here unannounced.
        if (record.baseId != 0) {
            const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(record.baseId);
            if (!row)
                return notice;
            name = row->name;
        }
        if (!boardShown)
            return notice;
        // leavePending comes first because it also records the gain for later. Only a gain that is
        // neither left pending nor silent is announced at once.
        if (!leavePending(push.reason, record.baseId) && !isSilent(push.reason)) {
            notice.message = FloatingMessage{FloatingKind::Item, name};
            notice.reward = RewardAnimation{icon, record.baseId};
        }
        break;
    }
    case UpdateType::Update: {
        ItemBag* records = bagOf(bag);
        if (records) {
            const auto stored = records->find(record.guid);
            if (stored != records->end()) {
                // A count that grows is announced; an item without a table row is still kept, unannounced.
                if (bag == ItemPacketType::Items && record.count > stored->second.count)
                    if (const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(record.baseId))
                        notice.message = gotItem(*row);
                // Overwritten only after the comparison above, which needs the old count: going
                // from 3 to 5 is announced, from 5 to 3 is not.
                stored->second = record;
            }
            // An update can change the hero a piece is worn by, which moves it in or out of the
            // unworn list even though no position shifts.
            if (bag == ItemPacketType::Equipment)
                setPlayerUnEquit();
        }
        // Called for its side effect alone; the result is not needed, as an update asks for no
        // reward animation.
        leavePending(push.reason, record.baseId);
        break;
    }
    case UpdateType::Delete: {
        ItemBag* records = bagOf(bag);
        if (!records)
            break;
        const auto stored = records->find(record.guid);
        if (stored == records->end())
            break;
        if (bag == ItemPacketType::Cards) {
            removeCard(stored);
        } else {
            records->erase(stored);
            if (bag == ItemPacketType::Equipment)
                setPlayerUnEquit();
        }
        break;
    }
    default: break;
    }
    // Also reached by an unknown kind of change and by a delete or update that found no record.
    notice.refreshPages = true;
    return notice;
}

void PlayerItem::OnGetTempItemListResult(const World2ClientGetTempItemListResult& reply) {
    tempItems = reply.items;
}

// Temporary items are addressed by position rather than GUID, so additions must go at the end to
// keep the order the pushes count in. An added item without a table row is kept, but the notice
// comes back empty.
TempItemNotice PlayerItem::OnUpdateTempItemInfoResult(const World2ClientUpdateTempItemInfoResult& push) {
    TempItemNotice notice;
    switch (static_cast<UpdateType>(push.change)) {
    case UpdateType::Add: {
        tempItems.push_back(push.item);
        const BaseItemInfo* row = ItemInfoManager::Instance()->FindItemInfo(push.item.baseId);
        if (!row)
            return notice;
        notice.boardText = formatText(uiText("linshiwupin"), row->name);
        break;
    }
    case UpdateType::Delete: delTempItem(push.position); break;
    case UpdateType::Update:
        // A position outside the list is dropped, not appended.
        if (push.position >= 0 && push.position < getTempItemNum())
            tempItems[static_cast<size_t>(push.position)] = push.item;
        break;
    default: break;
    }
    notice.refreshPages = true;
    return notice;
}

void PlayerItem::setPacketSumResult(const World2ClientBlockUpdate& push) {
    // This push has its own bag numbering, read apart from ItemPacketType; other values change
    // neither capacity.
    enum class Selector : uint16_t { CardBag = 0, ItemBag = 1 };
    switch (static_cast<Selector>(push.bag)) {
    case Selector::CardBag: cardCapacity = push.capacity; break;
    case Selector::ItemBag: itemCapacity = push.capacity; break;
    }
}
