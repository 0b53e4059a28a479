// The whole login road as the client walks it: login server, server choice, gate, the loading chain,
// naming, and the entry to the board.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "Scene/Board/Rules/DiceWalk.h"

using namespace protocol;

namespace {

constexpr int kUserInfoValues = 37; // ids 0-37 without 30

} // namespace

// The empty subclass gives these tests their own suite name and takes start, loginLink and the
// server from the fixture. GoogleTest builds a new fixture object for each test, so each calls
// start itself before it opens a link.
class LoginRoad : public PracticeFixture {};

TEST_F(LoginRoad, ANewPlayerWalksFromTheLoginServerToTheBoard) {
    start(ownAddress());
    auto login = loginLink();

    Client2WorldAccontLogin own;
    own.account.assign("alice");
    own.password.assign("plum blossom");
    // Asserted below, because the gate login further down spends this reply's accountId.
    const auto logged = login->ask<World2ClientLoginResult>(own);
    ASSERT_EQ(logged.result, ResultCode::Success);

    const auto list = login->ask<World2ClientGetServerListResult>(Client2WorldGetServerList{});
    ASSERT_EQ(list.servers.size(), 1u);
    EXPECT_EQ(list.lastServerId, list.servers[0].serverId);

    const auto chosen =
        login->ask<World2ClientSelServerResult>(Client2WorldSelServer{list.servers[0].serverId});
    ASSERT_EQ(chosen.result, ResultCode::Success);
    // The client connects to whatever this reply names, so the address and port must be those the
    // game server listens on. The key carries the login over to the new connection.
    EXPECT_EQ(chosen.ip, ownAddress());
    EXPECT_EQ(chosen.port, server->gamePort());
    EXPECT_FALSE(chosen.key.empty());

    // The gate login may come glued to the greeting.
    PracticeClient game(*server, chosen.ip, chosen.port, false);
    Client2WorldLoginGateServer gate{logged.accountId, {}, {}};
    gate.gateKey.assignTerminated(chosen.key);
    // Greeting and gate login are joined in one buffer and leave in a single send, so the server
    // may read both at once. It must cut the greeting off and keep the rest; the replies are then
    // expected in the same order, the gate's success before the login's result.
    auto bytes = std::vector<uint8_t>();
    const auto greeting = encodeGreeting(PracticeClient::kGreeting);
    bytes.insert(bytes.end(), greeting.begin(), greeting.end());
    const auto request = PracticeClient::framed(gate);
    bytes.insert(bytes.end(), request.begin(), request.end());
    game.sendBytes(bytes);
    game.expect<World2ClientCommonGateSuceed>();
    EXPECT_EQ(game.expect<World2ClientLoginGateServerResult>().result, ResultCode::Success);

    // The loading chain, in the client's order.
    const auto player = game.ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{});
    EXPECT_EQ(player.result, ResultCode::Success);
    // The naming step below refuses a name of 15 characters, so one longer than 14 marks a player
    // who has not chosen yet.
    EXPECT_GT(player.base.name.size(), 14u) << "a new player is still to be named";
    EXPECT_EQ(game.ask<World2ClientGetBaseInfoExInfoResult>(Client2WorldGetBaseInfoExInfo{}).result,
              ResultCode::Success);
    const auto heroes = game.ask<World2ClientGetHeroListResult>(Client2WorldGetHeroList{});
    ASSERT_EQ(heroes.heroes.size(), 1u);
    EXPECT_EQ(heroes.heroes[0].heroId, 7);
    EXPECT_TRUE(
        game.ask<World2ClientGetLaidoffHeroListResult>(Client2WorldGetLaidoffHeroList{}).heroes.empty());
    EXPECT_EQ(game.ask<World2ClientGetTempItemListResult>(Client2WorldGetTempItemList{}).result,
              ResultCode::Success);
    int16_t capacity[3] = {};
    // The capacities are stored by bag number and not by turn, so the comparison after the loop
    // holds although bag 0 is asked for last.
    for (uint8_t bag : {1, 2, 0}) {
        const auto items = game.ask<World2ClientGetItemListResult>(Client2WorldGetItemList{bag});
        EXPECT_EQ(items.result, ResultCode::Success);
        EXPECT_EQ(items.bag, bag);
        capacity[bag] = items.capacity;
        if (bag == 2) {
            ASSERT_FALSE(items.items.empty());
            EXPECT_EQ(items.items[0].baseId, 21024) << "the first temporary card, which the tutorial plays";
        }
    }
    EXPECT_EQ(capacity[0], capacity[1]);
    // Compared without tolerance: the server's time must stand still between requests, or this
    // would fail now and then.
    EXPECT_EQ(game.ask<World2ClientGetServerTimeResult>(Client2WorldGetServerTime{}).clockMs, clockMs);
    const auto info = game.ask<World2ClientGetUserInfoResult>(Client2WorldGetUserInfo{});
    // Ids 0 to 37 are 38, less the missing 30 makes 37 values. An id is therefore not a position,
    // and values are looked up through userInfoAt. The size is asserted first because the lookups
    // index the vector.
    ASSERT_EQ(info.values.size(), static_cast<std::size_t>(kUserInfoValues));
    EXPECT_EQ(info.values[userInfoAt(UserInfoType::MovePoints)], 200u);
    EXPECT_EQ(info.values[userInfoAt(UserInfoType::TutorialStage)], 0u);
    // Just the lowest bit is tested; the other switches may stand either way.
    EXPECT_EQ(info.values[userInfoAt(UserInfoType::Switches)] & 1u, 1u);
    const auto queues = game.ask<World2ClientGetQueueInfoResult>(Client2WorldGetQueueInfo{});
    ASSERT_EQ(queues.queues.size(), 1u);
    EXPECT_EQ(queues.selected, 1);
    EXPECT_EQ(queues.queues[0].queueId, 1);
    EXPECT_EQ(game.ask<World2ClientGetTechnologyInfoResult>(Client2WorldGetTechnologyInfo{}).result,
              ResultCode::Success);
    // exchange keeps the pushes that arrive ahead of the reply, which the checks below need.
    const auto passed = game.exchange<World2ClientGetPassedMapInfoResult>(Client2WorldGetPassedMapInfo{});
    ASSERT_TRUE(passed.has<World2ClientPublishMission>()) << "the missions come before the passed maps";
    EXPECT_EQ(passed.first<World2ClientPublishMission>()->missionId, 1);
    EXPECT_EQ(passed.first<World2ClientPublishMission>()->change, 1);
    EXPECT_FALSE(passed.all<World2ClientPublishGift>().empty()) << "and the gifts waiting";
    EXPECT_TRUE(passed.first<World2ClientGetPassedMapInfoResult>()->maps.empty());

    // Naming: empty, too long and then a good name.
    const auto named = [&](std::string_view name) {
        return game.ask<World2ClientChangeNameResult>(Client2WorldChangeName{2, std::string(name)});
    };
    // The two bad names have codes of their own: an empty one gives 2103, one of 15 characters
    // 2301. Neither refusal may use up the naming, since the good name is tried on the same link.
    EXPECT_EQ(static_cast<int>(named("").result), 2103);
    EXPECT_EQ(static_cast<int>(named("fifteen-letters").result), 2301);
    const auto good = named("Alice");
    EXPECT_EQ(good.result, ResultCode::Success);
    EXPECT_EQ(good.name, "Alice");
    EXPECT_EQ(good.figure, 2);

    // The board's entry.
    const auto map = game.ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    EXPECT_EQ(map.mapId, 2);
    EXPECT_EQ(map.square, 153);
    EXPECT_EQ(map.facing, 3);
    const auto pawns = game.ask<World2ClientGetNpcListInfoResult>(Client2WorldGetNpcListInfo{});
    EXPECT_TRUE(pawns.npcs.empty() && pawns.thieves.empty() && pawns.heroes.empty());
    EXPECT_EQ(game.ask<World2ClientGetMapStateInfoResult>(Client2WorldGetMapStateInfo{2}).mapId, 2);
    EXPECT_EQ(game.ask<World2ClientGetBattleInfoResult>(Client2WorldGetBattleInfo{}).result,
              ResultCode::Success);
    EXPECT_EQ(game.ask<World2ClientGetObjectStateInfoResult>(Client2WorldGetObjectStateInfo{1}).camp, 1);
    // Sent and not asked, because no answer is due during the tutorial and an ask would wait for
    // one.
    game.send(Client2WorldGetAnnounce{});
    EXPECT_EQ(game.ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{}).result,
              ResultCode::Success);
    EXPECT_TRUE(game.quiet()) << "the end of the entry starts no round and the tutorial has no announcement";
}

