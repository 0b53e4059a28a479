// The senders as a server receives them: every request once, and the login road's texts.

#include "Net/NetManager.h"
#include "Net/Protocol/Login.h"
#include "Net/Protocol/Messages.h"
#include "Net/Protocol/Player.h"
#include "Net/Receivers/Login.h"
#include "Net/Senders/Battle.h"
#include "Net/Senders/Chat.h"
#include "Net/Senders/Formation.h"
#include "Net/Senders/Hero.h"
#include "Net/Senders/Item.h"
#include "Net/Senders/Land.h"
#include "Net/Senders/Login.h"
#include "Net/Senders/MapState.h"
#include "Net/Senders/Mission.h"
#include "Net/Senders/Move.h"
#include "Net/Senders/Player.h"
#include "Net/Senders/Send.h"
#include "Net/Senders/Service.h"
#include "Net/Senders/UserInfo.h"
#include "Widget/UIManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/Loopback.h"
#include "support/OwnAddress.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>

using namespace protocol;
using testing::ElementsAre;

namespace {

// Runs the senders against a loopback peer and reads back what arrives. Server connects the
// NetManager singleton to its peer and takes the greeting off the stream, so that the next bytes
// belong to a request; body then strips one head and returns one request. Requests queue up in the
// order sent, so a test has to read one body for each of them or a later read returns an older
// one. The tests cover the set of request ids, the limits of the texts and the blanket that some
// senders open.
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
        // The length is low byte first: 42, 0 announces a 42-byte body. A short head gives an
        // empty body, so the head is not indexed past its end and the caller's check fails
        // instead.
        return head.size() == kShortHeadSize ? peer.receive(static_cast<size_t>(head[1] | head[2] << 8))
                                             : std::vector<uint8_t>{};
    }
};

} // namespace

TEST(Senders, EveryRequestHasASenderThatSendsIt) {
    Server server(ownAddress());
    using Event = ClientEventType;
    // The lambdas bind sample arguments so that senders of different signatures can be called the
    // same way. The int and int16_t arguments of NetChangeMap pick its two overloads.
    const std::function<int()> senders[] = {
        NetPlayerMove,
        NetChangeDir,
        NetSendPlayerMoveEnd,
        NetBuyMobilePoint,
        NetGetMapInfo,
        NetBuildUp,
        [] { return NetBuildCreate(2); },
        NetBuyLand,
        [] { return NetChangeMap(3); },
        [] { return NetChangeMap(int16_t{3}); },
        NetGetNpcList,
        [] { return NetGetObjectStateInfo(1); },
        [] { return NetGetMapStateInfo(2); },
        NetGetPassedMapInfo,
        NetGetServerList,
        NetGetSystemAccount,
        [] { return NetLoginAccount("alice", "pw"); },
        [] { return NetSendLoginToPelm(7, "ticket"); },
        [] { return NetSendLoginToOhtherPlatForm(1, 7, "ticket"); },
        [] { return NetSelServer(1); },
        [] { return NetChangeServer(1); },
        [] {
            // Calling the receiver makes it send the gate login; the 1 takes the place of a
            // sender's result, which the loop below checks.
            ProcessCommonGateSuceed(encode(World2ClientCommonGateSuceed{})); // the gate login has no sender
            return 1;
        },
        [] { return NetGetPlayerList("device"); },
        NetGetPlayerExList,
        [] { return NetCreateNewPlayer("Zhao", 1); },
        [] { return NetChangeName(1, "Yao Ning"); },
        NetGetServerTime,
        NetGetUserInfo,
        [] { return NetGetPelmConsume("order"); },
        [] { return NetGetOtherPlatFormConsume(1, "order"); },
        NetBattleInfo,
        [] { return NetAttackBattlePoint(FightType::BattlePoint, 5); },
        [] { return NetGetFightInfo(5, uint8_t{1}); },
        [] { return NetGetFightInfo(99); },
        [] { return NetGetMissionPrize(3); },
        NetGetMyPvpInfo,
        [] { return NetGetRankingInfo(1); },
        [] { return NetGetGift(4); },
        NetNewPlayHelpPlus,
        [] { return NetSendChat(1, "hello", nullptr); },
        NetGetAnnounce,
        NetGetHeroList,
        NetGetLadioffHeroList,
        [] { return NetWordHero(7); },
        [] { return NetLaidoffHero(7); },
        [] { return NetGetRefreshHeroInfo(Event::Ordinary); },
        [] { return NetEnlistHero(7); },
        [] { return NetGuessToHero(0, 0); },
        NetGetRecruitHeroInfo,
        NetGetItemList_Misce,
        [] { return NetBuyItem(0, 3001); },
        [] { return NetDelItem(ItemPacketType::Items, 100001, 1); },
        [] { return NetEquitItem(HeroEquipType::Weapon, 7, 100001); },
        [] {
            return NetUseItem(Client2WorldUseItem{100001, 2, 1, 0});
        },
        [] { return NetQiangHuaItem(0, 100001); },
        NetGetFreshItemInfo,
        NetGetTempItemList,
        [] { return NetTakeTempItem(0); },
        NetGetQueueInfo,
        [] { return NetSaveQueueInfo(Client2WorldSaveQueueInfo{}); },
        NetGetTechnologyInfo,
        [] { return NetLevelUPTechnology(0, 1); },
        [] { return NetCureHero(Event::Ordinary, 7); },
        [] { return NetTrainHero(Event::Paid); },
        [] { return NetExpCacheHero(1, 7); },
        [] { return NetCollect(Event::Ordinary); },
        [] { return NetDrat(Event::Ordinary); },
    };
    // The requests whose senders hold the screen until the answer (the map change has two).
    const std::set<MsgId> behindBlanket{
        MsgId::PlayerMove,       MsgId::ChangeMap,       MsgId::SelServer,         MsgId::ChangeServer,
        MsgId::BuyLand,          MsgId::BuyItem,         MsgId::AttackBattlePoint, MsgId::GetMissionPrize,
        MsgId::PelmAccountLogin, MsgId::ExtAccountLogin, MsgId::BuyMobilePoint,    MsgId::GuessToHero,
        MsgId::GetGift,
    };
    engine::Director::shared().runWithScene(engine::Scene::create());
    engine::Director::shared().step(0.025f);
    UIManager& ui = *UIManager::Instance();
    std::multiset<MsgId> sent;
    for (const auto& send : senders) {
        // The last sender's blanket is taken away first, so the count below is 1 or 0 for this
        // sender alone.
        ui.removeUI(UITYPE_CONNECT_BLANK);
        engine::Director::shared().step(0.025f);
        EXPECT_EQ(send(), 1);
        MsgId id{};
        const auto body = server.body();
        // ASSERT, because an empty body means that no request came, and without an id the checks
        // after this have no meaning.
        ASSERT_TRUE(peekId(body, id));
        sent.insert(id);
        EXPECT_EQ(std::ranges::count(ui.openKinds(), UITYPE_CONNECT_BLANK),
                  behindBlanket.contains(id) ? 1 : 0)
            << std::hex << static_cast<int>(id);
        // Each request arrives whole, in its record's size for what it carries.
        RequestMessages::visitId(id, [&]<class T>() {
            // visitId picks the record type T from the id. Decoding and encoding again has to give
            // the same bytes, so a body cut short or with extra bytes at its end shows up as a
            // difference.
            EXPECT_EQ(encode(decode<T>(body)), body) << std::hex << static_cast<int>(id);
        });
    }
    // A multiset counts repeats, so a request sent twice fails here just as one that was not sent
    // at all.
    std::multiset<MsgId> expected(kRequestIds.begin(), kRequestIds.end());
    expected.insert(MsgId::ChangeMap); // from each of its two senders
    EXPECT_EQ(sent, expected);
}

