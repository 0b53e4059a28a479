/*
 * Sends the login requests, from the server list through the account or platform login to the
 * choice of server. The platform logins and both server requests go behind the waiting blanket,
 * while the account login does not.
 */
#include "Net/Senders/Login.h"

#include "Net/Protocol/Login.h"
#include "Net/Senders/Send.h"

using namespace protocol;

namespace {

constexpr std::size_t kAccountField = 20;
constexpr std::size_t kPelmTicketLimit = 32;

} // namespace

int NetGetServerList() {
    return sendRequest(Client2WorldGetServerList{});
}

int NetGetSystemAccount() {
    return sendRequest(Client2WorldGetSystemAccount{});
}

int NetLoginAccount(std::string_view account, std::string_view password) {
    // Exactly 20 bytes still pass. A longer name or password is refused rather than cut, since a
    // shortened one would be a different credential.
    if (account.size() > kAccountField || password.size() > kAccountField)
        return kSendRefused;
    Client2WorldAccontLogin request;
    request.account.assign(account);
    request.password.assign(password);
    return sendRequest(request);
}

int NetSendLoginToPelm(uint32_t userId, std::string_view ticket) {
    Client2WorldPelmAccountLogin request{.userId = userId};
    request.ticket.assign(ticket, kPelmTicketLimit);
    return sendBehindBlanket(request);
}

int NetSendLoginToOhtherPlatForm(uint8_t platform, uint32_t userId, std::string_view ticket) {
    // The request holds its own string copy of the ticket, not the caller's view.
    return sendBehindBlanket(
        Client2WorldExtAccountLogin{.platform = platform, .userId = userId, .ticket = std::string(ticket)});
}

// The id keeps its full width here, whereas NetChangeServer narrows it to 16 bits.
int NetSelServer(int server) {
    return sendBehindBlanket(Client2WorldSelServer{.serverId = server});
}

int NetChangeServer(int server) {
    return sendBehindBlanket(Client2WorldChangeServer{.serverId = static_cast<int16_t>(server)});
}
