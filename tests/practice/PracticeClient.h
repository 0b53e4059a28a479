#pragma once

// A client of the practice server for tests: a real loopback connection, driven from the test's thread,
// which polls the server while it waits for bytes. It speaks through the protocol records only.

#include "Net/Protocol/Framing.h"
#include "Net/Protocol/Messages.h"
#include "practice/Server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

/// Messages as they arrived, in order.
struct Received {
    std::vector<std::vector<uint8_t>> bodies;

    std::vector<protocol::MsgId> ids() const {
        std::vector<protocol::MsgId> list;
        for (const auto& body : bodies) {
            protocol::MsgId id{};
            protocol::peekId(body, id);
            list.push_back(id);
        }
        return list;
    }
    /// Every message of type T, decoded.
    template <protocol::Message T>
    std::vector<T> all() const {
        std::vector<T> found;
        for (const auto& body : bodies) {
            protocol::MsgId id{};
            protocol::peekId(body, id);
            if (id == T::kId)
                found.push_back(protocol::decode<T>(body));
        }
        return found;
    }
    template <protocol::Message T>
    std::optional<T> first() const {
        const auto found = all<T>();
        return found.empty() ? std::nullopt : std::optional<T>(found.front());
    }
    template <protocol::Message T>
    bool has() const {
        return first<T>().has_value();
    }
    /// Where the first message of that id arrived; the count of messages when none did.
    std::size_t indexOf(protocol::MsgId id, std::size_t from = 0) const {
        const auto list = ids();
        for (std::size_t i = from; i < list.size(); ++i)
            if (list[i] == id)
                return i;
        return list.size();
    }
};

class PracticeClient {
public:
    /// How long a test waits for a reply that must come.
    static constexpr std::chrono::seconds kPatience{5};
    /// What the client says first; the server takes any words behind a right count.
    static constexpr protocol::Greeting kGreeting{0x1234, 1, 0};

    PracticeClient(practice::Server& server, const std::string& address, uint16_t port, bool greet = true)
        : PracticeClient(&server, address, port, greet) {}
    /// A client of a server in another process: nothing to poll while it waits.
    PracticeClient(practice::Server* server, const std::string& address, uint16_t port, bool greet = true)
        : server(server) {
        handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        ::inet_pton(AF_INET, address.c_str(), &where.sin_addr);
        if (::connect(handle, reinterpret_cast<sockaddr*>(&where), sizeof(where)) != 0)
            throw std::runtime_error("cannot reach the practice server at " + address);
        // A request that follows one without a reply must not wait for the server's delayed ack.
        const int on = 1;
        ::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        if (greet)
            sendBytes(protocol::encodeGreeting(kGreeting));
    }
    PracticeClient(const PracticeClient&) = delete;
    PracticeClient& operator=(const PracticeClient&) = delete;
    ~PracticeClient() { ::close(handle); }

    template <protocol::Message T>
    static std::vector<uint8_t> framed(const T& request) {
        return protocol::frame(protocol::encode(request));
    }

    template <protocol::Message T>
    void send(const T& request) {
        sendBytes(framed(request));
    }

    void sendBytes(protocol::Bytes bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                throw std::runtime_error("the practice client cannot send");
            bytes = bytes.subspan(static_cast<std::size_t>(sent));
        }
    }

    /// The next message's body; nothing when none came in time or the link closed.
    std::optional<std::vector<uint8_t>> next() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            protocol::Bytes body;
            if (frames.pop(body) == protocol::FrameAssembler::Next::Frame) {
                note(body);
                return std::vector<uint8_t>(body.begin(), body.end());
            }
            if (ended || std::chrono::steady_clock::now() > deadline)
                return std::nullopt;
            pump();
        }
    }

    /// The next message, which must be of type T.
    template <protocol::Message T>
    T expect() {
        const auto body = next();
        if (!body) {
            ADD_FAILURE() << "no message came; expected 0x" << std::hex << static_cast<int>(T::kId);
            return T{};
        }
        protocol::MsgId id{};
        protocol::peekId(*body, id);
        EXPECT_EQ(static_cast<int>(id), static_cast<int>(T::kId))
            << std::hex << "got 0x" << static_cast<int>(id);
        return protocol::decode<T>(*body);
    }

    template <protocol::Message Reply, protocol::Message Request>
    Reply ask(const Request& request) {
        send(request);
        return expect<Reply>();
    }

    /// Everything up to and including the next message of type T, which must come.
    template <protocol::Message T>
    Received until() {
        Received received;
        for (;;) {
            auto body = next();
            if (!body) {
                ADD_FAILURE() << "no message 0x" << std::hex << static_cast<int>(T::kId) << " came";
                return received;
            }
            protocol::MsgId id{};
            protocol::peekId(*body, id);
            received.bodies.push_back(std::move(*body));
            if (id == T::kId)
                return received;
        }
    }

    /// Sends a request and takes its pushes and its reply, which comes last.
    template <protocol::Message Reply, protocol::Message Request>
    Received exchange(const Request& request) {
        send(request);
        return until<Reply>();
    }

    /// Everything that arrives until the server has nothing more to say for a few polls.
    Received drain(int quietRounds = kQuietRounds,
                   std::chrono::milliseconds wait = std::chrono::milliseconds(1)) {
        Received received;
        for (;;) {
            for (int round = 0; round < quietRounds; ++round) {
                protocol::Bytes body;
                if (frames.pop(body) == protocol::FrameAssembler::Next::Frame) {
                    note(body);
                    received.bodies.emplace_back(body.begin(), body.end());
                    round = -1;
                    continue;
                }
                pump(wait);
            }
            protocol::Bytes body;
            if (frames.pop(body) != protocol::FrameAssembler::Next::Frame)
                return received;
            note(body);
            received.bodies.emplace_back(body.begin(), body.end());
        }
    }

    /// Whether the link is still open, as far as has been read.
    bool open() const { return !ended; }

    /// True when the server closes the link within the patience.
    bool closedByServer() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!ended && std::chrono::steady_clock::now() < deadline)
            pump();
        return ended;
    }

    /// True when nothing more arrives while the server works through what it has.
    bool quiet() {
        for (int round = 0; round < kQuietRounds; ++round)
            pump(std::chrono::milliseconds(1));
        return frames.buffered() == 0;
    }

    /// Every id that has arrived on this link.
    const std::set<protocol::MsgId>& idsSeen() const { return seen; }

private:
    static constexpr int kQuietRounds = 20;

    void note(protocol::Bytes body) {
        protocol::MsgId id{};
        if (protocol::peekId(body, id))
            seen.insert(id);
    }

    void pump(std::chrono::milliseconds wait = std::chrono::milliseconds(1)) {
        if (server)
            server->poll();
        pollfd ready{handle, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(wait.count())) != 1)
            return;
        const auto room = frames.freeSpace();
        const ssize_t got = ::recv(handle, room.data(), room.size(), MSG_DONTWAIT);
        if (got > 0)
            frames.commit(static_cast<std::size_t>(got));
        else if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            ended = true;
    }

    practice::Server* server;
    int handle = -1;
    protocol::FrameAssembler frames;
    bool ended = false;
    std::set<protocol::MsgId> seen;
};