TEST(LoginSenders, AnAccountOfTwentyBytesFillsItsFieldAndOneMoreIsRefused) {
    Server server(ownAddress());
    const std::string twenty(20, 'a');
    // 20 bytes fill the field without a terminator, which the length check has to allow; 21 are
    // refused for either text, and nothing goes out.
    EXPECT_EQ(NetLoginAccount(twenty, "pw"), 1);
    const auto sent = decode<Client2WorldAccontLogin>(server.body());
    EXPECT_EQ(sent.account.view(), twenty) << "no room for a terminator";
    EXPECT_EQ(sent.password.view(), "pw");

    EXPECT_EQ(NetLoginAccount(twenty + "a", "pw"), kSendRefused);
    EXPECT_EQ(NetLoginAccount("alice", twenty + "a"), kSendRefused);
    EXPECT_TRUE(server.peer.receivedNothingMore());
}

TEST(LoginSenders, TheDeviceTextIsCutBetweenCharacters) {
    Server server(ownAddress());
    // 48 ASCII bytes and then two-byte characters: the 99th byte would split one.
    std::string text(48, 'x');
    for (int character = 0; character < 30; ++character)
        text += "é";
    EXPECT_EQ(NetGetPlayerList(text), 1);
    const auto sent = decode<Client3WorldGetPlayerInfo>(server.body());
    // The text has 48 + 30 * 2 = 108 bytes. The cut falls after the 25th two-byte character, 48 +
    // 25 * 2 = 98, giving up a byte instead of sending half a character.
    EXPECT_EQ(sent.device.view(), text.substr(0, 98));
}

TEST(LoginSenders, TheChainAsksForTheThreeBagsInItsOrder) {
    Server server(ownAddress());
    // One call sends three requests, for bag 1, bag 2 and then bag 0, so three bodies have to be
    // read before the next sender's.
    EXPECT_EQ(NetGetItemList(), 1);
    EXPECT_THAT(server.body(), ElementsAre(0x1a, 0x42, 1));
    EXPECT_THAT(server.body(), ElementsAre(0x1a, 0x42, 2));
    EXPECT_THAT(server.body(), ElementsAre(0x1a, 0x42, 0));
    // 1034 is one character over the limit. The sender still returns 1, since the request does go
    // out, as its bare id.
    EXPECT_EQ(NetGetPelmConsume(std::string(1034, 'o')), 1);
    EXPECT_THAT(server.body(), ElementsAre(0x1d, 0x42))
        << "an order too long for the request goes without it";
}

TEST(LoginSenders, ABlanketSenderOpensTheBlanketEvenWhenTheSendFails) {
    engine::Director::shared().runWithScene(engine::Scene::create());
    engine::Director::shared().step(0.025f);
    NetManager::instance().Relase();
    EXPECT_EQ(NetSelServer(3), -1);
    // The blanket is up although the send returned -1, so an open blanket does not prove that a
    // request went out.
    EXPECT_THAT(UIManager::Instance()->openKinds(), ElementsAre(UITYPE_CONNECT_BLANK));
    EXPECT_EQ(NetManager::instance().GetSocket().handle(), -1);
}
