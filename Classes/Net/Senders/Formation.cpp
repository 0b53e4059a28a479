/*
 * Sends the formation and technology requests as plain sends, without the waiting blanket; a
 * formation record goes out as the caller filled it, with no check here.
 */
#include "Net/Senders/Formation.h"

#include "Net/Protocol/Formation.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetGetQueueInfo() {
    return sendRequest(Client2WorldGetQueueInfo{});
}

int NetGetTechnologyInfo() {
    return sendRequest(Client2WorldGetTechnologyInfo{});
}

int NetSaveQueueInfo(const Client2WorldSaveQueueInfo& record) {
    return sendRequest(record);
}

int NetLevelUPTechnology(int, uint16_t technology) {
    return sendRequest(Client2WorldLearnTechnology{technology});
}
