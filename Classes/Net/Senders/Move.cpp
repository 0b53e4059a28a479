#include "Net/Senders/Move.h"

#include "Net/Protocol/Move.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetPlayerMove() {
    return sendBehindBlanket(Client2WorldPlayerMove{});
}

int NetChangeDir() {
    return sendRequest(Client2WorldChangeDir{});
}

int NetBuyMobilePoint() {
    return sendBehindBlanket(Client2WorldBuyMobilePoint{});
}
