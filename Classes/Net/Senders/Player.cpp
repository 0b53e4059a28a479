/*
 * Fills the player and naming requests, each owning a copy of its text.
 */
#include "Net/Senders/Player.h"

#include "Net/Protocol/Player.h"
#include "Net/Senders/Send.h"
#include "engine/base/Utf8.h"

#include <string>

using namespace protocol;

namespace {

// Counts bytes, not characters: forty 3-byte characters (120 bytes) are cut to 33, exactly 99
// bytes.
constexpr std::size_t kDeviceTextLimit = 99;

} // namespace

int NetGetPlayerList(std::string_view deviceText) {
    Client3WorldGetPlayerInfo request;
    request.device.assign(engine::cutToBytes(deviceText, kDeviceTextLimit));
    return sendRequest(request);
}

int NetGetPlayerExList() {
    return sendRequest(Client2WorldGetBaseInfoExInfo{});
}

int NetChangeName(uint8_t figure, std::string_view name) {
    // Unlike the device text, this name is not shortened before sending.
    return sendRequest(Client2WorldChangeName{.figure = figure, .name = std::string(name)});
}

int NetCreateNewPlayer(std::string_view name, int32_t value) {
    Client2WorldCreatePlayer request{.value = value};
    request.name.assignTerminated(name);
    return sendRequest(request);
}
