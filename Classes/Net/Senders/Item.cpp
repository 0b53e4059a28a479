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

int NetGetItemList() {
    const int equipment = NetGetItemList_Equit();
    const int cards = NetGetItemList_Card();
    const int items = NetGetItemList_Misce();
    return std::min({equipment, cards, items});
}

int NetGetTempItemList() {
    return sendRequest(Client2WorldGetTempItemList{});
}

int NetTakeTempItem(int index) {
    return sendRequest(Client2WorldDrawTempItem{.position = static_cast<int16_t>(index)});
}

int NetUseItem(const Client2WorldUseItem& record) {
    return sendRequest(record);
}
