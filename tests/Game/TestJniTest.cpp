// The store bridge over a platform that records what it is asked, and a server that receives what the
// bridge sends.

#include "Game/TestJni.h"
#include "Config/VipShopManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Net/NetManager.h"
#include "Net/Protocol/Login.h"
#include "Net/Protocol/UserInfo.h"
#include "engine/base/Settings.h"
#include "support/FreshSingletons.h"
#include "support/LogCapture.h"
#include "support/Loopback.h"
#include "support/OwnAddress.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

struct Payment {
    std::string order;
    float price = 0;
    int count = 0;
    int amount = 0;
};

class RecordingPlatform : public StorePlatform {
public:
    std::vector<std::string>& calls;
    std::vector<Payment>& payments;

    RecordingPlatform(std::vector<std::string>& calls, std::vector<Payment>& payments)
        : calls(calls), payments(payments) {}
    void login() override { calls.emplace_back("login"); }
    void logout() override { calls.emplace_back("logout"); }
    void exit() override { calls.emplace_back("exit"); }
    void enterPlatform() override { calls.emplace_back("enter"); }
    void pay(std::string_view order, float price, int count, int amount) override {
        payments.push_back({std::string(order), price, count, amount});
    }
    DeviceTexts deviceTexts() override {
        return {"TestOS", "17", "Loopback Mobile", "460001234567890", "Slab"};
    }
};

constexpr int kPrice = 600, kAmount = 60;

class TestJniTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The serial slots live in the settings: each test starts with a store of its own, empty.
        engine::settings().open(folder.path() / "settings");
        renewSingletons<VipShopManager, GameData, Player>();
        // One recharge row, the first of its type.
        const auto table =
            folder.write("VipMallInfo.csv", fmt::format("\xEF\xBB\xBF"
                                                        "id,type,title,icon,lines,c6,price,amount,vip\n"
                                                        "5,1,Pack,icon,a|b,0,{},{},0\n",
                                                        kPrice, kAmount));
        VipShopManager::Instance()->Load(table.string());
    }

    std::vector<std::string> serials() const {
        std::vector<std::string> slots;
        for (int slot = 0; slot < TestJni::kSerialSlots; ++slot)
            slots.push_back(engine::settings().getString(fmt::format("serial{}", slot), "0"));
        return slots;
    }

    TempFolder folder;
    std::vector<std::string> calls;
    std::vector<Payment> payments;
    TestJni bridge{std::make_unique<RecordingPlatform>(calls, payments)};
};

/// A server on its own address that reads the bridge's requests.
struct Server {
    LoopbackPeer peer;

    explicit Server(std::string address) : peer(std::move(address)) {
        NetManager& net = NetManager::instance();
        net.Init();
        EXPECT_EQ(net.Connect(peer.address(), peer.port()), 1);
        peer.accept();
        EXPECT_EQ(peer.receive(kGreetingSize).size(), kGreetingSize);
    }
    template <Message T>
    T request() {
        const auto head = peer.receive(kShortHeadSize);
        if (head.size() != kShortHeadSize)
            return {};
        const auto body = peer.receive(static_cast<size_t>(head[1] | head[2] << 8));
        return decode<T>(body);
    }
};

} // namespace

TEST_F(TestJniTest, SerialsAreHexDigitsAndWaitInTheFirstFreeSlot) {
    const std::string serial = bridge.getSerial();
    EXPECT_THAT(serial, testing::MatchesRegex("[0-9a-f]{32}"));

    for (std::string_view text : {"one", "two", "one", "four", "five", "six"})
        bridge.saveSerial(text);
    EXPECT_THAT(serials(), ElementsAre("one", "two", "one", "four", "five")) << "a sixth finds no slot";
    bridge.removeSerial("seven");
    bridge.removeSerial("on");
    EXPECT_THAT(serials(), ElementsAre("one", "two", "one", "four", "five"));
    bridge.removeSerial("one");
    EXPECT_THAT(serials(), ElementsAre("0", "two", "0", "four", "five")) << "both slots of the text";
}

