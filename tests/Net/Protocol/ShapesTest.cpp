// One message of each shape against bytes written out by hand from the wire description.

#include "Net/Protocol/Messages.h"
#include "Net/Protocol/WireBytes.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::ElementsAre;

namespace {

// Pins the protocol's byte layout in both directions: requests are encoded and compared with
// hand-written bytes, replies are decoded from such bytes and checked field by field. A body
// starts with a two-byte id, and numbers go low byte first. Many cases turn on a body or buffer
// that is too short, because each shape has its own rule for what is then kept. The tests share no
// state. The helper here encodes into a buffer of limited room and returns just the bytes written.
std::vector<uint8_t> encodeIn(const auto& message, std::size_t room) {
    std::vector<uint8_t> buffer(room);
    // The span covers the full room because arguments are evaluated before resize runs; the count
    // that encode returns then trims the unwritten tail.
    buffer.resize(encode(message, std::span<uint8_t>(buffer)));
    return buffer;
}

// Room for an id (2), a text length (2) and 1033 bytes of text, so 1033 is the longest text that
// fits behind a bare id.
constexpr std::size_t kRequestRoom = 1037;

std::vector<uint8_t> text(std::string_view bytes) {
    return {bytes.begin(), bytes.end()};
}
std::vector<uint8_t> zeros(std::size_t count) {
    return std::vector<uint8_t>(count);
}

} // namespace

TEST(Shapes, RequestsWithFixedFields) {
    EXPECT_EQ(encode(Client2WorldBuyLand{}), wire({0x11, 0x42}));
    EXPECT_EQ(encode(Client2WorldAttackBattlePoint{1, -2}), wire({0x2c, 0x42, 0x01, 0xfe, 0xff}));
    EXPECT_EQ(encode(Client2WorldGetFightReport{-1}),
              wire({0x2d, 0x42, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff}));
    EXPECT_EQ(
        encode(Client2WorldUseItem{0x1122334455667788, 2, 7, 0}),
        wire({0x23, 0x42, 0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 0x02, 0x07, 0, 0, 0, 0, 0, 0, 0}));
    // The five values of the inner array take four bytes each, zeros included: 2 + 3 + 20 = 25
    // bytes. The -1 in the last one shows that none is dropped.
    EXPECT_EQ(encode(Client2WorldSaveQueueInfo{3, {3, 10, {7, 0, 0, 0, -1}}}),
              wire({0x19, 0x42, 0x03, 0x03, 0x0a, 0x07, 0, 0, 0,    0,    0,    0,   0,
                    0,    0,    0,    0,    0,    0,    0, 0, 0xff, 0xff, 0xff, 0xff}));
}

TEST(Shapes, FixedTextFieldsArePaddedAndAFullOneHasNoTerminator) {
    Client2WorldAccontLogin login;
    // Exactly 20 bytes, the whole field, so the password follows the last letter directly; its own
    // 5 characters leave 15 zeros.
    login.account.assign("abcdefghijklmnopqrst");
    login.password.assign("12345");
    EXPECT_EQ(encode(login), wire({0x03, 0x42}) + text("abcdefghijklmnopqrst") + text("12345") + zeros(15));

    Client2WorldLoginGateServer gate;
    // Unlike assign above, this keeps the last byte for a NUL, so 70 characters are cut to 63.
    gate.gateKey.assignTerminated(std::string(70, 'k'));
    EXPECT_EQ(gate.gateKey.view(), std::string(63, 'k'));

    // The ip fills all 16 bytes of its field, with the port's bytes 8c 15 (0x158c = 5516) right
    // behind it. No NUL stops the view there, so the field's width has to.
    World2ClientChangeServerResult reply =
        decode<World2ClientChangeServerResult>(wire({0x13, 0x58, 0xea, 0x03}) + text("1234567890123456") +
                                               wire({0x8c, 0x15}) + text("key") + zeros(57));
    EXPECT_EQ(reply.ip.view(), "1234567890123456"); // never beyond the field
    EXPECT_EQ(reply.port, 5516);
    EXPECT_EQ(reply.key.view(), "key");
}