TEST_F(LoginRoad, PlatformLoginsAreTakenOnTrustAndKeepTheirAccount) {
    start(ownAddress());
    auto login = loginLink();
    // The ticket is arbitrary text and the login still succeeds: the account is found by the
    // platform and its user number, here 4242.
    Client2WorldPelmAccountLogin pelm{4242, {}};
    pelm.ticket.assign("any ticket");
    const auto first = login->ask<World2ClientLoginResult>(pelm);
    EXPECT_EQ(first.result, ResultCode::Success);
    // The same login again must find the first account and not open a second.
    EXPECT_EQ(login->ask<World2ClientLoginResult>(pelm).accountId, first.accountId);
    const auto other = login->ask<World2ClientLoginResult>(Client2WorldExtAccountLogin{1, 4242, "ticket"});
    EXPECT_EQ(other.result, ResultCode::Success);
    EXPECT_NE(other.accountId, first.accountId) << "another platform's user 4242 is someone else";

    // The gate takes the key without the account text, as after a platform login.
    const auto chosen = login->ask<World2ClientSelServerResult>(Client2WorldSelServer{1});
    PracticeClient game(*server, chosen.ip, chosen.port);
    game.expect<World2ClientCommonGateSuceed>();
    Client2WorldLoginGateServer gate{other.accountId, {}, {}};
    gate.gateKey.assignTerminated(chosen.key);
    EXPECT_EQ(game.ask<World2ClientLoginGateServerResult>(gate).result, ResultCode::Success);
    // A key is good once.
    PracticeClient again(*server, chosen.ip, chosen.port);
    // A fresh connection, so that the refusal comes from the spent key and not from a second login
    // on one link.
    again.expect<World2ClientCommonGateSuceed>();
    EXPECT_NE(again.ask<World2ClientLoginGateServerResult>(gate).result, ResultCode::Success);
}

