/*
 * Runs a client socket against a peer in the same process and checks the status that each transfer
 * reports. Connected makes the pair, and a test then sends, closes or resets from the peer's end
 * and looks at what the client sees. Receiving does not wait for data, so tests that expect some
 * go through receiveWhenReady.
 */
#include "engine/socket/TcpSocket.h"
#include "support/Loopback.h"
#include "support/OwnAddress.h"

#include <gmock/gmock.h>

using engine::TcpSocket;
using Status = TcpSocket::Status;

namespace {

std::vector<uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

/// A client connected to a peer that has accepted it.
struct Connected {
    // Comes before the socket because the constructor takes the address and port to connect to
    // from it.
    LoopbackPeer peer;
    TcpSocket socket;

    // Uses EXPECT because ASSERT returns from the function, which a constructor does not allow.
    explicit Connected(std::string address) : peer(std::move(address)) {
        EXPECT_TRUE(socket.create());
        EXPECT_TRUE(socket.connect(peer.address(), peer.port()));
        // Can follow connect on the same thread, since the system completes a connection to a
        // listening socket before it is accepted.
        peer.accept();
    }

    // Waits on the handle first; a receive straight after the peer acts could still find nothing.
    TcpSocket::Transfer receiveWhenReady(std::span<uint8_t> room) {
        LoopbackPeer::waitFor(socket.handle());
        return socket.receive(room);
    }
};

} // namespace

TEST(TcpSocket, CarriesBytesBothWays) {
    Connected link(ownAddress());
    EXPECT_TRUE(link.socket.isConnected());
    const auto hello = bytesOf("hello");
    const auto sent = link.socket.send(hello);
    EXPECT_EQ(sent.status, Status::Done);
    EXPECT_EQ(sent.bytes, hello.size());
    EXPECT_EQ(link.peer.receive(hello.size()), hello);

    std::array<uint8_t, 16> room{};
    // An idle link must report NothingYet, not Closed, although neither brings bytes.
    EXPECT_EQ(link.socket.receive(room).status, Status::NothingYet);
    link.peer.send(bytesOf("back"));
    const auto got = link.receiveWhenReady(room);
    EXPECT_EQ(got.status, Status::Done);
    EXPECT_EQ(std::string(room.begin(), room.begin() + static_cast<long>(got.bytes)), "back");
}

TEST(TcpSocket, TellsAnOrderlyCloseFromAnError) {
    std::array<uint8_t, 16> room{};
    Connected closed(ownAddress());
    closed.peer.closeClient();
    EXPECT_EQ(closed.receiveWhenReady(room).status, Status::Closed);

    Connected reset(ownAddress(1));
    reset.peer.resetClient();
    EXPECT_EQ(reset.receiveWhenReady(room).status, Status::Failed);
    // The peer is gone: the send fails and raises no signal that would end this process.
    EXPECT_EQ(reset.socket.send(bytesOf("late")).status, Status::Failed);
}

TEST(TcpSocket, AFailedConnectLeavesTheSocketCreatedButUnconnected) {
    uint16_t unused;
    {
        // Lives just long enough to learn a port number; once it is destroyed, nobody listens
        // there.
        LoopbackPeer gone(ownAddress());
        unused = gone.port();
    }
    TcpSocket socket;
    ASSERT_TRUE(socket.create());
    EXPECT_FALSE(socket.connect(ownAddress(), unused));
    EXPECT_TRUE(socket.isOpen());
    EXPECT_FALSE(socket.isConnected());
    std::array<uint8_t, 4> room{};
    EXPECT_EQ(socket.receive(room).status, Status::Failed);
    EXPECT_EQ(socket.send(room).status, Status::Failed);

    TcpSocket badAddress;
    badAddress.create();
    // The first number is above 255, and the next address is a name, which connect does not look
    // up.
    EXPECT_FALSE(badAddress.connect("300.0.0.1", unused));
    EXPECT_FALSE(badAddress.connect("localhost", unused));
}

TEST(TcpSocket, ClosingTwiceIsHarmless) {
    Connected link(ownAddress());
    link.socket.close();
    link.socket.close();
    EXPECT_EQ(link.socket.handle(), -1);
    EXPECT_FALSE(link.socket.isConnected());
    EXPECT_EQ(link.socket.send(bytesOf("x")).status, Status::Failed);
}