TEST(Shapes, VariableRequestsLeaveOutATextThatDoesNotFit) {
    EXPECT_EQ(encodeIn(Client2WorldChangeName{2, "Cao"}, kRequestRoom),
              wire({0x37, 0x42, 0x02, 0x03, 0x00}) + text("Cao"));
    // Length and text are left out together; a length without its bytes would promise text that
    // the body lacks.
    EXPECT_EQ(encodeIn(Client2WorldChangeName{2, std::string(1100, 'n')}, kRequestRoom),
              wire({0x37, 0x42, 0x02}));
    EXPECT_EQ(encodeIn(Client2WorldExtAccountLogin{1, 0x01020304, "tk"}, kRequestRoom),
              wire({0x41, 0x42, 0x01, 0x04, 0x03, 0x02, 0x01, 0x02, 0x00}) + text("tk"));
    EXPECT_EQ(encodeIn(Client2WorldDrawPelmConsume{std::string(1033, 'o')}, kRequestRoom).size(),
              kRequestRoom);
    EXPECT_EQ(encodeIn(Client2WorldDrawPelmConsume{std::string(1034, 'o')}, kRequestRoom),
              wire({0x1d, 0x42}));
}

TEST(Shapes, AFixedReplyIsTakenOnlyWhenTheBodyHoldsAllOfIt) {
    const auto move = wire({0x08, 0x58, 0xea, 0x03, 0x01, 0x00, 0x03, 0x39, 0x00, 0x02, 0xff, 0xff});
    const auto whole = decode<World2ClientPlayerMoveResult>(move);
    EXPECT_EQ(whole.result, ResultCode::Success);
    EXPECT_EQ(whole.camp, 1);
    EXPECT_EQ(whole.dice, 0);
    EXPECT_EQ(whole.steps, 3);
    EXPECT_EQ(whole.endSquare, 57);
    EXPECT_EQ(whole.facing, 2);
    EXPECT_EQ(whole.roundsLeft, -1);
    // Eleven bytes lack half of the last field, and then even the result, whose two bytes did
    // arrive, keeps its default. So a cut reply can't pass for a success.
    EXPECT_EQ(decode<World2ClientPlayerMoveResult>(cut(move, 11)).result, ResultCode{});
    EXPECT_EQ(decode<World2ClientBuyLandResult>(wire({0x14, 0x58, 0xea})).result, ResultCode{});

    // The mission prize compares all 32 bits of its result.
    EXPECT_NE(decode<World2ClientMissionPrize>(wire({0x51, 0x58, 0xea, 0x03, 0x01, 0x00, 0x00, 0x00})).result,
              1002);
    EXPECT_EQ(decode<World2ClientGetGiftResult>(wire({0x56, 0x58, 0x09, 0, 0, 0, 0xea, 0x03})).result,
              ResultCode::Success);
}

TEST(Shapes, PushesReadFieldByFieldTakeAnEmbeddedRecordOnlyWhole) {
    const auto build = wire({0x11, 0x58, 0x01, 0x14, 0x27, 0xd5, 0x07, 0x00, 0x12, 0x00, 0x00, 0x00, 0x03});
    const auto whole = decode<World2ClientUpdateBuildInfo>(build);
    EXPECT_EQ(whole.kind, 1);
    EXPECT_EQ(whole.reason, 10004);
    EXPECT_EQ(whole.lot.landNumber, 2005);
    EXPECT_EQ(whole.lot.buildingId, 0x12);
    EXPECT_EQ(whole.lot.owner, 3);
    // Only the owner's byte is missing, yet the whole lot is dropped, land number included, while
    // the kind and reason in front of it stay.
    const auto shortened = decode<World2ClientUpdateBuildInfo>(cut(build, 12));
    EXPECT_EQ(shortened.reason, 10004);
    EXPECT_EQ(shortened.lot.landNumber, 0);

    // One byte, 5, of the wider map id arrives; used as it is, it would name map 5, so the id has
    // to stay 0.
    const auto passed = decode<World2ClientUpdatePassedMapInfo>(wire({0x48, 0x58, 0x01, 0x05}));
    EXPECT_EQ(passed.op, 1);
    EXPECT_EQ(passed.map.mapId, 0);
    const auto extended =
        decode<World2ClientGetBaseInfoExInfoResult>(wire({0x28, 0x58, 0xea, 0x03, 1, 0, 0, 0, 2, 0, 0}));
    EXPECT_EQ(extended.result, ResultCode::Success);
    EXPECT_EQ(extended.ex.collectGold, 0);
}

