/*
 * Listens on a login and a game port and turns the bytes of each link into calls of the rules'
 * handlers, all within the host's calls to poll or wait. A request goes from received, where the
 * test controls may refuse, drop, cut or delay it, to handle, which checks its size and link, runs
 * the handler, saves a changed player and flushes the replies. Delayed requests and paced round
 * batches wait in two queues until now() reaches their due time. Those queues hold weak
 * references, so a closed link can go while work for it is still waiting.
 */
#include "practice/Server.h"

#include "engine/base/Log.h"
#include "practice/Changes.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>

namespace practice {

namespace {

/// Inside the game, how many loopback addresses are tried when the first is busy.
constexpr int kAddressesToTry = 16;
// Issued as hex, so a key is 32 characters long.
constexpr std::size_t kGateKeyBytes = 16;
/// The longest pause that the clock counts when the server starts again: the time stamps of the players
/// compare as signed 32-bit spans.
constexpr int64_t kLongestPauseMs = int64_t{20} * 24 * 60 * 60 * 1000;

bool isRequest(protocol::MsgId id) {
    return std::ranges::find(protocol::kRequestIds, id) != protocol::kRequestIds.end();
}

// GateLink demands that no account is set yet, so a second gate login on the same link is refused.
// LoginLink looks at the side alone.
bool accepted(Where where, const Link& link, const Session& session) {
    switch (where) {
    case Where::LoginLink: return link.side() == Link::Side::Login;
    case Where::GateLink: return link.side() == Link::Side::Game && !session.accountId;
    case Where::Player: return link.side() == Link::Side::Game && session.accountId.has_value();
    case Where::AnyLink: return true;
    }
    return false;
}

/// The next address of 127.0.0.0/8, or nothing past the range.
std::optional<asio::ip::address_v4> nextLoopback(const asio::ip::address_v4& address) {
    const uint32_t next = address.to_uint() + 1;
    if ((next >> 24) != 127)
        return std::nullopt;
    return asio::ip::address_v4(next);
}

} // namespace

// The address is checked before the store is opened, so a bad address never reaches the data
// folder. The step that fails leaves its reason in error.
std::unique_ptr<Server> Server::open(ServerOptions options, std::string& error) {
    asio::error_code bad;
    const auto address = asio::ip::make_address(options.address, bad);
    if (bad) {
        error = fmt::format("'{}' is no address", options.address);
        return nullptr;
    }
    if (!address.is_loopback()) {
        error =
            fmt::format("the practice server listens on loopback addresses only, not on {}", options.address);
        return nullptr;
    }
    auto store = Store::open(options.dataFolder, error);
    if (!store)
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Server> server(new Server(std::move(options), std::move(store)));
    if (!server->listen(error))
        return nullptr;
    return server;
}

// The seed is read from the member options, which is declared before random and so is already
// filled. The clocks must be set before clockBase is worked out, because now() calls clock.
Server::Server(ServerOptions given, std::unique_ptr<Store> store)
    : options(std::move(given)), random(options.seed), accounts(std::move(store)), testControls(*this) {
    clock = options.clock;
    if (!clock) {
        const auto start = std::chrono::steady_clock::now();
        clock = [start] {
            // The cast wraps after about 49.7 days, which is why due times are compared by signed
            // difference and not by size.
            return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::steady_clock::now() - start)
                                             .count());
        };
    }
    wallClock = options.wallClock;
    if (!wallClock)
        wallClock = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    // The daily counters, cool-downs and expiries are times of this clock: it goes on from where it
    // stopped, with the time the server was away.
    if (const auto saved = accounts->savedClock()) {
        // A wall clock that was set back counts as no time away, and a longer absence counts as 20
        // days: 1,728,000,000 ms, still below the signed limit of 2,147,483,647.
        const int64_t away = std::clamp<int64_t>(wallClock() - saved->wallMs, 0, kLongestPauseMs);
        // Subtracting the host's present reading makes now() start at the saved time plus the
        // absence. Saved 5000, away 2000 and a host clock at 300 give a base of 6700, so now()
        // returns 7000. Unsigned wrap keeps this right when the host's reading is the larger.
        clockBase = saved->serverMs + static_cast<uint32_t>(away) - clock();
    }
    // The callback reads both clocks when it is called. It is handed over after clockBase is set,
    // so the time away is already counted in.
    accounts->keepClock([this] { return Store::Clock{now(), wallClock()}; });
    accounts->saveClock();
    // Handlers are stored by request id, and a later registration of the same id replaces the
    // earlier one.
    addLoginRules(handlers);
    addLoadingRules(handlers);
    addNamingRules(handlers);
    addMapEntryRules(handlers);
    addRoundRules(handlers);
    addTutorialRules(handlers);
    addChatRules(handlers);
    addLandRules(handlers);
    addServiceRules(handlers);
    addTavernRules(handlers);
    addEquipmentRules(handlers);
    addTechnologyRules(handlers);
    addBattleRules(handlers);
    addCardRules(handlers);
    addMissionRules(handlers);
    addRankingRules(handlers);
    addHeroRules(handlers);
    addFormationRules(handlers);
    addPackRules(handlers);
    addPaymentRules(handlers);
    addLevyRules(handlers);
}

