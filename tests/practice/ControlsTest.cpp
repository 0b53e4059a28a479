// The test controls, through their C++ interface and their line commands.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include <set>

using namespace protocol;

// Each test here starts a server and drives it from two sides: text lines through
// `controls().command` and ordinary requests on a client's link. A line that worked returns "ok",
// so the return value is checked first and then the effect seen on the link.
class Controls : public PracticeFixture {};

TEST_F(Controls, RefuseDelayAndSwallowTheNextRequestsOfAnId) {
    start(ownAddress());
    auto game = enterGame("ida", "cloud");
    // Sends a fresh request on every call, so each use counts as one more request against the
    // control set before it.
    const auto time = [&] { return game->ask<World2ClientGetServerListResult>(Client2WorldGetServerList{}); };

    // The last number is how many requests are refused: the first two get code 2001 and the third
    // is served again.
    EXPECT_EQ(server->controls().command("refuse 0x4201 NoGold 2"), "ok");
    EXPECT_EQ(static_cast<int>(time().result), 2001);
    EXPECT_EQ(static_cast<int>(time().result), 2001);
    EXPECT_EQ(time().result, ResultCode::Success);

    // Without a count one request is swallowed. The silence is checked before the next request
    // goes out, since a late reply to the first would otherwise pass for the reply to the second.
    EXPECT_EQ(server->controls().command("swallow 0x4201"), "ok");
    game->send(Client2WorldGetServerList{});
    EXPECT_TRUE(game->quiet());
    EXPECT_EQ(time().result, ResultCode::Success);

    EXPECT_EQ(server->controls().command("delay 0x4201 500"), "ok");
    game->send(Client2WorldGetServerList{});
    EXPECT_TRUE(game->quiet()) << "held until the host's clock moves on";
    // The delay runs on the clock the test moves by hand, so the 500 ms pass exactly here, however
    // long the test really takes.
    clockMs += 500;
    EXPECT_EQ(game->expect<World2ClientGetServerListResult>().result, ResultCode::Success);
}

TEST_F(Controls, SetAPlayersValuesAndTellItsClient) {
    start(ownAddress());
    auto game = enterGame("jun", "river");
    EXPECT_EQ(server->controls().command("set jun gold 777"), "ok");
    const auto gold = game->expect<World2ClientPlayerBaseProChange>();
    EXPECT_EQ(gold.property, static_cast<uint16_t>(BaseProperty::Gold));
    EXPECT_EQ(gold.value, 777);
    // The stage reaches the client in a different message from gold, so a property change would
    // not satisfy this check.
    EXPECT_EQ(server->controls().command("set jun stage 3"), "ok");
    EXPECT_EQ(game->expect<World2ClientUpdateUserInfo>().value, 3u);
    EXPECT_EQ(server->controls().command("set jun map 5"), "ok");
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).mapId, 5);
    EXPECT_EQ(server->controls().command("set jun tile 44 1"), "ok");
    // One reply shows both numbers of the tile command: 44 is the square and 1 the facing.
    const auto map = game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    EXPECT_EQ(map.square, 44);
    EXPECT_EQ(map.facing, 1);
    EXPECT_EQ(game->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.gold, 777);

    // An offline player is changed in the store.
    game.reset();
    // The client object is gone by now, so the new value can only show after another login, as 5
    // in place of 777.
    EXPECT_EQ(server->controls().command("set jun gold 5"), "ok");
    auto back = enterGame("jun", "river");
    EXPECT_EQ(back->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.gold, 5);

    // Bad lines must only fail to return "ok"; the wording of the refusal is left free. They cover
    // unknown players, verbs and code names, words where numbers belong, and arguments that are
    // missing or out of range.
    for (const char* wrong :
         {"set nobody gold 1", "set jun gold many", "fly away", "refuse 0x4201 NoSuchCode", "push jun 0",
          "roll 3 x", "pace soon", "arrive dragon", "cards never", "give jun", "give nobody 21001",
          "state jun 9 3 1", "state jun 1 3"})
        EXPECT_NE(server->controls().command(wrong), "ok") << wrong;
}

