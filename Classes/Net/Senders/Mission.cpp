#include "Net/Senders/Mission.h"

#include "Net/Protocol/Mission.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetGetMyPvpInfo() {
    return sendRequest(Client2WorldGetMyPvpInfo{});
}
