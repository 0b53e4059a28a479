#pragma once

// One client's connection. It reads the greeting, then cuts the stream into frames for the server, and
// sends what the server hands it: everything one request produced goes out in one write.

#include "Net/Protocol/Framing.h"
#include "practice/Session.h"

#include <asio.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace practice {

class Server;

class Link : public std::enable_shared_from_this<Link> {
public:
    enum class Side { Login, Game };

    Link(asio::ip::tcp::socket socket, Side side, uint32_t number, Server& server);

    void start();

    Side side() const { return linkSide; }
    uint32_t number() const { return linkNumber; }
    bool open() const { return !closed; }
    Session& session() { return state; }

    /// Queues a message; it leaves with the next `flush`.
    template <protocol::Message T>
    void send(const T& message) {
        sendBody(protocol::encode(message));
    }
    /// Queues a body behind a frame head.
    void sendBody(protocol::Bytes body);
    /// Where the queue ends now; a message may be put there later, ahead of what was queued since.
    std::size_t queuedSize() const { return queued.size(); }
    template <protocol::Message T>
    void sendAt(std::size_t at, const T& message) {
        const std::vector<uint8_t> framed = protocol::frame(protocol::encode(message));
        if (!closed && at <= queued.size())
            queued.insert(queued.begin() + static_cast<std::ptrdiff_t>(at), framed.begin(), framed.end());
    }
    /// Queues bytes as they are.
    void sendRaw(protocol::Bytes bytes);
    /// Takes out what is queued and not yet written, for the caller to send later.
    std::vector<uint8_t> takeQueued() { return std::exchange(queued, {}); }
    /// Starts writing whatever is queued.
    void flush();

    /// Closes at once; what is queued is dropped.
    void close();
    /// Closes once what is queued has gone out.
    void closeAfterFlush();

private:
    void readMore();
    void received(std::size_t count);
    void writeMore();

    asio::ip::tcp::socket socket;
    Side linkSide;
    uint32_t linkNumber;
    Server& server;
    Session state;

    bool greeted = false;
    std::vector<uint8_t> greetingBytes;
    protocol::FrameAssembler frames;
    std::array<uint8_t, protocol::kReceiveChunk> chunk{};

    std::vector<uint8_t> queued;
    std::vector<uint8_t> writing;
    bool closeWhenFlushed = false;
    bool closed = false;
};

} // namespace practice