TEST_F(Controls, GiveTheMeansThatOnlyPlayCouldGive) {
    start(ownAddress());
    // Filled in by `enterGame` and needed further down, because `changePlayer` finds the player by
    // account id while the commands go by name.
    uint32_t accountId = 0;
    auto game = enterGame("kai", "hill", &accountId);
    EXPECT_EQ(server->controls().command("set kai renownpurple 40"), "ok");
    const auto renown = game->expect<World2ClientPlayerBaseProChange>();
    EXPECT_EQ(renown.property, static_cast<uint16_t>(BaseProperty::RenownPurple));
    EXPECT_EQ(renown.value, 40);

    EXPECT_EQ(server->controls().command("pack kai 1001 2"), "ok");
    const auto kept = game->expect<World2ClientUpdateTempItemInfoResult>();
    EXPECT_EQ(kept.item.baseId, 1001);
    EXPECT_EQ(kept.item.count, 2);

    EXPECT_EQ(server->controls().command("finish kai 1"), "ok");
    const auto mission = game->expect<World2ClientPublishMission>();
    EXPECT_EQ(mission.missionId, 1);
    EXPECT_EQ(mission.change, 3) << "finished";
    // Nothing may follow the mission message. It also shows the link is empty before the healing
    // steps, which count on seeing only their own messages.
    EXPECT_TRUE(game->quiet());

    // A wounded hero is healed and its client told; a healthy one is left alone.
    server->changePlayer(
        accountId, [](practice::PlayerState& player, practice::Link*) { player.heroes.front().health = 0; });
    EXPECT_EQ(server->controls().command("heal kai"), "ok");
    EXPECT_EQ(game->expect<World2ClientUpdateHeroInfoResult>().hero.health, Msg_PlayerHeroInfo::kFullHealth);
    // A heal that finds no wound still returns "ok", so only the silence on the link tells it
    // apart from the one before.
    EXPECT_EQ(server->controls().command("heal kai"), "ok");
    EXPECT_TRUE(game->quiet());

    // "finish kai 1" worked above and is refused here because that mission is already done, so
    // finishing cannot be repeated.
    for (const char* wrong : {"finish kai 1", "finish kai 999", "finish nobody 1", "pack kai 999999",
                              "pack kai 1001 0", "heal nobody"})
        EXPECT_NE(server->controls().command(wrong), "ok") << wrong;
}

TEST_F(Controls, PushAFrameAndDropTheLink) {
    start(ownAddress());
    auto game = enterGame("kai", "stone");
    // `push` takes an id and a body and builds the frame itself, while `push-raw` takes every byte
    // of the frame. The same message is sent both ways, with flag 1 and then 0, so the second
    // check cannot be met by the first frame.
    EXPECT_EQ(server->controls().command("push kai 5858 01"), "ok");
    EXPECT_EQ(game->expect<Gate2ClientKickRepeat>().flag, 1);
    EXPECT_EQ(server->controls().command("push-raw kai 80 03 00 58 58 00"), "ok");
    EXPECT_EQ(game->expect<Gate2ClientKickRepeat>().flag, 0);
    EXPECT_EQ(server->controls().command("drop kai"), "ok");
    EXPECT_TRUE(game->closedByServer());
}

TEST_F(Controls, ListSeveralServersOfWhichTheClosedOnesCannotBeChosen) {
    start(ownAddress());
    auto login = loginLink();
    // The login is done by hand rather than with `enterGame`, because the test has to stay on the
    // login link, where servers are listed and chosen.
    Client2WorldAccontLogin own;
    own.account.assign("una");
    own.password.assign("reed");
    ASSERT_EQ(login->ask<World2ClientLoginResult>(own).result, ResultCode::Success);

    for (std::string_view wrong : {"servers 0", "servers 3 4", "servers 3 x"})
        EXPECT_NE(server->controls().command(wrong), "ok") << wrong;
    // The first number is how many servers are listed and the rest are the ids of the closed ones.
    // With 1 and 3 closed, the lowest open id is 2, which is what the list must propose.
    EXPECT_EQ(server->controls().command("servers 5 1 3"), "ok");
    const auto list = login->ask<World2ClientGetServerListResult>(Client2WorldGetServerList{});
    ASSERT_EQ(list.serverCount, 5);
    ASSERT_EQ(list.servers.size(), 5u);
    EXPECT_EQ(list.lastServerId, 2) << "the first open one is proposed";
    std::set<std::string> names;
    for (const Msg_ServerListInfo& listed : list.servers)
        names.insert(listed.name);
    EXPECT_EQ(names.size(), 5u);
    // Indexes are one below the ids: entries 0 and 2 are the closed servers 1 and 3, and entry 1
    // is the open server 2.
    EXPECT_EQ(list.servers[0].state, list.servers[2].state);
    EXPECT_NE(list.servers[0].state, list.servers[1].state);

    // Ids 1 and 3 are listed but closed, 6 lies past the five listed, and 70000 does not fit in
    // sixteen bits. All four get the same refusal.
    for (int32_t closed : {1, 3, 6, 70000})
        EXPECT_EQ(
            static_cast<int>(login->ask<World2ClientSelServerResult>(Client2WorldSelServer{closed}).result),
            2200)
            << closed;
    const auto open = login->ask<World2ClientSelServerResult>(Client2WorldSelServer{5});
    ASSERT_EQ(open.result, ResultCode::Success);
    EXPECT_EQ(open.serverId, 5);
    EXPECT_EQ(open.port, server->gamePort()) << "every open server is this one world";

    // Recording starts here, so the many requests made earlier are absent and only the next two
    // ids are listed, in the order they were sent.
    EXPECT_EQ(server->controls().command("record"), "ok");
    login->ask<World2ClientGetServerListResult>(Client2WorldGetServerList{});
    login->ask<World2ClientSelServerResult>(Client2WorldSelServer{2});
    EXPECT_EQ(server->controls().command("requests"), "0x4201 0x4205");
}