Server::~Server() {
    accounts->saveClock();
    asio::error_code ignored;
    loginAcceptor.close(ignored);
    gameAcceptor.close(ignored);
    for (auto& link : links)
        link->close();
    // Let the cancelled operations finish while everything they touch is still here.
    io.restart();
    // An io_context that ran out of work stays stopped; without the restart this call would return
    // at once and run none of the cancelled handlers.
    io.poll();
}

bool Server::listen(std::string& error) {
    auto address = asio::ip::make_address(options.address);
    const int tries = options.takeAnotherAddress && address.is_v4() ? kAddressesToTry : 1;
    asio::error_code failed;
    for (int attempt = 0; attempt < tries; ++attempt) {
        failed.clear();
        asio::error_code ignored;
        // An acceptor left open by the failed attempt could not be opened again. On the first pass
        // nothing is open and the result is ignored.
        loginAcceptor.close(ignored);
        gameAcceptor.close(ignored);
        const asio::ip::tcp::endpoint login(address, options.loginPort), game(address, options.gamePort);
        // Each step runs only while failed is clear, so the first error skips the rest and is the
        // one reported.
        for (auto* acceptor : {&loginAcceptor, &gameAcceptor}) {
            const auto& where = acceptor == &loginAcceptor ? login : game;
            if (!failed)
                acceptor->open(where.protocol(), failed);
            if (!failed)
                acceptor->set_option(asio::socket_base::reuse_address(true), failed);
            if (!failed)
                acceptor->bind(where, failed);
            if (!failed)
                acceptor->listen(asio::socket_base::max_listen_connections, failed);
        }
        if (!failed)
            break;
        const auto next = address.is_v4() ? nextLoopback(address.to_v4()) : std::nullopt;
        if (!next)
            break;
        address = *next;
    }
    if (failed) {
        error = fmt::format("cannot listen on {} port {}: {}", options.address, options.loginPort,
                            failed.message());
        return false;
    }
    listenAddress = address.to_string();
    // A configured port of 0 lets the system pick one, so the real numbers are read back from the
    // sockets.
    loginPortValue = loginAcceptor.local_endpoint().port();
    gamePortValue = gameAcceptor.local_endpoint().port();
    // Accepting starts only once both ports listen, so no accept is pending while the loop closes
    // and reopens the acceptors.
    accept(loginAcceptor, Link::Side::Login);
    accept(gameAcceptor, Link::Side::Game);
    return true;
}

std::string Server::listeningLine() const {
    return fmt::format("practice server listening on {}: login port {}, game port {}", listenAddress,
                       loginPortValue, gamePortValue);
}

// Keeps one accept pending per acceptor and renews it from its own completion.
void Server::accept(asio::ip::tcp::acceptor& acceptor, Link::Side side) {
    acceptor.async_accept([this, &acceptor, side](asio::error_code error, asio::ip::tcp::socket socket) {
        // Ends the chain when the acceptor is closed, so the destructor's last poll starts no new
        // accept. Other errors lose one connection and the loop goes on.
        if (error == asio::error::operation_aborted || !acceptor.is_open())
            return;
        if (!error) {
            auto link = std::make_shared<Link>(std::move(socket), side, nextLinkNumber++, *this);
            links.push_back(link);
            link->start();
        }
        accept(acceptor, side);
    });
}

// Closed links are dropped last, after the steps that may close one.
void Server::poll() {
    io.poll();
    runDueRequests();
    sendDueBatches();
    forgetClosedLinks();
}

