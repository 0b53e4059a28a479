/*
 * Sends the bag, shop and equipment requests. The three bag queries share askForBag and differ
 * only in the bag number; buying is the one request here that goes behind the waiting blanket.
 */
#include "Net/Senders/Item.h"

#include "Net/Protocol/Item.h"
#include "Net/Senders/Send.h"

using namespace protocol;

namespace {

int askForBag(ItemPacketType bag) {
    return sendRequest(Client2WorldGetItemList{.bag = static_cast<uint8_t>(bag)});
}

} // namespace

int NetGetItemList_Equit() {
    return askForBag(ItemPacketType::Equipment);
}

int NetGetItemList_Card() {
    return askForBag(ItemPacketType::Cards);
}

int NetGetItemList_Misce() {
    return askForBag(ItemPacketType::Items);
}

// All three queries are sent even if an earlier one fails. The smallest result is returned, so a
// single -1 outweighs two non-negative results.
int NetGetItemList() {
    const int equipment = NetGetItemList_Equit();
    const int cards = NetGetItemList_Card();
    const int items = NetGetItemList_Misce();
    return std::min({equipment, cards, items});
}

int NetGetTempItemList() {
    return sendRequest(Client2WorldGetTempItemList{});
}

int NetBuyItem(uint8_t kind, int32_t item) {
    return sendBehindBlanket(Client2WorldBuyItem{kind, item});
}

int NetDelItem(ItemPacketType bag, int64_t guid, uint8_t count) {
    return sendRequest(Client2WorldDelItem{guid, static_cast<uint8_t>(bag), count});
}

// The record's field order differs from the parameters: hero, GUID, then slot. NetDelItem likewise
// puts the GUID before the bag.
int NetEquitItem(HeroEquipType slot, int32_t heroId, int64_t guid) {
    return sendRequest(Client2WorldEquipItem{heroId, guid, static_cast<uint8_t>(slot)});
}

int NetQiangHuaItem(uint8_t mode, int64_t guid) {
    return sendRequest(Client2WorldConsoItem{mode, guid});
}

int NetTakeTempItem(int index) {
    return sendRequest(Client2WorldDrawTempItem{.position = static_cast<int16_t>(index)});
}

int NetUseItem(const Client2WorldUseItem& record) {
    return sendRequest(record);
}