TEST_F(TestJniTest, APaymentNeedsItsRechargeRowBeforeAnySerialIsKept) {
    bridge.platformKind = TestJni::PLATFORM_PELM;
    bridge.callPayMent(3);
    EXPECT_TRUE(payments.empty());
    EXPECT_THAT(serials(), ElementsAre("0", "0", "0", "0", "0")) << "no row, no serial in a slot";

    bridge.callPayMent(0);
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_THAT(payments[0].order, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(serials()[0], payments[0].order);
    EXPECT_EQ(payments[0].price, kPrice);
    EXPECT_EQ(payments[0].count, 1);
    EXPECT_EQ(payments[0].amount, kAmount);

    bridge.payCallBack(payments[0].order, false);
    EXPECT_EQ(serials()[0], "0") << "not paid frees the slot at once";

    bridge.platformKind = TestJni::PLATFORM_QUOR;
    GameData::Instance()->selectServer.ip.assign("10.1.2.3");
    GameData::Instance()->selectServer.port = 7001;
    bridge.callPayMent(-4);
    ASSERT_EQ(payments.size(), 2u);
    EXPECT_EQ(payments[1].order, "0#10.1.2.3#7001") << "the player, the game server and its port";
    EXPECT_EQ(serials()[0], "0") << "this platform keeps no serial";

    bridge.platformKind = TestJni::PLATFORM_NONE;
    bridge.callPayMent(0);
    ASSERT_EQ(payments.size(), 3u);
    EXPECT_EQ(payments[2].order, "");
}

TEST_F(TestJniTest, ThePlatformLoginGoesToTheServerWithAnUnsignedUserAndAnUnloggedTicket) {
    Server server(ownAddress());
    LogCapture log;
    bridge.platformKind = TestJni::PLATFORM_QUOR;
    bridge.callServerLogin("3000000001", "the-secret-ticket");
    const auto other = server.request<Client2WorldExtAccountLogin>();
    EXPECT_EQ(other.platform, TestJni::PLATFORM_QUOR);
    EXPECT_EQ(other.userId, 3000000001u);
    EXPECT_EQ(other.ticket, "the-secret-ticket");
    EXPECT_THAT(log.text, HasSubstr("uin(3000000001)"));
    EXPECT_THAT(log.text, Not(HasSubstr("the-secret-ticket")));

    bridge.platformKind = TestJni::PLATFORM_PELM;
    bridge.callServerLogin("not a number", std::string(40, 't'));
    const auto pelm = server.request<Client2WorldPelmAccountLogin>();
    EXPECT_EQ(pelm.userId, 0u);
    EXPECT_EQ(pelm.ticket.view(), std::string(32, 't')) << "the ticket keeps 32 characters";

    bridge.platformKind = TestJni::PLATFORM_NONE;
    bridge.callServerLogin("7", "ticket");
    EXPECT_TRUE(server.peer.receivedNothingMore());
}

TEST_F(TestJniTest, APaidOrderIsCheckedByTheServerWhoseAnswerFreesItsSlot) {
    Server server(ownAddress());
    bridge.saveSerial("abc");
    bridge.payCallBack("abc", true);
    EXPECT_EQ(server.request<Client2WorldDrawPelmConsume>().order, "abc");
    EXPECT_EQ(serials()[0], "abc") << "still pending until the server answers";
    World2ClientDrawPelmConsumeResult answer;
    answer.result = static_cast<ResultCode>(3000);
    answer.order = "abc";
    bridge.payServerCallBackPelm(answer);
    EXPECT_EQ(serials()[0], "0") << "a refused order is no longer pending either";

    bridge.saveSerial("p");
    bridge.saveSerial("q");
    bridge.callmultiplePlatformPayMent();
    EXPECT_EQ(server.request<Client2WorldDrawPelmConsume>().order, "p");
    EXPECT_EQ(server.request<Client2WorldDrawPelmConsume>().order, "q");
}

TEST_F(TestJniTest, TheDeviceTextNamesTheModelBeforeTheSubscriberAndIsNeverLogged) {
    LogCapture log;
    EXPECT_EQ(bridge.GetUserDeviceType(), "TestOS|17|Loopback Mobile|Slab|460001234567890");
    EXPECT_THAT(log.text, Not(HasSubstr("460001234567890")));
    bridge.callLogin();
    bridge.callLogout();
    bridge.callExitSDK();
    EXPECT_THAT(calls, ElementsAre("login", "logout", "exit"));
}
