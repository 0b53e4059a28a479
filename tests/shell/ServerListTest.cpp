// The server list and the login server's failures, against a login server that a test scripts by hand on
// its own loopback address, or that starts late.

#include "shell/ShellFixture.h"
#include "support/OwnAddress.h"

#include "Net/Protocol/Framing.h"
#include "Net/Protocol/Login.h"
#include "Scene/Entry/LogoScene.h"
#include "Scene/Entry/MainMenuScene.h"
#include "Widget/ExitMenu.h"
#include "Widget/ExtViews.h"
#include "engine/controls/Button.h"
#include "practice/Server.h"
#include "support/Loopback.h"

using namespace protocol;

namespace {

constexpr int kServers = 5;
// Ids are handed out as 11 plus the index, so 12 belongs to index 1. That is the row the test
// expects the list to propose.
constexpr int kSecondServerId = 12;

/// The login server's side of the road up to the server list, by hand.
class ScriptedLogin {
public:
    /// `frame` runs a frame of the game while the script waits for it.
    ScriptedLogin(std::string address, std::function<void()> frame)
        : peer(std::move(address)), runFrame(std::move(frame)) {}

    // Gives the address:port text that launch takes. As it is not empty, the platform is created
    // with its practice flag false.
    std::string server() const { return fmt::format("{}:{}", peer.address(), peer.port()); }

    /// Takes the client that connected, greets it and answers its platform login and its list request.
    void answerUpToTheList() {
        peer.accept();
        // A failed ASSERT returns from this method only, so the calling test carries on and fails
        // later, when the main menu is not reached.
        ASSERT_EQ(peer.receive(kGreetingSize).size(), kGreetingSize);
        send(World2ClientCommonLoginSuceed{});
        EXPECT_EQ(nextRequest(), MsgId::ExtAccountLogin);
        send(World2ClientLoginResult{ResultCode::Success, 41, 0});
        EXPECT_EQ(nextRequest(), MsgId::GetServerList);
        World2ClientGetServerListResult list{ResultCode::Success, kServers, kSecondServerId, {}};
        for (int16_t index = 0; index < kServers; ++index)
            list.servers.push_back(
                {static_cast<int16_t>(11 + index), fmt::format("Server {}", index + 1), 1});
        send(list);
    }

private:
    template <Message T>
    void send(const T& record) {
        peer.send(frame(encode(record)));
    }
    // Steps the game until bytes arrive, for at most kPatienceFrames frames, then reads the head
    // and the body it announces. The body's length is in head bytes 1 and 2, low byte first: 0x2C
    // and 0x01 give 300. A head cut short yields a value-initialised id, which the caller's
    // EXPECT_EQ then compares.
    MsgId nextRequest() {
        for (int frame = 0; frame < ShellFixture::kPatienceFrames && peer.receivedNothingMore(); ++frame)
            runFrame();
        const auto head = peer.receive(kShortHeadSize);
        if (head.size() != kShortHeadSize)
            return {};
        const auto body = peer.receive(static_cast<std::size_t>(head[1] | head[2] << 8));
        MsgId id{};
        peekId(body, id);
        return id;
    }

    LoopbackPeer peer;
    std::function<void()> runFrame;
};

} // namespace

class ServerList : public ShellFixture {};

TEST_F(ServerList, FiveServersScrollAndADragSelectsNothing) {
    // The script has to exist before launch, which needs its address. The lambda reads session
    // only when called, so it must not run before launch has filled it.
    ScriptedLogin login(ownAddress(), [this] { session->frames(1); });
    launch({800, 480}, login.server());
    // Accepting and reading the greeting step no frames, so the game must first be run past the
    // logo's network delay for its connection to be under way.
    ASSERT_TRUE(
        runUntil([&] { return engine::Director::shared().clock() > LogoScene::kNetworkDelay + 0.5; }));
    login.answerUpToTheList();
    ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
    session->frames(30);

    expectADragScrollsTheServersAndChoosesNone(1);
    MainMenuScene& list = *game().getMainMenuScene();
    ExtTableView& table = *list.table();

    // The cell is looked up after the drag, so the tap lands where the row stands once scrolled.
    // Row 2 differs from the proposed row 1, so the selection has to change.
    engine::TableViewCell* third = table.cellAtIndex(2);
    ASSERT_TRUE(third);
    session->tap(third->toWorldSpace(MainMenuScene::kRowSize.center()));
    EXPECT_EQ(list.selectedRow(), 2);
}

TEST_F(ServerList, ALoginServerThatIsDownOffersARetryThatWorksOnceItIsUp) {
    const std::string address = ownAddress();
    // Nothing has been started on this address yet. The practice server opened below takes the
    // same one, so the retry can reach it.
    launch({800, 480}, fmt::format("{}:{}", address, practice::kLoginPort));
    ASSERT_TRUE(runUntil([] { return findOnStage<ExitMenu>() != nullptr; }));
    ExitMenu& box = *findOnStage<ExitMenu>();
    EXPECT_EQ(box.kind(), ExitMenu::BOX_LOGIN_SERVER_DOWN);
    EXPECT_EQ(state(), GameMain::GAMESTATE_LOGO);

    practice::ServerOptions options;
    options.address = address;
    options.dataFolder = data.path() / "practice";
    std::string error;
    auto server = practice::Server::open(options, error);
    ASSERT_TRUE(server) << error;
    session->frames(10);
    session->tap(box.leftButton()->toWorldSpace(box.leftButton()->contentSize().center()));
    // The server is polled inside the condition, which runUntil evaluates before each frame, so
    // server and game advance in turn.
    EXPECT_TRUE(runUntil([&] {
        server->poll();
        return state() == GameMain::GAMESTATE_MAINMENU;
    }));
}
