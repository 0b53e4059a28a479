#pragma once

// The practice server: a login server and a game server on one loopback address, in one io_context that
// its host polls once a frame. Time and chance come from the host, so a test or a drive runs it on its
// own clock and seed; alone, `practice-server` waits on it.

#include "practice/Board.h"
#include "practice/Controls.h"
#include "practice/Link.h"
#include "practice/Rules.h"
#include "practice/Store.h"

#include "engine/base/Random.h"

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace practice {

inline constexpr uint16_t kLoginPort = 5556;

struct ServerOptions {
    std::string address = "127.0.0.1";
    uint16_t loginPort = kLoginPort;
    uint16_t gamePort = 0; // any free port
    std::filesystem::path dataFolder;
    /// Inside the game: when the login port is taken on the address, try the next loopback addresses.
    bool takeAnotherAddress = false;
    /// The host's clock in milliseconds; by default the time since the server started. The server's own
    /// clock runs with it, from where it stood when the data folder was last used.
    std::function<uint32_t()> clock;
    /// The wall clock in milliseconds, which tells how long the server was stopped; by default the
    /// system's.
    std::function<int64_t()> wallClock;
    uint32_t seed = 0;
};

class Server {
public:
    /// Listens, or gives nothing with the reason in `error`. Only loopback addresses are accepted: the
    /// server takes platform logins on trust.
    static std::unique_ptr<Server> open(ServerOptions options, std::string& error);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Does whatever is ready, without waiting.
    void poll();
    /// Waits at most this long for something to do, then does it.
    void wait(std::chrono::milliseconds most);

    const std::string& address() const { return listenAddress; }
    uint16_t loginPort() const { return loginPortValue; }
    uint16_t gamePort() const { return gamePortValue; }
    /// The line the program prints when it listens.
    std::string listeningLine() const;

    /// The store of the host reports what an order paid, in money, for an account; it is credited when
    /// the client confirms the order or at the account's next login. False for an order known already,
    /// an unknown account, an empty order or nothing paid.
    bool notePayment(std::string_view order, uint32_t accountId, int32_t money) {
        return accounts->notePayment(order, accountId, money);
    }

    /// The test controls, for the host: never reachable over the network.
    Controls& controls() { return testControls; }

    // What the rules use.
    uint32_t now() const { return clockBase + clock(); }
    engine::Random& chance() { return random; }
    Store& store() { return *accounts; }
    /// The board of a map, read once; null when the map has none.
    const Board* board(int mapId);
    /// A gate key for an account's next gate login.
    std::string issueGateKey(uint32_t accountId);
    /// The account of a gate key, which is used up; nothing for an unknown key.
    std::optional<uint32_t> takeGateKey(std::string_view key);
    /// Every game link with a player on it.
    std::vector<Link*> playerLinks();
    /// Whether batches of a round are still held back for that link by the test controls' pace: the
    /// client has not yet been told all of the round.
    bool holdsBatchesFor(const Link& link) const;
    /// The game link of an account's player, if it is online.
    Link* playerLink(uint32_t accountId);
    /// Changes a player, online or not, and saves it; false for an unknown account.
    bool changePlayer(uint32_t accountId, const std::function<void(PlayerState&, Link* online)>& change);

    // What the links call.
    void greeted(Link& link);
    void received(Link& link, protocol::Bytes body);
    void garbage(Link& link, std::string_view what);

private:
    Server(ServerOptions options, std::unique_ptr<Store> store);
    bool listen(std::string& error);
    void accept(asio::ip::tcp::acceptor& acceptor, Link::Side side);
    void handle(Link& link, protocol::Bytes body);
    void runDueRequests();
    /// With the test controls' pace set, holds back every batch after the first of a round just queued.
    void paceRound(Link& link);
    void sendDueBatches();
    void forgetClosedLinks();

    ServerOptions options;
    std::function<uint32_t()> clock;
    std::function<int64_t()> wallClock;
    /// What the server's clock had reached when the host's stood at 0.
    uint32_t clockBase = 0;
    engine::Random random;
    std::unique_ptr<Store> accounts;
    asio::io_context io;
    asio::ip::tcp::acceptor loginAcceptor{io};
    asio::ip::tcp::acceptor gameAcceptor{io};
    std::string listenAddress;
    uint16_t loginPortValue = 0;
    uint16_t gamePortValue = 0;
    std::vector<std::shared_ptr<Link>> links;
    uint32_t nextLinkNumber = 1;
    Handlers handlers;
    Controls testControls;
    std::map<int, std::optional<Board>> boards;
    std::map<std::string, uint32_t, std::less<>> gateKeys;

    struct HeldRequest {
        std::weak_ptr<Link> link;
        std::vector<uint8_t> body;
        uint32_t dueMs;
    };
    std::deque<HeldRequest> held;
    struct HeldBatch {
        std::weak_ptr<Link> link;
        std::vector<uint8_t> bytes;
        uint32_t dueMs;
    };
    std::deque<HeldBatch> paced;
};

} // namespace practice
