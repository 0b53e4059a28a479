#include "Net/Senders/Chat.h"

#include "Net/Protocol/Chat.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetGetAnnounce() {
    return sendRequest(Client2WorldGetAnnounce{});
}
