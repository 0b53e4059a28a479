#include "Net/Senders/Land.h"

#include "Net/Protocol/Land.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetGetMapInfo() {
    return sendRequest(Client2WorldGetMapInfo{});
}

int NetChangeMap(int map) {
    return sendBehindBlanket(Client2WorldChangeMap{.mapId = static_cast<int16_t>(map)});
}