// Held requests and batches set no timer, so they do not end the wait early; one that falls due
// meanwhile goes out when the wait returns.
void Server::wait(std::chrono::milliseconds most) {
    io.run_one_for(most);
    poll();
}

void Server::greeted(Link& link) {
    if (link.side() == Link::Side::Login)
        link.send(protocol::World2ClientCommonLoginSuceed{});
    else
        link.send(protocol::World2ClientCommonGateSuceed{});
}

void Server::garbage(Link& link, std::string_view what) {
    engine::logWarning("practice server: link {} sent {}; closing it", link.number(), what);
    link.close();
}

// An unreadable or unlisted id closes the link. The controls note the request before the verdict,
// so refused and swallowed ones are noted too.
void Server::received(Link& link, protocol::Bytes body) {
    protocol::MsgId id{};
    if (!protocol::peekId(body, id) || !isRequest(id))
        return garbage(link, "no request");
    testControls.noteRequest(id);
    const Controls::Verdict verdict = testControls.verdictFor(id);
    switch (verdict.kind) {
    case Controls::Verdict::Kind::Pass: break;
    case Controls::Verdict::Kind::Swallow: return;
    case Controls::Verdict::Kind::Refuse:
        sendRefusal(link, id, verdict.code);
        link.flush();
        return;
    case Controls::Verdict::Kind::Cut:
        // The request takes full effect, saving included, before the link closes behind its
        // replies.
        handle(link, body);
        link.closeAfterFlush();
        return;
    case Controls::Verdict::Kind::Delay:
        // The body is a view of bytes owned elsewhere, so it is copied. Once due it goes straight
        // to handle, without a second verdict that could delay it again.
        held.push_back({link.weak_from_this(), {body.begin(), body.end()}, now() + verdict.delayMs});
        return;
    }
    handle(link, body);
}

void Server::handle(Link& link, protocol::Bytes body) {
    protocol::MsgId id{};
    protocol::peekId(body, id);
    Context context{*this, link, id};
    const Handlers::Entry* entry = handlers.find(id);
    // Stays true for requests of variable size; a missing field in those is found by the reader in
    // Handlers::on. Extra bytes pass here.
    bool fits = true;
    protocol::RequestMessages::visitId(id, [&]<class Request>() {
        fits = !protocol::isFixed<Request>() || body.size() >= protocol::messageSize<Request>();
    });
    if (!fits)
        return garbage(link, "a request shorter than its record");
    // A request without a handler or on the wrong link is only refused; the link stays open,
    // unlike after a size error.
    if (!entry || !accepted(entry->where, link, link.session())) {
        context.refuse(Refusal::BadRequest);
    } else {
        if (entry->where == Where::Player)
            renewWithTime(context);
        entry->run(context, body);
        // The account is read after the handler ran, so a handler that sets or clears it decides
        // whether this save happens.
        if (context.changed && link.session().accountId)
            accounts->savePlayer(*link.session().accountId, link.session().player);
        // Must come before the flush below, because pacing takes the queued frames back out of the
        // link.
        if (id == protocol::MsgId::EndCurrentAct && testControls.batchPauseMs() > 0)
            paceRound(link);
    }
    link.flush();
}

// The first batch is queued again at once and the others follow at equal distances: at time 1000
// with a pause of 500, the second is due at 1500 and the third at 2000.
void Server::paceRound(Link& link) {
    // The round went into the queue in one piece; cut it after each end of move, frame by frame.
    const std::vector<uint8_t> round = link.takeQueued();
    std::vector<std::vector<uint8_t>> batches(1);
    protocol::Bytes rest(round);
    protocol::Head head;
    while (protocol::readHead(rest, head) == protocol::HeadState::Valid &&
           head.headSize + head.bodyLength <= rest.size()) {
        const protocol::Bytes frame = rest.first(head.headSize + head.bodyLength);
        batches.back().insert(batches.back().end(), frame.begin(), frame.end());
        protocol::MsgId id{};
        // The end-of-move frame stays in the batch it closes. A round that ends with one leaves an
        // empty last batch, which is skipped below.
        if (protocol::peekId(frame.subspan(head.headSize), id) && id == protocol::MsgId::ObjectMoveEnd)
            batches.emplace_back();
        rest = rest.subspan(frame.size());
    }
    // Bytes that did not parse as a whole frame go with the last batch, so none are lost.
    batches.back().insert(batches.back().end(), rest.begin(), rest.end());
    link.sendRaw(batches.front());
    uint32_t due = now();
    for (std::size_t i = 1; i < batches.size(); ++i)
        if (!batches[i].empty())
            paced.push_back(
                {link.weak_from_this(), std::move(batches[i]), due += testControls.batchPauseMs()});
}