TEST_F(LoginRoad, RefusesWhatComesOutOfOrderWithCodesThatHaveRows) {
    start(ownAddress());
    auto login = loginLink();
    // A server cannot be chosen before a login, nor a player asked for on the login server.
    EXPECT_EQ(static_cast<int>(login->ask<World2ClientSelServerResult>(Client2WorldSelServer{1}).result),
              2100);
    EXPECT_EQ(
        static_cast<int>(login->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).result),
        2200);
    Client2WorldAccontLogin own;
    own.account.assign("bob");
    own.password.assign("first");
    EXPECT_EQ(login->ask<World2ClientLoginResult>(own).result, ResultCode::Success);
    // The account "bob" came into being with the first login and took its password from there, so
    // a different password is now refused.
    own.password.assign("second");
    EXPECT_EQ(static_cast<int>(login->ask<World2ClientLoginResult>(own).result), 2000)
        << "the wrong password";

    // The game server before its gate login: only the server list is answered.
    auto chosen = login->ask<World2ClientSelServerResult>(Client2WorldSelServer{1});
    PracticeClient game(*server, chosen.ip, chosen.port);
    game.expect<World2ClientCommonGateSuceed>();
    EXPECT_EQ(game.ask<World2ClientGetServerListResult>(Client2WorldGetServerList{}).result,
              ResultCode::Success);
    EXPECT_EQ(static_cast<int>(game.ask<World2ClientGetHeroListResult>(Client2WorldGetHeroList{}).result),
              2200);
    // The key is real and unspent, but the account is not the one it was given to. It must not
    // have been used before this point, or the refusal would show a spent key and not a wrong
    // account.
    Client2WorldLoginGateServer forged{9999, {}, {}};
    forged.gateKey.assignTerminated(chosen.key);
    EXPECT_EQ(static_cast<int>(game.ask<World2ClientLoginGateServerResult>(forged).result), 2100);
}
