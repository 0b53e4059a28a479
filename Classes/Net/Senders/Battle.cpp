#include "Net/Senders/Battle.h"

#include "Net/Protocol/Battle.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetBattleInfo() {
    return sendRequest(Client2WorldGetBattleInfo{});
}
