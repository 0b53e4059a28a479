/*
 * Checks the bytes GameData sends, using a real connection to a peer on this machine. Server
 * connects the shared NetManager and swallows the greeting, so it must be built before GameData is
 * asked to send. The tests then compare request bodies byte by byte.
 */
#include "Game/GameData.h"
#include "Net/NetManager.h"
#include "support/Loopback.h"
#include "support/OwnAddress.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::ElementsAre;

namespace {

/// The requests the store sends, as the server receives them: each a 3-byte head and the body.
struct Server {
    LoopbackPeer peer{ownAddress()};

    Server() {
        NetManager& net = NetManager::instance();
        net.Init();
        EXPECT_EQ(net.Connect(peer.address(), peer.port()), 1);
        peer.accept();
        EXPECT_EQ(peer.receive(kGreetingSize).size(), kGreetingSize);
    }
    std::vector<uint8_t> body(size_t size) {
        const std::vector<uint8_t> frame = peer.receive(kShortHeadSize + size);
        // A frame shorter than its head gives an empty body instead of a range that starts past
        // the end.
        return {frame.begin() + std::min(frame.size(), kShortHeadSize), frame.end()};
    }
};

} // namespace

TEST(GameDataRequests, TheMapEntryChainAsksForEachListOfTheMapInTurn) {
    Server server;
    GameData& data = *GameData::Instance();
    data.OnGetMapInfoResult({ResultCode::Success, -2, 40, 1, 0, {}});
    EXPECT_EQ(data.mapId, -2);
    EXPECT_THAT(server.body(2), ElementsAre(0x31, 0x42));
    data.OnGetNPCListResult({});
    // The map id goes out low byte first: -2 is 0xfffe, sent as fe ff.
    EXPECT_THAT(server.body(4), ElementsAre(0x34, 0x42, 0xfe, 0xff));
}

TEST(GameDataRequests, ACardIsUsedFromTheCardBag) {
    Server server;
    GameData& data = *GameData::Instance();
    data.useCardGuid = 0x0102030405060708;
    EXPECT_EQ(data.sendUseCardMsg(7, 0), 1);
    // The guid follows the first two bytes, low byte first, so 0x0102030405060708 reads 8 down to
    // 1.
    EXPECT_THAT(server.body(19), ElementsAre(0x23, 0x42, 8, 7, 6, 5, 4, 3, 2, 1, 2, 7, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(server.peer.receivedNothingMore());
}
