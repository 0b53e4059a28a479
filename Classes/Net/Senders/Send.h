#pragma once

// What every sender shares. A sender is a free function per request that builds its record from its
// arguments and hands it to the connection: 1 when sent, -1 when the send failed (the connection is then
// closed), 0 when it refuses its arguments and sends nothing.

#include "Net/NetManager.h"
#include "Net/Protocol/Codec.h"

/// What a sender returns when it refuses its arguments.
inline constexpr int kSendRefused = 0;

/// Opens the waiting blanket on the running scene, so that the player can do nothing until the answer.
void openWaitingBlanket();

template <protocol::Message T>
int sendRequest(const T& record) {
    return NetManager::instance().SendMsg(record);
}

/// For the requests whose answer the player must wait for: the blanket opens even when the send fails.
template <protocol::Message T>
int sendBehindBlanket(const T& record) {
    openWaitingBlanket();
    return sendRequest(record);
}
