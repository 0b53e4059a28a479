// The connection over real loopback sockets, each test on its own address.

#include "Net/NetManager.h"
#include "Net/Protocol/Land.h"
#include "support/FreshSingletons.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"
#include "support/OwnAddress.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Body = std::vector<uint8_t>;

Body bytes(std::initializer_list<int> values) {
    Body out;
    for (int value : values)
        out.push_back(static_cast<uint8_t>(value));
    return out;
}

// The count must not exceed the size of whole, since the end iterator is computed without a check;
// a count equal to the size gives a full copy.
Body prefix(const Body& whole, std::size_t count) {
    return Body(whole.begin(), whole.begin() + static_cast<long>(count));
}

// The left side is taken by value, so a chain such as a + b + c grows copies and leaves the
// constants unchanged.
Body operator+(Body left, const Body& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

constexpr auto kFrameMs = 25;
// A body starts with its id, low byte first: 0x14, 0x58 is 0x5814, and 0xea, 0x03 after it is
// 1002.
const Body kBuyLand = bytes({0x14, 0x58, 0xea, 0x03});
// Id 0x5859 gets no receiver in these tests, so its frame must be skipped without disturbing its
// neighbours.
const Body kUnknown = bytes({0x59, 0x58, 0x01});
const Body kServerTime = bytes({0x33, 0x58, 0x10, 0x27, 0x00, 0x00});
// The frames take 7, 6 and 11 bytes, 24 in all; the true asks for the 5-byte head instead of the
// 3-byte one.
const Body kStream = frame(kBuyLand) + frame(kUnknown) + frame(kServerTime, true);

/// A connection to a loopback peer, with receivers that note every body they get.
struct Link {
    LoopbackPeer peer;
    NetManager& net;
    std::vector<Body> got;

    // The receivers capture this Link, so it must still exist whenever the connection dispatches a
    // frame. The default connection is the shared instance; a test that passes its own must
    // declare it before the Link, which keeps a reference to it.
    explicit Link(std::string address, NetManager& connection = NetManager::instance())
        : peer(std::move(address)), net(connection) {
        renew(net); // the first receiver of an id is the one kept: an earlier test's are forgotten first
        for (MsgId id : {MsgId::BuyLandResult, MsgId::GetServerTimeResult, MsgId::ChangeMapResult})
            net.Register_Msg(id, [this](Bytes body) { got.emplace_back(body.begin(), body.end()); });
        net.Init();
        EXPECT_EQ(net.Connect(peer.address(), peer.port()), 1);
        peer.accept();
        // Taking the greeting off the stream here lets a later receive() start at the first
        // request byte.
        EXPECT_EQ(peer.receive(kGreetingSize).size(), kGreetingSize);
    }

    /// Lets the connection see what the peer has sent, one frame of the game.
    void update() {
        // Sent bytes need a moment to cross even the loopback, so an Update without this wait
        // could find nothing and fail the test at random.
        LoopbackPeer::waitFor(net.GetSocket().handle());
        net.Update(kFrameMs);
    }

    // An empty body skips the wait, because no bytes would come to end it. This lets the split
    // test pass 0 bytes before or after its cut.
    void deliver(const Body& sent) {
        if (sent.empty())
            return net.Update(kFrameMs);
        peer.send(sent);
        update();
    }
};

} // namespace

TEST(NetManager, GreetsTheServerAfterConnecting) {
    LoopbackPeer peer(ownAddress());
    NetManager net;
    // The greeting has to be set before Connect, which is the call that makes it go out.
    net.setGreeting({0x01020304, 5, 6});
    net.Init();
    LogCapture log;
    ASSERT_EQ(net.Connect(peer.address(), peer.port()), 1);
    peer.accept();
    // The first word, 12, is the size of the three words behind it. Each word goes low byte first,
    // so 0x01020304 arrives as 4, 3, 2, 1.
    EXPECT_EQ(peer.receive(kGreetingSize), bytes({12, 0, 0, 0, 4, 3, 2, 1, 5, 0, 0, 0, 6, 0, 0, 0}));
    EXPECT_THAT(log.text, HasSubstr("ip1 ================= " + peer.address()));
    EXPECT_EQ(net.serverPort(), peer.port());
}