TEST(Shapes, ListsOfFixedElementsKeepTheirCount) {
    const auto lot1 = wire({0xe9, 0x03, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01});
    const auto lot2 = wire({0xea, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02});
    const auto head = wire({0x0b, 0x58, 0xea, 0x03, 0x01, 0x00, 0x39, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00});
    // The count says three, but the body holds two lots of 8 bytes and one stray byte. The list
    // still gets three elements, the missing one filled by repeating the last whole lot.
    const auto map =
        decode<World2ClientGetMapInfoResult>(head + wire({0x03, 0x00}) + lot1 + lot2 + wire({0x01}));
    EXPECT_EQ(map.mapId, 1);
    EXPECT_EQ(map.square, 57);
    ASSERT_EQ(map.lots.size(), 3u);
    EXPECT_EQ(map.lots[0].landNumber, 1001);
    EXPECT_EQ(map.lots[0].buildingId, 1);
    EXPECT_EQ(map.lots[2].landNumber, 1002); // the last whole lot again
    EXPECT_EQ(map.lots[2].owner, 2);
    // A count of 0xffff, -1 when read as a signed number, gives an empty list even with a whole
    // lot behind it.
    EXPECT_TRUE(decode<World2ClientGetMapInfoResult>(head + wire({0xff, 0xff}) + lot1).lots.empty());

    // Zero-padded elsewhere.
    const auto points =
        decode<World2ClientGetBattleInfoResult>(wire({0x36, 0x58, 0xea, 0x03, 0x02, 0x00, 0x07, 0x00, 0x03}));
    // A point takes three bytes, so only one of the two counted is there; here the second comes
    // out as zeros, not as a copy of the first.
    ASSERT_EQ(points.points.size(), 2u);
    EXPECT_EQ(points.points[0].battlePointId, 7);
    EXPECT_EQ(points.points[0].stars, 3);
    EXPECT_EQ(points.points[1].battlePointId, 0);
    EXPECT_TRUE(
        decode<World2ClientGetMapStateInfoResult>(wire({0x42, 0x58, 0xea, 0x03, 0x01, 0x00, 0x00, 0x80}))
            .markers.empty());
    EXPECT_THAT(
        decode<World2ClientGetUserInfoResult>(wire({0x34, 0x58, 0xea, 0x03, 0x02, 0x00, 0x05, 0, 0, 0}))
            .values,
        ElementsAre(5u, 0u));
}

TEST(Shapes, ListsOneBehindAnother) {
    auto npc = wire({0x02, 0x64, 0, 0, 0, 0x03, 0, 0, 0, 0x01, 0, 0, 0, 0x39, 0x00, 0x01}) + zeros(20);
    auto general = wire({0x05, 0x2a, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x00, 0x03});
    auto second = npc;
    // Only the camp byte differs, so reading camp 3 in the second entry shows that the decoder
    // moved on by exactly one 36-byte record.
    second[0] = 0x03;
    // Each list has its own two-byte count directly behind the list before it: 2 npcs, 0 thieves,
    // 1 hero. A wrong element size would shift the counts that follow.
    const auto list = decode<World2ClientGetNpcListInfoResult>(
        wire({0x3e, 0x58, 0xea, 0x03, 0x02, 0x00}) + npc + second + wire({0x00, 0x00, 0x01, 0x00}) + general);
    ASSERT_EQ(list.npcs.size(), 2u);
    EXPECT_EQ(list.npcs[0].gold, 100);
    EXPECT_EQ(list.npcs[1].camp, 3);
    EXPECT_TRUE(list.thieves.empty());
    ASSERT_EQ(list.heroes.size(), 1u);
    EXPECT_EQ(list.heroes[0].camp, 5);
    EXPECT_EQ(list.heroes[0].leavingValue, 42);
    EXPECT_EQ(list.heroes[0].square, 16);
    EXPECT_EQ(list.heroes[0].facing, 3);
}

