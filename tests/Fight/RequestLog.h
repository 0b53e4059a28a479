#pragma once

// A game server on a loopback address that reads what the client sends, frame by frame.

#include "Net/NetManager.h"
#include "Net/Protocol/Framing.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fight_test {

class RequestLog {
public:
    using Body = std::vector<uint8_t>;

    explicit RequestLog(std::string address) : peer(std::move(address)) {
        NetManager& net = NetManager::instance();
        net.Init();
        EXPECT_EQ(net.Connect(peer.address(), peer.port()), 1);
        peer.accept();
        EXPECT_EQ(peer.receive(protocol::kGreetingSize).size(), protocol::kGreetingSize);
    }
    ~RequestLog() { NetManager::instance().Relase(); }
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    /// The next request not looked at yet, from its message id on; empty when none comes.
    Body next() {
        if (unread == bodies.size() && !readOne())
            return {};
        return bodies[unread++];
    }
    /// Every request sent so far.
    const std::vector<Body>& all() {
        while (!peer.receivedNothingMore() && readOne()) {
        }
        return bodies;
    }
    /// How many requests of `id` were sent so far.
    int count(protocol::MsgId id) {
        const auto low = uint8_t(uint16_t(id) & 0xff), high = uint8_t(uint16_t(id) >> 8);
        return int(std::ranges::count_if(
            all(), [&](const Body& body) { return body.size() >= 2 && body[0] == low && body[1] == high; }));
    }
    bool nothingMore() { return peer.receivedNothingMore(); }

private:
    bool readOne() {
        const Body head = peer.receive(protocol::kShortHeadSize);
        if (head.size() != protocol::kShortHeadSize)
            return false;
        bodies.push_back(peer.receive(size_t(head[1] | head[2] << 8)));
        return true;
    }

    LoopbackPeer peer;
    std::vector<Body> bodies;
    size_t unread = 0;
};

} // namespace fight_test
