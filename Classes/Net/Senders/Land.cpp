/*
 * Sends the map, lot and building requests; changing maps and buying a lot go behind the waiting
 * blanket, building and upgrading do not.
 */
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

// The cast selects the int overload; without it this function would call itself endlessly.
int NetChangeMap(int16_t map) {
    return NetChangeMap(static_cast<int>(map));
}

int NetBuyLand() {
    return sendBehindBlanket(Client2WorldBuyLand{});
}

int NetBuildCreate(uint8_t kind) {
    return sendRequest(Client2WorldBuildCreate{.kind = kind});
}

int NetBuildUp() {
    return sendRequest(Client2WorldBuildUp{});
}
