/*
 * Tests the store that server messages, settings and files fill and that the rest of the game
 * reads. Each test renews the GameData singleton and then feeds it a message or a file and reads
 * its public fields back. The text and table lookups rely on rows loaded once a process, while the
 * settings and the file pack are shared between tests.
 */
#include "Game/GameData.h"
#include "Config/FightReportFile.h"
#include "Game/GameTablesFixture.h"
#include "Game/Player/Player.h"
#include "Game/StoredPassword.h"
#include "engine/base/Settings.h"
#include "engine/scene/Director.h"
#include "support/FreshSingletons.h"

#include <gmock/gmock.h>

using namespace protocol;
using testing::ElementsAre;

namespace {

constexpr engine::Size kScreen{800, 450};

CharMsg chat(int32_t channel, std::string_view name, std::string_view text) {
    CharMsg message;
    message.channel = channel;
    message.name.assignTerminated(name);
    message.text.assignTerminated(text);
    return message;
}

// Result, Stars and the left player are set to values that loading a tutorial fight must replace,
// so a field left alone shows up.
Msg_FightReportInfo report(int64_t guid, std::string_view rival) {
    Msg_FightReportInfo fight;
    fight.GUID = guid;
    fight.Result = 2;
    fight.Stars = 3;
    fight.APlayer = {1, 2, 3, 4, "Nobody"};
    fight.BPlayer = {9, 8, 7, 6, std::string(rival)};
    fight.ATeam = {{101, 50, 50, 1, 0}, {103, 50, 50, 1, 2}};
    fight.FightInfo = {{10, 11, 1}};
    return fight;
}

class GameDataTest : public testing::Test {
protected:
    void SetUp() override {
        renewSingletons<GameData>();
        fixture::loadTables();
    }

    // Bound when the fixture is constructed, before SetUp renews the store, so renewal has to keep
    // the object at the same address.
    GameData& data = *GameData::Instance();
};

} // namespace

TEST_F(GameDataTest, ALoginStartsFromTheSettingsAndIpIniAndKeepsHistoryAndFights) {
    engine::Settings& settings = engine::settings();
    settings.setString("myId", "an-account-name-of-thirty-bytes");
    settings.setString("myPassword", protectPassword("opensesame"));
    settings.setInt("myServer", 7);
    fixture::pack().raw("client/config/IP.ini", "[ServerInfo]\nIP=127.0.0.1\nport=5556\n");

    // From here to npcGoldList the fields are dirtied on purpose: reset must clear some of them
    // and keep the chat, the tutorial fight and the map id.
    data.OnGetCharInfo(chat(1, "Liu", "hello"));
    data.helpFightReport1.GUID = 5;
    data.mapId = 3;
    data.landingGold = 40;
    data.missionShow[4] = 12;
    data.menuStates = {true};
    data.npcGoldList = {{2, 10}};

    // Set before reset, which copies the design size into winSize.
    engine::Director::shared().setDesignSize(kScreen);
    data.reset();
    // The account name is cut to its first 20 bytes.
    EXPECT_EQ(data.accountId, "an-account-name-of-t");
    EXPECT_EQ(data.password, "opensesame");
    EXPECT_EQ(data.serverId, 7);
    EXPECT_EQ(data.configServer.ip.view(), "127.0.0.1");
    EXPECT_EQ(data.configServer.port, 5556);
    EXPECT_EQ(data.winSize, kScreen);
    EXPECT_EQ(data.battlePointId, GameData::kFirstBattlePoint);
    EXPECT_EQ(data.queueOpenFrom, -1);
    EXPECT_FLOAT_EQ(data.fightSpeed, 1.0f);
    EXPECT_EQ(data.landingGold, 0);
    EXPECT_EQ(data.missionShow[4], 0);
    EXPECT_TRUE(data.npcGoldList.empty());
    // The list had one entry; reset gives it one false entry for each menu tag.
    EXPECT_EQ(data.menuStates, std::vector<bool>(kMenuTagCount, false));
    EXPECT_EQ(data.chatList.size(), 1u);
    EXPECT_EQ(data.helpFightReport1.GUID, 5);
    EXPECT_EQ(data.mapId, 3);

    settings.setString("myPassword", "not-a-sealed-password");
    settings.setInt("myServer", -1);
    data.reset();
    // A stored password that cannot be revealed is dropped, not passed on as it stands.
    EXPECT_EQ(data.password, "");
    // kMenuTagCount is one past the last tag: setting it is refused and reading it gives false.
    EXPECT_FALSE(data.setMenuStateByTag(static_cast<eMenuTag>(kMenuTagCount), true));
    EXPECT_FALSE(data.getMenuStateByTag(static_cast<eMenuTag>(kMenuTagCount)));
    EXPECT_TRUE(data.setMenuStateByTag(eMenuTag::Cards, true));
    EXPECT_TRUE(data.getMenuStateByTag(eMenuTag::Cards));
}

