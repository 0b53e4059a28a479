#pragma once

// The pages against the practice server: the game's own connection logged in to a server of the test's
// own, the player's state fetched from it, and every receiver of the game registered, so that a tap on
// a page sends the real request and the server's pushes and replies come back through the receivers.

#include "Scene/UILayer/PageStage.h"
#include "practice/PracticeFixture.h"

#include "Game/GameData.h"
#include "Net/NetManager.h"
#include "Net/Receivers/MsgHandle.h"
#include "Widget/UIHooks.h"
#include "practice/Board.h"

#include <fmt/format.h>

#include <algorithm>

class PagePractice : public PracticeFixture {
protected:
    static constexpr int kFrameMs = 25;

    /// Starts the server, makes the account and lets `prepare` set its values (as line commands) before
    /// the client logs in, then logs the client in and fetches the player.
    void enter(const std::string& address, const std::string& account,
               const std::vector<std::string>& prepare) {
        start(address);
        uint32_t accountId = 0;
        enterGame(account, "secret", &accountId).reset();
        name = account;
        for (const std::string& line : prepare)
            ASSERT_EQ(server->controls().command(fmt::format(fmt::runtime(line), account)), "ok") << line;
        connect(accountId);
        server->controls().recordRequests();
    }

    /// Puts the player on the first square of that kind on its map, as a landing would.
    void standOn(practice::MapBlockType kind) {
        const auto* map = server->board(GameData::Instance()->mapId);
        ASSERT_NE(map, nullptr);
        for (int tile = 0; tile < map->tileCount(); ++tile)
            if (map->square(tile).kind == kind) {
                ASSERT_EQ(server->controls().command(fmt::format("set {} tile {}", name, tile)), "ok");
                return;
            }
        FAIL() << "no square of kind " << static_cast<int>(kind);
    }

    /// How often the client has sent that request since it logged in.
    int sent(protocol::MsgId id) const {
        return static_cast<int>(std::ranges::count(server->controls().requestsSeen(), id));
    }
    size_t sentCount() const { return server->controls().requestsSeen().size(); }
    /// Runs frames until the server has had that many requests of that id and has answered them.
    bool untilSent(protocol::MsgId id, int times) {
        const bool arrived = stage.until([&] { return sent(id) >= times; });
        stage.frames(4);
        return arrived;
    }

    PageStage stage;
    std::string name;
    /// Receivers of the test's own, in the place of those that hand to the board, which these tests
    /// have not: registered before the game's.
    std::vector<std::pair<protocol::MsgId, MessageHandler>> standIns;

private:
    template <class Reply>
    void keep(void (*use)(const Reply&)) {
        NetManager::instance().Register_Msg(Reply::kId, [use](protocol::Bytes body) {
            use(protocol::decode<Reply>(body));
            ++answered;
        });
    }

    void connect(uint32_t accountId) {
        using namespace protocol;
        NetManager& net = NetManager::instance();
        // The first receiver of an id is the one kept: an earlier test's are forgotten first.
        renew(net);
        net.Init();
        stage.eachFrame = [this, &net] {
            server->poll();
            net.Update(kFrameMs);
        };
        // The login chain is the shell's: here the replies fill the player directly.
        gateOpen = false;
        net.Register_Msg(MsgId::LoginGateServerResult, [](Bytes body) {
            gateOpen = decode<World2ClientLoginGateServerResult>(body).result == ResultCode::Success;
        });
        keep<World2ClientGetPlayerInfoResult>(
            [](const auto& reply) { Player::Instance()->OnGetPlayerBaseInfoResult(reply); });
        keep<World2ClientGetBaseInfoExInfoResult>(
            [](const auto& reply) { Player::Instance()->OnGetPlayerBaseInfoExResult(reply); });
        keep<World2ClientGetHeroListResult>(
            [](const auto& reply) { Player::Instance()->OnGetHeroListResult(reply); });
        keep<World2ClientGetLaidoffHeroListResult>(
            [](const auto& reply) { Player::Instance()->OnGetLaidoffHeroListResult(reply); });
        keep<World2ClientGetItemListResult>(
            [](const auto& reply) { Player::Instance()->OnGetItemListResult(reply); });
        keep<World2ClientGetUserInfoResult>(
            [](const auto& reply) { Player::Instance()->OnGetUserInfo(reply); });
        keep<World2ClientGetTechnologyInfoResult>(
            [](const auto& reply) { Player::Instance()->OnGetTechnologyInfo(reply); });
        keep<World2ClientGetQueueInfoResult>(
            [](const auto& reply) { Player::Instance()->OnGetQueueInfo(reply); });
        keep<World2ClientGetMapInfoResult>(
            [](const auto& reply) { GameData::Instance()->mapId = reply.mapId; });
        ASSERT_EQ(net.Connect(server->address(), server->gamePort()), 1);
        Client2WorldLoginGateServer gate{accountId, {}, {}};
        gate.account.assign(name);
        gate.gateKey.assignTerminated(server->issueGateKey(accountId));
        net.SendMsg(gate);
        ASSERT_TRUE(stage.until([] { return gateOpen; }));
        answered = 0;
        net.SendMsg(Client3WorldGetPlayerInfo{});
        net.SendMsg(Client2WorldGetBaseInfoExInfo{});
        net.SendMsg(Client2WorldGetHeroList{});
        net.SendMsg(Client2WorldGetLaidoffHeroList{});
        for (auto bag : {ItemPacketType::Equipment, ItemPacketType::Cards, ItemPacketType::Items})
            net.SendMsg(Client2WorldGetItemList{static_cast<uint8_t>(bag)});
        net.SendMsg(Client2WorldGetUserInfo{});
        net.SendMsg(Client2WorldGetTechnologyInfo{});
        net.SendMsg(Client2WorldGetQueueInfo{});
        net.SendMsg(Client2WorldGetMapInfo{});
        constexpr int kAnswers = 11;
        ASSERT_TRUE(stage.until([] { return answered >= kAnswers; }));
        for (auto& [id, handler] : standIns)
            net.Register_Msg(id, std::move(handler));
        MsgHandle::Instance()->Init();
        stage.ui().hooks().sendMoveEnd = [] { NetManager::instance().SendMsg(Client2WorldEndCurrentAct{}); };
    }

    static inline int answered = 0;
    static inline bool gateOpen = false;
};