TEST(NetManager, AnUnreachableServerLeavesTheSocketCreated) {
    uint16_t unused;
    {
        // The peer lives just long enough to be given a port; once the block ends nobody listens
        // on it, and connecting there is refused.
        LoopbackPeer gone(ownAddress());
        unused = gone.port();
    }
    NetManager& net = NetManager::instance();
    renew(net);
    int shown = 0;
    net.setGameServerUnreachableHook([&] { ++shown; });
    LogCapture log;
    EXPECT_EQ(NetConnectServer(ownAddress(), unused), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_THAT(log.text, HasSubstr("cannot link server............"));
    EXPECT_NE(net.GetSocket().handle(), -1);
    net.Update(kFrameMs); // an unconnected socket has nothing to say, and is not closed for it
    EXPECT_NE(net.GetSocket().handle(), -1);
    // Releasing twice checks that the second call copes with a socket that is already closed.
    net.Relase();
    net.Relase();
    EXPECT_EQ(net.GetSocket().handle(), -1);
}

TEST(NetManager, FramesSplitAtEveryByteAreDispatchedOnceWhole) {
    Link link(ownAddress());
    // The bound is inclusive: split 0 sends everything in the second part and split 24 everything
    // in the first. All 25 rounds share one link, so each must leave no bytes behind for the next.
    for (std::size_t split = 0; split <= kStream.size(); ++split) {
        link.got.clear();
        link.deliver(prefix(kStream, split));
        // The land frame is whole from byte 7 on and the time frame at byte 24. A split of 7 to 23
        // therefore gives 1, even at 13, where the frame without a receiver is also complete.
        const std::size_t whole =
            (split >= frame(kBuyLand).size() ? 1 : 0) + (split == kStream.size() ? 1 : 0);
        EXPECT_EQ(link.got.size(), whole) << split;
        link.deliver(Body(kStream.begin() + static_cast<long>(split), kStream.end()));
        // The frame without a receiver is consumed; both head widths arrive.
        EXPECT_THAT(link.got, ElementsAre(kBuyLand, kServerTime)) << split;
    }
    EXPECT_NE(link.net.GetSocket().handle(), -1);
}

TEST(NetManager, ABadHeadClosesTheConnectionAfterTheFramesBeforeIt) {
    const Body bad[] = {
        bytes({0x00, 0x02, 0x00, 0x14, 0x58}),       // no width bits
        bytes({0x40, 0x02, 0x00, 0x14, 0x58}),       // bits 7-6 of 01
        bytes({0x80, 0x00, 0x00, 0x14, 0x58}),       // a length of 0
        bytes({0x80, 0x01, 0x00, 0x14, 0x58}),       // too short for the id
        bytes({0x80, 0x26, 0x0a, 0x14, 0x58}),       // over 2,600 bytes
        bytes({0xc0, 0xff, 0xff, 0xff, 0xff, 0x14}), // a negative 4-byte length
    };
    int address = 0;
    for (const Body& head : bad) {
        // Each head ends its connection, so every round needs a new manager, and a new address for
        // its peer.
        NetManager net;
        Link link(ownAddress(address++), net);
        // The good frame behind the bad head must not arrive: once a head is wrong there is no
        // telling where the next frame starts.
        link.deliver(frame(kBuyLand) + head + frame(kServerTime));
        EXPECT_THAT(link.got, ElementsAre(kBuyLand)) << testing::PrintToString(head);
        EXPECT_EQ(net.GetSocket().handle(), -1);
    }
}

TEST(NetManager, APeerThatClosesGetsItsBufferedFramesDispatchedThenTheLinkCloses) {
    for (bool reset : {false, true}) {
        NetManager net;
        Link link(reset ? ownAddress() : ownAddress(1), net);
        // Four bytes of the second frame are its 3-byte head and one byte of body, so it can never
        // be completed after the peer has gone.
        link.deliver(frame(kBuyLand) + prefix(frame(kServerTime), 4));
        EXPECT_THAT(link.got, ElementsAre(kBuyLand));
        // An orderly close and a reset reach the client differently, the first as end of stream
        // and the second as an error; both must end with handle -1.
        reset ? link.peer.resetClient() : link.peer.closeClient();
        link.update();
        EXPECT_EQ(net.GetSocket().handle(), -1) << reset;
        EXPECT_EQ(link.got.size(), 1u);
    }
}

TEST(NetManager, AReceiverMayConnectAnewAndTheOldCompleteFramesStillArrive) {
    Link link(ownAddress());
    LoopbackPeer gate(ownAddress(1));
    Body seenAfterConnecting;
    // This receiver replaces the connection while frames from the old one are still being
    // dispatched. It copies the body only after connecting, so the test fails if connecting
    // overwrites the bytes the body refers to.
    link.net.Register_Msg(MsgId::SelServerResult, [&](Bytes body) {
        EXPECT_EQ(NetConnectServer(gate.address(), gate.port()), 1);
        seenAfterConnecting.assign(body.begin(), body.end());
    });
    const Body selected = bytes({0x04, 0x58, 0xea, 0x03, 0x01, 0x00, 0x00, 0x00});
    // These 3 bytes are a whole head, 0x80, 0x04, 0x00, which promises 4 bytes of body.
    const Body halfFrame = prefix(frame(kBuyLand), 3);
    link.deliver(frame(selected) + frame(kServerTime) + halfFrame);
    EXPECT_EQ(seenAfterConnecting, selected); // copied out before the receiver ran
    EXPECT_THAT(link.got, ElementsAre(kServerTime));

    // The new link starts clean: the half frame of the old one is gone.
    gate.accept();
    EXPECT_EQ(gate.receive(kGreetingSize).size(), kGreetingSize);
    link.got.clear();
    // Had the old head stayed buffered, the first four bytes sent here, 0x80, 0x04, 0x00, 0x14,
    // would be taken as its body and the land result would be lost.
    gate.send(frame(kBuyLand));
    link.update();
    EXPECT_THAT(link.got, ElementsAre(kBuyLand));
}

TEST(NetManager, AFrameLongerThanOneReceiveTakesTwoFrames) {
    Link link(ownAddress());
    // The body is 2,002 bytes and its frame 2,005. Receivers get raw bytes, so the filler need not
    // decode as a real map.
    const Body map = bytes({0x49, 0x58}) + Body(2000, 0x07);
    link.deliver(frame(map));
    EXPECT_TRUE(link.got.empty());
    link.update();
    EXPECT_THAT(link.got, ElementsAre(map));
}

TEST(NetManager, ARequestGoesInOneFrameAndArmsTheReplyTimer) {
    Link link(ownAddress());
    std::vector<MsgId> timedOut;
    link.net.SetSendMsgTimeOutFun([&](MsgId id) { timedOut.push_back(id); });

    EXPECT_EQ(link.net.SendMsg(Client2WorldGetMapInfo{}), 1);
    EXPECT_EQ(link.net.SendMsg(Client2WorldBuyLand{}), 1);
    // Both requests lie back to back, 5 bytes each: a 3-byte head with length 2, then the id. The
    // later request is the one awaited.
    EXPECT_EQ(link.peer.receive(10), bytes({0x80, 0x02, 0x00, 0x0a, 0x42, 0x80, 0x02, 0x00, 0x11, 0x42}));
    EXPECT_TRUE(link.net.waitingReply());
    EXPECT_EQ(link.net.awaitedId(), MsgId::BuyLand);

    // One millisecond short of the limit must stay silent and the next one must report. The
    // further full period shows that a timeout is reported once, not repeated.
    link.net.Update(NetManager::kReplyTimeoutMs - 1);
    EXPECT_TRUE(timedOut.empty());
    link.net.Update(1);
    link.net.Update(NetManager::kReplyTimeoutMs);
    EXPECT_THAT(timedOut, ElementsAre(MsgId::BuyLand));

    // A single byte received in between stops the timer.
    link.net.SendMsg(Client2WorldBuyLand{});
    link.net.Update(NetManager::kReplyTimeoutMs / 2);
    // 0x80 is just the start of a head, so no frame is dispatched; the arrival alone has to clear
    // the wait.
    link.deliver(bytes({0x80}));
    link.net.Update(NetManager::kReplyTimeoutMs);
    EXPECT_EQ(timedOut.size(), 1u);
    EXPECT_FALSE(link.net.waitingReply());
}

TEST(NetManager, AFailedSendClosesTheConnection) {
    Link link(ownAddress());
    link.peer.resetClient();
    // The reset must have reached the client's socket first, or the send could still succeed.
    LoopbackPeer::waitFor(link.net.GetSocket().handle());
    EXPECT_EQ(link.net.SendMsg(Client2WorldBuyLand{}), -1);
    EXPECT_EQ(link.net.GetSocket().handle(), -1);
    // The socket is already closed here, and a send must again return -1. The awaited id is set
    // although neither request went out.
    EXPECT_EQ(link.net.SendMsg(Client2WorldBuyLand{}), -1);
    EXPECT_EQ(link.net.awaitedId(), MsgId::BuyLand);
}

TEST(NetManager, TheFirstReceiverOfAnIdStays) {
    Link link(ownAddress());
    int second = 0;
    // Link has already registered this id, so this second receiver must be ignored, neither
    // replacing the first nor being called beside it.
    link.net.Register_Msg(MsgId::BuyLandResult, [&](Bytes) { ++second; });
    link.deliver(frame(kBuyLand));
    EXPECT_EQ(link.got.size(), 1u);
    EXPECT_EQ(second, 0);
}
