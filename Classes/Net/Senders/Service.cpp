/*
 * Wraps each building service's arguments in its record and sends it without a blanket, narrowing
 * the event to one byte.
 */
#include "Net/Senders/Service.h"

#include "Net/Senders/Send.h"

using namespace protocol;

int NetCureHero(ClientEventType event, int32_t heroId) {
    return sendRequest(Client2WorldCureHero{static_cast<uint8_t>(event), heroId});
}

int NetTrainHero(ClientEventType event) {
    return sendRequest(Client2WorldTrain{static_cast<uint8_t>(event)});
}

int NetExpCacheHero(int amount, int32_t heroId) {
    // The cast wraps modulo 256, so an amount of 300 goes out as 44.
    return sendRequest(Client2WorldExpCacheHero{static_cast<uint8_t>(amount), heroId});
}

int NetCollect(ClientEventType event) {
    return sendRequest(Client2WorldCollect{static_cast<uint8_t>(event)});
}

int NetDrat(ClientEventType event) {
    return sendRequest(Client2WorldDrat{static_cast<uint8_t>(event)});
}