bool Server::holdsBatchesFor(const Link& link) const {
    return std::ranges::any_of(paced,
                               [&](const HeldBatch& batch) { return batch.link.lock().get() == &link; });
}

void Server::sendDueBatches() {
    const uint32_t time = now();
    // The signed difference holds across the clock's wrap: time 5 against due 4294967290 gives 11,
    // so it is due. Only the front is tested, which keeps a round's batches in order.
    while (!paced.empty() && static_cast<int32_t>(time - paced.front().dueMs) >= 0) {
        HeldBatch batch = std::move(paced.front());
        paced.pop_front();
        if (auto link = batch.link.lock(); link && link->open()) {
            link->sendRaw(batch.bytes);
            link->flush();
        }
    }
}

// Delays may differ between requests, so the whole queue is scanned instead of stopping at the
// first that is not due.
void Server::runDueRequests() {
    const uint32_t time = now();
    for (auto held_it = held.begin(); held_it != held.end();) {
        if (static_cast<int32_t>(time - held_it->dueMs) < 0) {
            ++held_it;
            continue;
        }
        HeldRequest request = std::move(*held_it);
        held_it = held.erase(held_it);
        if (auto link = request.link.lock(); link && link->open())
            handle(*link, request.body);
    }
}

void Server::forgetClosedLinks() {
    std::erase_if(links, [](const std::shared_ptr<Link>& link) { return !link->open(); });
}

// A map without a board is remembered as empty and not loaded again. Entries are never erased, so
// the pointer stays valid as long as the server.
const Board* Server::board(int mapId) {
    auto found = boards.find(mapId);
    if (found == boards.end())
        found = boards.emplace(mapId, Board::load(mapId)).first;
    return found->second ? &*found->second : nullptr;
}

std::string Server::issueGateKey(uint32_t accountId) {
    std::array<unsigned char, kGateKeyBytes> secret{};
    randombytes_buf(secret.data(), secret.size());
    // 16 bytes need 32 hex digits and the terminator that sodium writes, 33 in all; pop_back then
    // drops the terminator.
    std::string key(secret.size() * 2 + 1, '\0');
    sodium_bin2hex(key.data(), key.size(), secret.data(), secret.size());
    key.pop_back();
    // Leaves an account with one valid key, the newest.
    std::erase_if(gateKeys, [accountId](const auto& entry) { return entry.second == accountId; });
    gateKeys[key] = accountId;
    return key;
}

std::optional<uint32_t> Server::takeGateKey(std::string_view key) {
    const auto found = gateKeys.find(key);
    if (found == gateKeys.end())
        return std::nullopt;
    const uint32_t accountId = found->second;
    gateKeys.erase(found);
    return accountId;
}

// The pointers do not own their links; use them at once and do not keep them past the next poll.
std::vector<Link*> Server::playerLinks() {
    std::vector<Link*> online;
    for (auto& link : links)
        if (link->open() && link->side() == Link::Side::Game && link->session().accountId)
            online.push_back(link.get());
    return online;
}

Link* Server::playerLink(uint32_t accountId) {
    for (Link* link : playerLinks())
        if (link->session().accountId == accountId)
            return link;
    return nullptr;
}

// An online player is changed in the session, because a later save from there would overwrite a
// change made only in the store. Offline, the callback gets a null link and must cope with it.
bool Server::changePlayer(uint32_t accountId, const std::function<void(PlayerState&, Link*)>& change) {
    if (Link* online = playerLink(accountId)) {
        change(online->session().player, online);
        accounts->savePlayer(accountId, online->session().player);
        // This may run outside any request of that link, so its pushes are flushed here.
        online->flush();
        return true;
    }
    auto player = accounts->loadPlayer(accountId);
    if (!player)
        return false;
    change(*player, nullptr);
    return accounts->savePlayer(accountId, *player);
}

} // namespace practice
