/*
 * Sends the clock, user-info and payment requests straight to the connection, with no blanket.
 */
#include "Net/Senders/UserInfo.h"

#include "Net/Protocol/UserInfo.h"
#include "Net/Senders/Send.h"

#include <string>

using namespace protocol;

int NetGetServerTime() {
    return sendRequest(Client2WorldGetServerTime{});
}

int NetGetUserInfo() {
    return sendRequest(Client2WorldGetUserInfo{});
}

int NetGetPelmConsume(std::string_view order) {
    // The record takes its own copy of the viewed text, which need not be null-terminated.
    return sendRequest(Client2WorldDrawPelmConsume{.order = std::string(order)});
}

int NetGetOtherPlatFormConsume(uint8_t platform, std::string_view order) {
    return sendRequest(Client2WorldDrawExtConsume{.platform = platform, .order = std::string(order)});
}
