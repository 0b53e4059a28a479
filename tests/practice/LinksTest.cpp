// Links: garbage closes only the link that sent it, a second login replaces the first, and an account,
// its player and the server's clock outlive the server.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

using namespace protocol;

// The tests that restart call `start` a second time on the same stored data, so whatever survives
// has to come from the store and not from memory.
class Links : public PracticeFixture {};

TEST_F(Links, GarbageClosesOnlyItsOwnLink) {
    start(ownAddress());
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Each case spoils one part of a frame: the flag byte 0x80, a two-byte length with its low
    // byte first that counts id and body, or the id. FF 0F announces 4095 bytes while two follow,
    // so that link must close on the length alone, without waiting for the rest.
    const Case cases[] = {
        {"a bad flag byte", {0x00, 0x02, 0x00, 0x01, 0x42}},
        {"a body too short for its id", {0x80, 0x01, 0x00, 0x01}},
        {"a frame longer than any request", {0x80, 0xFF, 0x0F, 0x01, 0x42}},
        {"a reply instead of a request", {0x80, 0x02, 0x00, 0x01, 0x58}},
        {"a request shorter than its record", {0x80, 0x03, 0x00, 0x05, 0x42, 0x01}},
    };
    auto bystander = enterGame("carol", "pine");
    for (const Case& c : cases) {
        // A new link for every case, because the one before has been closed by the server.
        auto sender = loginLink();
        sender->sendBytes(c.bytes);
        EXPECT_TRUE(sender->closedByServer()) << c.what;
        // The bystander has to get a correct answer after each case, not merely stay connected.
        EXPECT_EQ(bystander->ask<World2ClientGetServerTimeResult>(Client2WorldGetServerTime{}).clockMs,
                  clockMs)
            << "after " << c.what;
    }
    // A greeting with the wrong count is garbage too.
    PracticeClient stranger(*server, server->address(), server->loginPort(), false);
    // The greeting has the right size, so it is turned away for its content and not for its
    // length.
    stranger.sendBytes(std::vector<uint8_t>(protocol::kGreetingSize, 0xEE));
    EXPECT_TRUE(stranger.closedByServer());
}

TEST_F(Links, ASecondLoginReplacesTheFirst) {
    start(ownAddress());
    auto first = enterGame("dora", "willow");
    auto second = enterGame("dora", "willow");
    // The first client is told before it is cut off, so the message is read first and the closing
    // checked after it.
    EXPECT_EQ(first->expect<Gate2ClientKickRepeat>().flag, 0);
    EXPECT_TRUE(first->closedByServer());
    EXPECT_EQ(second->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).result,
              ResultCode::Success);
}

TEST_F(Links, ARestartKeepsTheAccountAndItsPlayer) {
    start(ownAddress());
    uint32_t accountId = 0;
    {
        auto game = enterGame("erin", "bamboo", &accountId);
        EXPECT_EQ(game->ask<World2ClientChangeNameResult>(Client2WorldChangeName{3, "Erin"}).result,
                  ResultCode::Success);
    }
    start(ownAddress());
    uint32_t again = 0;
    auto game = enterGame("erin", "bamboo", &again);
    // The same account id shows that the login found the stored account and did not make a new one
    // under the same name.
    EXPECT_EQ(again, accountId);
    const auto player = game->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{});
    EXPECT_EQ(player.base.name, "Erin");
    EXPECT_EQ(player.base.figure, 3);

    // The name is the player's alone.
    auto rival = enterGame("fay", "reed");
    EXPECT_EQ(
        static_cast<int>(rival->ask<World2ClientChangeNameResult>(Client2WorldChangeName{1, "Erin"}).result),
        2102);
}

TEST_F(Links, ARestartGoesOnWithTheClockAndCountsTheDaysAway) {
    constexpr uint32_t kLeviesADay = 3;
    constexpr uint32_t kHourMs = 60 * 60 * 1000;
    start(ownAddress());
    uint32_t before = 0;
    {
        auto game = enterGame("gus", "cedar");
        // Zero differs from the full count of 3, so a value that was kept can be told from one
        // that was filled up again.
        ASSERT_TRUE(server->controls().setUserInfo("gus", userInfoKey(UserInfoType::LeviesLeft), 0));
        game->expect<World2ClientUpdateUserInfo>();
        before = game->ask<World2ClientGetServerTimeResult>(Client2WorldGetServerTime{}).clockMs;
    }

    // The host's clock starts from nothing again; an hour passed on the wall.
    server.reset();
    // The host's clock falls back to 0 while the wall clock moves on an hour. The expected `before
    // + kHourMs` can then only come from the stored time plus the time spent away.
    clockMs = 0;
    wallMs += kHourMs;
    start(ownAddress());
    {
        auto game = enterGame("gus", "cedar");
        EXPECT_EQ(game->ask<World2ClientGetServerTimeResult>(Client2WorldGetServerTime{}).clockMs,
                  before + kHourMs);
        EXPECT_EQ(game->ask<World2ClientGetUserInfoResult>(Client2WorldGetUserInfo{})
                      .values.at(userInfoAt(UserInfoType::LeviesLeft)),
                  0u)
            << "the same day";
    }

    // A day later the daily counters are full again.
    server.reset();
    // Together with the earlier hour this is 25 hours after the first start, so a new day has
    // begun and the counter goes from 0 back to 3.
    wallMs += 24 * kHourMs;
    start(ownAddress());
    auto game = enterGame("gus", "cedar");
    const auto info = game->exchange<World2ClientGetUserInfoResult>(Client2WorldGetUserInfo{})
                          .first<World2ClientGetUserInfoResult>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->values.at(userInfoAt(UserInfoType::LeviesLeft)), kLeviesADay);
}

TEST_F(Links, TwoPlayersSeeEachOthersChat) {
    start(ownAddress());
    auto lin = enterGame("lin", "moon");
    auto mei = enterGame("mei", "sun");
    // Both players are named first, because the chat message identifies its sender by name.
    lin->ask<World2ClientChangeNameResult>(Client2WorldChangeName{1, "Lin"});
    mei->ask<World2ClientChangeNameResult>(Client2WorldChangeName{2, "Mei"});

    Client2WorldSendChat say{1, {}, {}};
    say.text.assign("Who goes first?");
    lin->send(say);
    EXPECT_EQ(lin->expect<World2ClientSendChatResult>().result, ResultCode::Success);
    // The sender gets a copy of the message besides the reply to the request, and its text must
    // equal what the other player received.
    const auto echoed = lin->expect<World2ClientRecvChat>();
    const auto heard = mei->expect<World2ClientRecvChat>();
    EXPECT_EQ(heard.sender.view(), "Lin");
    EXPECT_EQ(heard.text.view(), "Who goes first?");
    EXPECT_EQ(echoed.text, heard.text);
}
