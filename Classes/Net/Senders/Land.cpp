#include "Net/Senders/Land.h"

#include "Net/Protocol/Land.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetGetMapInfo() {
    return sendRequest(Client2WorldGetMapInfo{});
}
