// The senders of the login road and the loading chain, as a server receives them.

#include "Net/NetManager.h"
#include "Net/Protocol/Login.h"
#include "Net/Protocol/Player.h"
#include "Net/Senders/Item.h"
#include "Net/Senders/Login.h"
#include "Net/Senders/Player.h"
#include "Net/Senders/Send.h"
#include "Net/Senders/UserInfo.h"
#include "Widget/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Loopback.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::ElementsAre;

namespace {

struct Server {
    LoopbackPeer peer;

    explicit Server(std::string address) : peer(std::move(address)) {
        NetManager& net = NetManager::instance();
        net.Init();
        EXPECT_EQ(net.Connect(peer.address(), peer.port()), 1);
        peer.accept();
        EXPECT_EQ(peer.receive(kGreetingSize).size(), kGreetingSize);
    }
    /// The next request's body, id first.
    std::vector<uint8_t> body() {
        const auto head = peer.receive(kShortHeadSize);
        return head.size() == kShortHeadSize ? peer.receive(static_cast<size_t>(head[1] | head[2] << 8))
                                             : std::vector<uint8_t>{};
    }
};

} // namespace

TEST(LoginSenders, AnAccountOfTwentyBytesFillsItsFieldAndOneMoreIsRefused) {
    Server server("127.0.10.1");
    const std::string twenty(20, 'a');
    EXPECT_EQ(NetLoginAccount(twenty, "pw"), 1);
    const auto sent = decode<Client2WorldAccontLogin>(server.body());
    EXPECT_EQ(sent.account.view(), twenty) << "no room for a terminator";
    EXPECT_EQ(sent.password.view(), "pw");

    EXPECT_EQ(NetLoginAccount(twenty + "a", "pw"), kSendRefused);
    EXPECT_EQ(NetLoginAccount("alice", twenty + "a"), kSendRefused);
    EXPECT_TRUE(server.peer.receivedNothingMore());
}

TEST(LoginSenders, TheDeviceTextIsCutBetweenCharacters) {
    Server server("127.0.10.2");
    // 48 ASCII bytes and then two-byte characters: the 99th byte would split one.
    std::string text(48, 'x');
    for (int character = 0; character < 30; ++character)
        text += "é";
    EXPECT_EQ(NetGetPlayerList(text), 1);
    const auto sent = decode<Client3WorldGetPlayerInfo>(server.body());
    EXPECT_EQ(sent.device.view(), text.substr(0, 98));
}

TEST(LoginSenders, TheChainAsksForTheThreeBagsInItsOrder) {
    Server server("127.0.10.3");
    EXPECT_EQ(NetGetItemList(), 1);
    EXPECT_THAT(server.body(), ElementsAre(0x1a, 0x42, 1));
    EXPECT_THAT(server.body(), ElementsAre(0x1a, 0x42, 2));
    EXPECT_THAT(server.body(), ElementsAre(0x1a, 0x42, 0));
    EXPECT_EQ(NetGetPelmConsume(std::string(1034, 'o')), 1);
    EXPECT_THAT(server.body(), ElementsAre(0x1d, 0x42))
        << "an order too long for the request goes without it";
}

TEST(LoginSenders, ABlanketSenderOpensTheBlanketEvenWhenTheSendFails) {
    engine::Director::shared().runWithScene(engine::Scene::create());
    engine::Director::shared().step(0.025f);
    NetManager::instance().Relase();
    EXPECT_EQ(NetSelServer(3), -1);
    EXPECT_THAT(UIManager::Instance()->openKinds(), ElementsAre(UITYPE_CONNECT_BLANK));
    EXPECT_EQ(NetManager::instance().GetSocket().handle(), -1);
}