TEST_F(GameDataTest, ChatKeepsTheNewestTwentyAndColoursByChannel) {
    for (int i = 0; i < 21; ++i)
        data.OnGetCharInfo(chat(1, "Liu", std::to_string(i)));
    EXPECT_EQ(data.chatList.size(), GameData::kChatHistory);
    // Of the messages 0 to 20 the oldest is dropped, so the list starts at 1.
    EXPECT_EQ(data.chatList.front().text.view(), "1");

    const std::optional<CharInfoShow> line = data.OnGetCharInfo(chat(3, "Zhang", "to you"));
    ASSERT_TRUE(line);
    // Channel 3 takes its label from chartype2, set between charname1 and charname2, with
    // charname3 before the text.
    EXPECT_EQ(*line, (CharInfoShow{"[Private]Zhang:to you", 24, 188, 225}));
    // An unknown channel gives no line to show, yet the message still enters the history.
    EXPECT_FALSE(data.OnGetCharInfo(chat(5, "Zhang", "odd")));
    EXPECT_EQ(data.chatList.back().text.view(), "odd");
}

TEST_F(GameDataTest, FightDropsCampValuesAndAMapChange) {
    // The first number of a drop picks its kind: 0 is gold, 2 an item and 3 a hero. Items add up
    // in a list, and the drop of kind 5 must disturb none of the three.
    data.OnGetFightResult({ResultCode::Success, {{0, 70}, {2, 3001}, {2, 3002}, {5, 9}, {3, 101}}, {}});
    EXPECT_EQ(data.fightRewards.gold, 70);
    EXPECT_THAT(data.fightRewards.itemIds, ElementsAre(3001, 3002));
    EXPECT_EQ(data.fightRewards.heroId, 101);

    data.SetPlayerNpcGold(3, 50);
    data.SetPlayerNpcGold(3, 70);
    // A second value for the same camp replaces the first, so 50 and then 70 leaves 70, not 120.
    EXPECT_THAT(data.npcGoldList, ElementsAre(CampValue{3, 70}));
    EXPECT_EQ(data.GetPlayerNpcGold(4), 0);

    data.mapId = 5;
    data.landingGold = 8;
    data.fightFlags = {true, true};
    data.ChangeMapResult();
    // The map being left is remembered, and what was still waiting to be shown for it is cleared.
    EXPECT_EQ(data.previousMapId, 5);
    EXPECT_EQ(data.landingGold, 0);
    EXPECT_FALSE(data.fightFlags.endMoveOnClose);
}

TEST_F(GameDataTest, TutorialFightsAreTheLastRowOfTheirFilesWonByTheLocalPlayer) {
    World2ClientGetPlayerInfoResult me;
    me.base.playerId = 4242;
    me.base.name = "Me";
    me.base.figure = 3;
    me.base.level = 17;
    Player::Instance()->OnGetPlayerBaseInfoResult(me);
    data.helpFightReport2.GUID = 99;
    // Two rows are written so that taking the last one can be told from taking the first: the GUID
    // must be 2.
    fixture::pack().table("client/csv/fightReport1.csv",
                          fixture::csvRow(FightReportRow::of(report(1, "Dong"))) +
                              fixture::csvRow(FightReportRow::of(report(2, "Lu"))));

    data.readNewPlayerHelpFight();
    const Msg_FightReportInfo& fight = data.helpFightReport1;
    EXPECT_EQ(fight.GUID, 2);
    EXPECT_EQ(fight.Result, 6);
    EXPECT_EQ(fight.Stars, 0);
    // Id, figure, level and name come from the local player, while the 4 is still the file's
    // value. The right side stays as the file has it.
    EXPECT_EQ(fight.APlayer, (Msg_FightPlayerInfo{4242, 3, 17, 4, "Me"}));
    EXPECT_EQ(fight.BPlayer, (Msg_FightPlayerInfo{9, 8, 7, 6, "Lu"}));
    ASSERT_EQ(fight.ATeam.size(), 2u);
    EXPECT_EQ(fight.ATeam[1].Id, 103);
    EXPECT_EQ(fight.FightInfo.size(), 1u);
    EXPECT_EQ(data.helpFightReport2.GUID, 99); // its file is missing

    Msg_FightReportInfo copy;
    data.OnGetFightInfo(fight);
    data.getFightInfo(copy);
    EXPECT_EQ(copy, fight);
}
