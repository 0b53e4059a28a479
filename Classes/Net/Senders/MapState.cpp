/*
 * Sends the three list queries for entering a map as plain requests; only the map-state query
 * names a map.
 */
#include "Net/Senders/MapState.h"

#include "Net/Protocol/MapState.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetGetNpcList() {
    return sendRequest(Client2WorldGetNpcListInfo{});
}

int NetGetMapStateInfo(int16_t mapId) {
    return sendRequest(Client2WorldGetMapStateInfo{.mapId = mapId});
}

int NetGetPassedMapInfo() {
    return sendRequest(Client2WorldGetPassedMapInfo{});
}
