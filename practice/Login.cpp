// The login server: the server list, the three kinds of login, and the choice of the game server with
// the key for its gate. Also the server change from the board, on the game server.

#include "practice/Rules.h"
#include "practice/Server.h"

#include <sodium.h>

#include <algorithm>
#include <limits>

namespace practice {

namespace {

using namespace protocol;

/// The platform number of the second platform's login, which names none.
constexpr uint32_t kPelmPlatform = 0;
// Six random bytes become a password of twelve hexadecimal digits.
constexpr std::size_t kIssuedPasswordBytes = 6;

/// The listed server a player may go to; nothing for one that is not listed or is closed.
const ListedServer* openServer(Context& context, int32_t id) {
    // The request's id is wider than the list's. Without this check the cast could turn one id
    // into another: 65537 would become 1 and find a server nobody asked for.
    if (id < std::numeric_limits<int16_t>::min() || id > std::numeric_limits<int16_t>::max())
        return nullptr;
    const ListedServer* listed = context.server.controls().listedServer(static_cast<int16_t>(id));
    return listed && !listed->closed() ? listed : nullptr;
}

// The common end of the three logins. The account id kept in the session is what the later choice
// of a server relies on; the random number is drawn anew for each reply and not kept here.
void loggedIn(Context& context, uint32_t accountId) {
    context.session().accountId = accountId;
    World2ClientLoginResult reply{ResultCode::Success, accountId, randombytes_random()};
    context.send(reply);
}

} // namespace

// A login leaves just an account id on the login link. Choosing a server turns that id into a gate
// key, and the client presents the key together with the number on its game connection. A change
// of server issues such a key from a link that is already playing.
void addLoginRules(Handlers& handlers) {
    handlers.on<Client2WorldGetServerList>(Where::AnyLink, [](Context& context, const auto&) {
        const std::vector<ListedServer>& listed = context.server.controls().servers();
        // The list proposes the first server that is open.
        const auto open = std::ranges::find_if(listed, [](const ListedServer& one) { return !one.closed(); });
        // When all the servers are closed the first one is still proposed, so the list must hold
        // at least one entry.
        World2ClientGetServerListResult reply{ResultCode::Success,
                                              static_cast<int16_t>(listed.size()),
                                              open == listed.end() ? listed.front().id : open->id,
                                              {}};
        for (const ListedServer& one : listed)
            reply.servers.push_back({one.id, one.name, one.state});
        context.send(reply);
    });

    handlers.on<Client2WorldAccontLogin>(Where::LoginLink, [](Context& context, const auto& request) {
        const std::string_view account = request.account.view();
        if (account.empty())
            return context.refuse(Refusal::BadAccount);
        uint32_t accountId = 0;
        // The store hands the id back through the last argument, and it is used only when the
        // login is accepted. A failure of the store gets its own refusal, so the client does not
        // take it for a wrong password.
        switch (context.server.store().ownAccount(account, request.password.view(), accountId)) {
        case Store::Login::Accepted: return loggedIn(context, accountId);
        case Store::Login::WrongPassword:
            return context.refuse(Refusal::Failed); // the client's "wrong password"
        case Store::Login::Failed: return context.refuse(Refusal::Busy);
        }
    });

    handlers.on<Client2WorldPelmAccountLogin>(Where::LoginLink, [](Context& context, const auto& request) {
        // The account is looked up by platform number and user id together; no result is answered
        // as a busy server.
        const auto accountId = context.server.store().platformAccount(kPelmPlatform, request.userId);
        if (!accountId)
            return context.refuse(Refusal::Busy);
        loggedIn(context, *accountId);
    });

    handlers.on<Client2WorldExtAccountLogin>(Where::LoginLink, [](Context& context, const auto& request) {
        const auto accountId = context.server.store().platformAccount(request.platform, request.userId);
        if (!accountId)
            return context.refuse(Refusal::Busy);
        loggedIn(context, *accountId);
    });

    handlers.on<Client2WorldGetSystemAccount>(Where::LoginLink, [](Context& context, const auto&) {
        std::array<unsigned char, kIssuedPasswordBytes> secret{};
        randombytes_buf(secret.data(), secret.size());
        // `sodium_bin2hex` writes two digits for each byte and a closing zero, so 6 bytes need 13
        // characters. The zero is then removed, which leaves the 12 digits to store and send.
        std::string password(secret.size() * 2 + 1, '\0');
        sodium_bin2hex(password.data(), password.size(), secret.data(), secret.size());
        password.pop_back();
        std::string name;
        // The store receives the password and gives back the account's name through `name`. The
        // client is shown neither unless this succeeds.
        if (!context.server.store().issueAccount(password, name))
            return context.refuse(Refusal::Busy);
        World2ClientGetSystemAccountResult reply{ResultCode::Success, {}, {}};
        reply.account.assign(name);
        reply.password.assign(password);
        context.send(reply);
    });

    handlers.on<Client2WorldSelServer>(Where::LoginLink, [](Context& context, const auto& request) {
        // Being on the login link does not mean that a login has succeeded, so the account is
        // checked before a key is issued for it.
        if (!context.session().accountId)
            return context.refuse(Refusal::BadAccount);
        // The client reads this refusal as a closed server.
        if (!openServer(context, request.serverId))
            return context.refuse(Refusal::BadRequest);
        // The address and port are this server's own, whichever listed server was chosen; the
        // request's id is merely sent back.
        World2ClientSelServerResult reply{ResultCode::Success, request.serverId, context.server.address(),
                                          context.server.gamePort(),
                                          context.server.issueGateKey(context.accountId())};
        context.send(reply);
    });

    // No new login is needed here, since the link already has a player. The fresh key lets the
    // client pass the gate again, where this link is closed if it is still the account's playing
    // link.
    handlers.on<Client2WorldChangeServer>(Where::Player, [](Context& context, const auto& request) {
        if (!openServer(context, request.serverId))
            return context.refuse(Refusal::BadRequest);
        World2ClientChangeServerResult reply{ResultCode::Success, {}, context.server.gamePort(), {}};
        reply.ip.assignTerminated(context.server.address());
        reply.key.assignTerminated(context.server.issueGateKey(context.accountId()));
        context.send(reply);
    });
}

} // namespace practice
