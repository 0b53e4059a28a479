#include "Net/Senders/Hero.h"

#include "Net/Protocol/Hero.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetGetHeroList() {
    return sendRequest(Client2WorldGetHeroList{});
}

int NetGetLadioffHeroList() {
    return sendRequest(Client2WorldGetLaidoffHeroList{});
}