TEST(Shapes, ListsOfVariableRowsEndAtTheFirstRowNotHeldWhole) {
    // A row's size depends on its name, which stands behind its own length. The cast is needed
    // because a braced list of int rejects a size_t.
    const auto row = [](int ranking, std::string_view name) {
        return wire({ranking, 0x00, 0x09, 0, 0, 0, static_cast<int>(name.size()), 0x00}) + text(name) +
               wire({0x1e, 0x32});
    };
    const auto body = wire({0x4d, 0x58, 0xea, 0x03, 0x02, 0x00}) + row(1, "Guan") + row(2, "Zhang");
    const auto whole = decode<World2ClientGetRankingInfoResult>(body);
    ASSERT_EQ(whole.rows.size(), 2u);
    EXPECT_EQ(whole.rows[1].name, "Zhang");
    EXPECT_EQ(whole.rows[1].level, 30);
    EXPECT_EQ(whole.rows[1].winRate, 50);
    // The cut takes the second row's win rate. That row is dropped whole and the list shrinks to
    // one, where a list of fixed elements would keep its count.
    EXPECT_EQ(decode<World2ClientGetRankingInfoResult>(cut(body, body.size() - 1)).rows.size(), 1u);

    const auto servers =
        decode<World2ClientGetServerListResult>(wire({0x01, 0x58, 0xea, 0x03, 0x05, 0x00, 0x02, 0x00, 0x01,
                                                      0x00, 0x02, 0x00, 0x02, 0x00, 'S', '1', 0x01}));
    EXPECT_EQ(servers.serverCount, 5);
    EXPECT_EQ(servers.lastServerId, 2);
    ASSERT_EQ(servers.servers.size(), 1u);
    EXPECT_EQ(servers.servers[0].name, "S1");
    EXPECT_EQ(servers.servers[0].state, 1);
}

TEST(Shapes, TextsAndAnEmbeddedVariableRecord) {
    const auto selected =
        decode<World2ClientSelServerResult>(wire({0x04, 0x58, 0xea, 0x03, 0x07, 0, 0, 0, 0x09, 0x00}) +
                                            text("127.0.0.1") + wire({0xb4, 0x15, 0x03, 0x00}) + text("abc"));
    EXPECT_EQ(selected.serverId, 7);
    EXPECT_EQ(selected.ip, "127.0.0.1");
    EXPECT_EQ(selected.port, 5556);
    EXPECT_EQ(selected.key, "abc");
    // A text that the body does not hold whole stays empty, and so does all after it.
    const auto shortKey =
        decode<World2ClientSelServerResult>(wire({0x04, 0x58, 0xea, 0x03, 0x07, 0, 0, 0, 0x09, 0x00}) +
                                            text("127.0.0.1") + wire({0xb4, 0x15, 0x04, 0x00}) + text("abc"));
    // The key's length says 4 with 3 bytes left, so none of them is used; the port was read before
    // it and stays.
    EXPECT_EQ(shortKey.port, 5556);
    EXPECT_EQ(shortKey.key, "");

    const auto player = wire({0x06, 0x58, 0xea, 0x03, 0x0a, 0,    0,    0,    0x02, 0x00, 'L',  'i',
                              0,    0,    0,    0,    0x03, 0x00, 0x05, 0x00, 0x10, 0x27, 0x00, 0x00});
    // The body ends behind the money (0x2710 = 10000). Unlike the embedded lot, this record is
    // read field by field: what arrived is kept, gold reads as 0 and ranking as kUnranked.
    const auto cutShort = decode<World2ClientGetPlayerInfoResult>(player);
    EXPECT_EQ(cutShort.base.playerId, 10u);
    EXPECT_EQ(cutShort.base.name, "Li");
    EXPECT_EQ(cutShort.base.figure, 3);
    EXPECT_EQ(cutShort.base.level, 5);
    EXPECT_EQ(cutShort.base.money, 10000);
    EXPECT_EQ(cutShort.base.gold, 0);
    EXPECT_EQ(cutShort.base.ranking, PlayerBaseInfo::kUnranked);
}
