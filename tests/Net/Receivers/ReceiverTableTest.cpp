// The registration table, and the login road's receivers that stand without the scenes.

#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Net/NetManager.h"
#include "Net/Protocol/Framing.h"
#include "Net/Protocol/Login.h"
#include "Net/Receivers/Login.h"
#include "Net/Receivers/MsgHandle.h"
#include "engine/scene/Director.h"
#include "support/FreshSingletons.h"
#include "support/Loopback.h"
#include "support/OwnAddress.h"

#include <gmock/gmock.h>

#include <set>

using namespace protocol;

// Checks that the receiver table and the list of registered ids match exactly, with no id twice,
// then runs three login receivers against a loopback peer. Those tests depend on their order:
// renew the singletons, init, connect, accept, and take the greeting off the stream before a
// request is read. What is stored in GameData and the login values goes into the requests that the
// receivers send next.
TEST(ReceiverTable, RegistersEveryIdTheServerSendsOnce) {
    std::set<MsgId> seen;
    for (const ReceiverRow& row : MsgHandle::receivers()) {
        EXPECT_TRUE(seen.insert(row.id).second) << static_cast<int>(row.id);
        EXPECT_NE(std::ranges::find(kRegisteredIds, row.id), kRegisteredIds.end())
            << static_cast<int>(row.id);
        EXPECT_TRUE(row.receive);
    }
    EXPECT_EQ(seen, std::set<MsgId>(kRegisteredIds.begin(), kRegisteredIds.end()))
        << "every id the server sends has its receiver";
    EXPECT_FALSE(seen.contains(MsgId::GetRecruitHeroInfoResult));
}

TEST(ReceiverTable, AnIssuedAccountIsRememberedOnlyWhenTheServerIssuedOne) {
    LoopbackPeer peer(ownAddress());
    NetManager& net = NetManager::instance();
    renew(net);
    renewSingletons<GameData>();
    net.Init();
    ASSERT_EQ(net.Connect(peer.address(), peer.port()), 1);
    peer.accept();
    peer.receive(kGreetingSize);
    GameData& data = *GameData::Instance();
    data.accountId = "kept";

    World2ClientGetSystemAccountResult refused{static_cast<ResultCode>(2001), {}, {}};
    // The refusal carries an account on purpose: a receiver that skipped the result check would
    // overwrite "kept" and log in with it.
    refused.account.assign("intruder");
    ProcessGetSystemAccountResult(encode(refused));
    EXPECT_EQ(data.accountId, "kept");
    EXPECT_TRUE(peer.receivedNothingMore()) << "no login with a refusal's account";

    World2ClientGetSystemAccountResult issued{ResultCode::Success, {}, {}};
    issued.account.assign("guest042");
    issued.password.assign("9f86d0");
    ProcessGetSystemAccountResult(encode(issued));
    EXPECT_EQ(data.accountId, "guest042");
    const auto head = peer.receive(kShortHeadSize);
    // Bytes 1 and 2 of the head hold the body's length, low byte first. This login is 2 + 20 + 20
    // = 42 bytes, so they are 42 and 0.
    const auto login =
        decode<Client2WorldAccontLogin>(peer.receive(static_cast<size_t>(head[1] | head[2] << 8)));
    EXPECT_EQ(login.account.view(), "guest042");
    EXPECT_EQ(login.password.view(), "9f86d0");
}

TEST(ReceiverTable, TheGateLoginCarriesTheLoginsAccountAndTheChoicesKey) {
    LoopbackPeer peer(ownAddress());
    NetManager& net = NetManager::instance();
    renew(net);
    // Before the server list, as at the launch, whatever state an earlier test's game reached.
    engine::Director::shared().reset();
    renewSingletons<GameData, GameMain>();
    net.Init();
    ASSERT_EQ(net.Connect(peer.address(), peer.port()), 1);
    peer.accept();
    peer.receive(kGreetingSize);
    ProcessLoginResult(encode(World2ClientLoginResult{ResultCode::Success, 4242, 7}));
    const auto listHead = peer.receive(kShortHeadSize);
    ASSERT_EQ(listHead.size(), kShortHeadSize);
    // The request is a bare id of two bytes, so the low length byte alone is enough here.
    EXPECT_THAT(peer.receive(listHead[1]), testing::ElementsAre(0x01, 0x42))
        << "before the server list, it is asked for";
    loginValues().m_nHashKey = std::string(70, 'k');
    GameData::Instance()->accountId = "alice";
    // None of the values checked below comes from this message. The gate login joins the account
    // id from the login result, the name from GameData and the key from the login values, so all
    // three have to be set before it arrives.
    ProcessCommonGateSuceed(encode(World2ClientCommonGateSuceed{}));
    const auto head = peer.receive(kShortHeadSize);
    const auto gate =
        decode<Client2WorldLoginGateServer>(peer.receive(static_cast<size_t>(head[1] | head[2] << 8)));
    EXPECT_EQ(gate.accountId, 4242u);
    EXPECT_EQ(gate.account.view(), "alice");
    EXPECT_EQ(gate.gateKey.view(), std::string(63, 'k')) << "the key keeps 63 characters and a NUL";
}
