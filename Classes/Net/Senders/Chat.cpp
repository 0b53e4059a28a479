/*
 * Sends the announcement query and chat lines, checking and cutting the chat texts to their fixed
 * fields first.
 */
#include "Net/Senders/Chat.h"

#include "Net/Protocol/Chat.h"
#include "Net/Senders/Send.h"
#include "engine/base/Utf8.h"

using namespace protocol;

int NetGetAnnounce() {
    return sendRequest(Client2WorldGetAnnounce{});
}

int NetSendChat(uint8_t channel, const char* text, const char* target) {
    if (!text || (channel == kPrivateChannel && !target))
        return kSendRefused;
    Client2WorldSendChat request{.channel = channel};
    // Both fields stay terminated, and neither ends inside a character.
    request.target.assign(engine::cutToBytes(target ? std::string_view(target) : std::string_view(),
                                             request.target.bytes.size() - 1));
    // The text cannot be null here, because the check at the top has returned. One byte less than
    // the field is offered, which leaves room for the terminator.
    request.text.assign(engine::cutToBytes(text, request.text.bytes.size() - 1));
    return sendRequest(request);
}
