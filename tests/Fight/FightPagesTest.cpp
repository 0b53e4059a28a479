// The pages that lead into a fight: the battle-point list, the launch page and the challenge page.

#include "Config/BattleInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/TextFormat.h"
#include "Fight/BattleStage.h"
#include "Fight/FightBattle.h"
#include "Fight/FightPvETrigger.h"
#include "Fight/FightPvPTrigger.h"
#include "Fight/PlayerState.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "support/FreshSingletons.h"
#include "support/TempFolder.h"

namespace {

using fight_test::bytes;
using fight_test::givePlayer;
using fight_test::RequestLog;
using fight_test::Standing;

/// The sprites under `node` showing `frame`, visible ones only when asked.
int framesShown(engine::Node& node, std::string_view frame, bool visibleOnly = true) {
    // A visible sprite under a hidden parent still counts, because each sprite answers only for
    // its own visibility and the walk goes on through hidden nodes. The starting node is counted
    // too if it is a sprite.
    int found = 0;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(&node))
        found += sprite->showsFrame(frame) && (!visibleOnly || sprite->isVisible());
    for (const auto& child : node.children())
        found += framesShown(*child, frame, visibleOnly);
    return found;
}

// Gives the first `count` points in table order, starting at battle 2 and breaking off inside a
// battle once there are enough. The outer loop ends on the count alone, so `count` must not exceed
// the points the loaded battles hold.
std::vector<protocol::Msg_PlayerBattle> records(int count, uint8_t stars = 1) {
    std::vector<protocol::Msg_PlayerBattle> points;
    for (int battle = 2; int(points.size()) < count; ++battle)
        for (int32_t id : BattleInfoManager::Instance()->FindBattleInfo(uint16_t(battle))->pointIds)
            if (int(points.size()) < count)
                points.push_back({uint16_t(id), stars});
    return points;
}

// GameData, Player and the table managers are singletons that outlive a test, so the fixture puts
// back what its tests change: page state in the constructor, tables in the destructor. The pages
// take their input from those singletons, which is why the helpers fill them before creating a
// page.
class FightPagesTest : public BattleStage {
protected:
    // Starts each test with no fight flags, no chosen point, a default player and no battle
    // records. Resuming the message hover matters because a started fight leaves it paused, and
    // some tests here end in that state.
    FightPagesTest() {
        GameData& data = *GameData::Instance();
        data.fightFlags = {};
        data.battlePointId = 0;
        data.battlePointKnown = false;
        data.queueOpenFrom = 0;
        givePlayer({});
        fight_test::giveBattleRecords({});
        ui().setMsgHoverResume();
    }
    // A test that loads formations, teams or battle points of its own leaves the pack's for the tests after
    // it, which the suite loads only once.
    ~FightPagesTest() override {
        if (!ownBattleTables)
            return;
        // BattleInfoManager holds both the battles and their points, so once it is renewed both
        // tables have to be loaded again, even though a test may have replaced the points alone.
        renewSingletons<QueueInfoManager, MonTeamManager, BattleInfoManager>();
        QueueInfoManager::Instance()->Load(QueueInfoManager::kPath);
        BattleInfoManager::Instance()->LoadBattleInfo(BattleInfoManager::kBattlePath);
        BattleInfoManager::Instance()->LoadBattlePointInfo(BattleInfoManager::kPointPath);
        MonTeamManager::Instance()->Load(MonTeamManager::kPath);
    }
    // These three look the page up on every call, so they give null as soon as an action has
    // closed it or when it was not built. Tests use that null as the sign of a closed page.
    static FightBattle* list() { return ui().layer<FightBattle>(UITYPE_FIGHT_BATTLE); }
    static FightPvETrigger* launch() { return ui().layer<FightPvETrigger>(UITYPE_FIGHT_PVE_TRIGGER); }
    static FightPvPTrigger* challenge() { return ui().layer<FightPvPTrigger>(UITYPE_FIGHT_PVP_TRIGGER); }
    // Joins the id and name of the battle on show, so battle 3 gives "3." followed by its name.
    // The list must be open.
    static std::string title() { return formatText("%d.%s", list()->battle()->id, list()->battle()->name); }

    // The point and the flag have to be set before createUI, because the page looks up its point
    // while it is being created. `fromBoard` decides whether leaving the page with its back button
    // ends a move on the board.
    void openLaunch(int32_t point, bool fromBoard) {
        GameData::Instance()->battlePointId = point;
        GameData::Instance()->fightFlags.endMoveOnClose = fromBoard;
        ui().createUI(UITYPE_FIGHT_PVE_TRIGGER, scene.get());
    }
    // Stores a list of exactly one rival and points pvpIndex at it before the page is created.
    // Without a rival at that index the page is not built at all.
    void openChallenge(int16_t ranking, int16_t figure) {
        protocol::World2ClientGetMyPvpInfoResult rivals;
        protocol::Msg_PlayerPvpInfo rival;
        rival.ranking = ranking;
        rival.name = "Cao Ren";
        rival.figure = figure;
        rival.level = 33;
        rival.pvpRenown = 1200;
        rivals.rivals = {rival};
        Player::Instance()->OnGetPvpInfo(rivals);
        GameData::Instance()->pvpIndex = 0;
        ui().createUI(UITYPE_FIGHT_PVP_TRIGGER, scene.get());
    }

    // Set this before the first load of a test's own table. An ASSERT that fails halfway leaves
    // the test body, but the destructor still runs and restores the pack's tables.
    bool ownBattleTables = false;
};

// With twelve records the list opens on battle 4 at index 1. Stepping forward from there changes
// nothing, one step back reaches battle 3 at index 0, and a second step back stays at 0.
TEST_F(FightPagesTest, TheListOpensOnTheFurthestBattleReachedAndStepsWithinIt) {
    fight_test::giveBattleRecords(records(12));
    // Raised beforehand so that the check below proves that opening the list clears it.
    GameData::Instance()->fightFlags.endMoveOnClose = true;
    ui().createUI(UITYPE_FIGHT_BATTLE, scene.get());
    ASSERT_NE(list(), nullptr);
    EXPECT_FALSE(GameData::Instance()->fightFlags.endMoveOnClose);
    frames(1);
    draw("list");
    EXPECT_EQ(list()->battleIndex(), 1);
    EXPECT_EQ(list()->battle()->id, 4);
    list()->touchNextBattleAction();
    EXPECT_EQ(list()->battleIndex(), 1);
    list()->touchFronBattletAction();
    EXPECT_EQ(list()->battle()->id, 3);
    EXPECT_THAT(texts(*list()), testing::Contains(title()));
    list()->touchFronBattletAction();
    EXPECT_EQ(list()->battleIndex(), 0);
}

TEST_F(FightPagesTest, TheListShowsEachPointsStarsAndRedrawsOnAPush) {
    std::vector<protocol::Msg_PlayerBattle> points = records(5, 2);
    // Leaves the fifth point of the battle without a record, so the push below adds one instead of
    // changing one.
    points.pop_back();
    fight_test::giveBattleRecords(points);
    ui().createUI(UITYPE_FIGHT_BATTLE, scene.get());
    // Four points with two stars; the fifth without a record shows none.
    EXPECT_EQ(framesShown(*list(), "star.png"), 8);
    // Five points with three empty stars each make 15. The empty ones stay visible beneath the
    // earned ones, so this number does not drop as stars are won.
    EXPECT_EQ(framesShown(*list(), "unstar.png"), 15);
    protocol::World2ClientUpdateBattlePointInfoResult push;
    push.change = 1;
    push.point = {uint16_t(list()->battle()->pointIds[4]), 3};
    PlayerBattleInfo::Instance()->UpdateBattlePointInfo(push);
    list()->updateBattleInfo();
    // The fifth point goes from no stars to three while the other four keep their two: 8 + 3 = 11.
    EXPECT_EQ(framesShown(*list(), "star.png"), 11);
}

TEST_F(FightPagesTest, APointOfTheListOpensItsLaunchPageAboveIt) {
    fight_test::giveBattleRecords(records(3));
    ui().createUI(UITYPE_FIGHT_BATTLE, scene.get());
    const int32_t third = list()->battle()->pointIds[2];
    // A real tap by screen position, which has to land on the third point of the battle. Moving
    // the points on the page means changing this position as well.
    tap({300, 170});
    frames(1);
    EXPECT_EQ(GameData::Instance()->battlePointId, third);
    EXPECT_TRUE(GameData::Instance()->battlePointKnown);
    ASSERT_NE(launch(), nullptr);
    EXPECT_NE(list(), nullptr);
    draw("launch");
}

// The checks stop at the first failure. Each of the first two cases also breaks the check after
// its own, so the message shows which of the two came first; the third breaks only the troops.
TEST_F(FightPagesTest, TheLaunchPagesStartChecksMovePointsLineUpAndTroopsInThatOrder) {
    struct Case {
        Standing standing;
        std::string message;
    };
    const Case refusals[] = {
        {{.movePoints = 19, .lineUp = false}, uiText("NomovePoint")},
        {{.troops = 0, .lineUp = false}, uiText("fightnohero")},
        {{.troops = 0}, uiText("nosoldier")},
    };
    const int32_t point = BattleInfoManager::Instance()->FindBattleInfo(3)->pointIds[0];
    for (const Case& refusal : refusals) {
        givePlayer(refusal.standing);
        openLaunch(point, false);
        ASSERT_NE(launch(), nullptr);
        // Messages pile up over the cases, so each case compares with the count just before its
        // own press. That also shows that one refusal gives exactly one message.
        const size_t shown = floating().size();
        launch()->touchFightAction();
        EXPECT_THAT(floating(), testing::SizeIs(shown + 1));
        EXPECT_EQ(floating().back(), refusal.message);
        EXPECT_NE(launch(), nullptr);
        ui().removeUI(UITYPE_FIGHT_PVE_TRIGGER);
        frames(1);
    }
    // None of the three refusals may have sent a request.
    EXPECT_TRUE(server.nothingMore());

    // 20 move points are just enough, as 19 were refused above. The other values of the standing
    // keep their defaults, which pass the remaining checks.
    givePlayer({.movePoints = 20});
    openLaunch(point, true);
    launch()->touchFightAction();
    // The point id goes out low byte first, so an id of 300 would be sent as 44, 1. The byte
    // before it is 0 here and 1 when a rival is challenged.
    EXPECT_EQ(server.next(), bytes({0x2c, 0x42, 0, point & 0xff, point >> 8}));
    EXPECT_EQ(launch(), nullptr);
    EXPECT_TRUE(ui().isMsgHoverPaused());
    EXPECT_FALSE(GameData::Instance()->battlePointKnown);
    EXPECT_TRUE(GameData::Instance()->fightFlags.endMoveOnClose) << "the result page ends the move";
    // Starting the fight closes the page without ending the move, unlike the back button. The flag
    // stays raised so that the move can be ended later.
    EXPECT_EQ(moveEnds(), 0);
}

TEST_F(FightPagesTest, TheLaunchPageShowsTheTeamSwapsToItsDropsAndAsksForStoredFights) {
    const int32_t point = BattleInfoManager::Instance()->FindBattleInfo(4)->pointIds[4];
    const MonTeamInfo* team = MonTeamManager::Instance()->FindMonTeamInfo(
        uint16_t(BattleInfoManager::Instance()->FindBattlePointInfo(uint16_t(point))->monTeamId));
    openLaunch(point, false);
    ASSERT_NE(launch(), nullptr);
    EXPECT_THAT(texts(*launch()), testing::Contains(formatText("%s  lv%d", team->name, team->level)));
    // Only ids above zero stand for heroes. The page draws at most five, hence the cap in the next
    // check.
    const int heroes = int(std::ranges::count_if(team->heroes, [](int32_t id) { return id > 0; }));
    EXPECT_EQ(framesShown(*launch(), "queueIcon_0.png"), std::min(heroes, 5));
    launch()->touchInfoAction();
    frames(1);
    draw("launch-drops");
    launch()->touchQueueInfoAction();
    launch()->touchFightRepotAction(2);
    // The point id low byte first, two zero bytes, then the 2 that was handed to the action.
    // Asking for a stored fight leaves the page open.
    EXPECT_EQ(server.next(), bytes({0x2e, 0x42, point & 0xff, point >> 8, 0, 0, 2}));
    EXPECT_NE(launch(), nullptr);
    launch()->touchQueueAction();
    // The launch page leaves 2 here and the challenge page 3, so the value tells which of them
    // opened the formation.
    EXPECT_EQ(GameData::Instance()->queueOpenFrom, 2);
}

TEST_F(FightPagesTest, TheLaunchGridTakesTheTeamsHeroesInCellOrderAndNoMoreThanFive) {
    // Teams of the test's own on a formation that marks all nine cells.
    TempFolder folder;
    ownBattleTables = true;
    // Writes a table as a byte order mark, one header line and the given rows, and returns its
    // path. The files belong to `folder`, which therefore has to live until the loads are done.
    const auto table = [&](std::string_view name, const std::string& rows) {
        return folder.write(name, "\xEF\xBB\xBFheader\n" + rows).string();
    };
    ASSERT_TRUE(QueueInfoManager::Instance()->Load(
        table("QueueInfo.csv", "901,Nine,all,1,1,1,1,1,1,1,1,1,0,0,0,0,0\n")));
    ASSERT_TRUE(MonTeamManager::Instance()->Load(
        table("MonTeamInfo.csv", "9001,Ninefold,3,0,901,0,talk,0,1,2,3,4,0,0,0,0,0,0,0\n"
                                 "9002,Stuck,3,0,901,0,talk,1,99999,2,3,4,0,0,0,0,0,0,0\n")));
    ASSERT_TRUE(BattleInfoManager::Instance()->LoadBattlePointInfo(
        table("BattlePointInfo.csv", "9001,2,1,9001,0\n9002,2,1,9002,0\n")));
    struct Case {
        int32_t point;
        // Team 9001 lists 0, 1, 2, 3, 4: one empty cell and four heroes use up the limit of five,
        // and the other four marked cells show nothing. Team 9002 lists 1, 99999, 2, 3, 4: hero 1
        // is drawn, then 99999 blocks 2, 3 and 4, which leaves one hero and no empty cell.
        int emptyCells, heroCells;
    };
    // A hero id of 0 shows an empty cell and uses the id up; an id without a hero shows nothing and
    // holds the following cells to itself.
    for (const Case c : {Case{9001, 1, 4}, Case{9002, 0, 1}}) {
        openLaunch(c.point, false);
        ASSERT_NE(launch(), nullptr) << c.point;
        EXPECT_EQ(framesShown(*launch(), "queueIcon_1.png"), c.emptyCells) << c.point;
        EXPECT_EQ(framesShown(*launch(), "queueIcon_0.png"), c.heroCells) << c.point;
        ui().removeUI(UITYPE_FIGHT_PVE_TRIGGER);
        frames(1);
    }
}

// The same button is pressed twice and only the flag differs. Ending the move also lowers the
// flag, so a later close does not end a move again.
TEST_F(FightPagesTest, ClosingTheLaunchPageEndsOnlyABoardMove) {
    const int32_t point = BattleInfoManager::Instance()->FindBattleInfo(3)->pointIds[1];
    openLaunch(point, false);
    launch()->touchBackAction();
    EXPECT_EQ(moveEnds(), 0);
    frames(1);
    openLaunch(point, true);
    launch()->touchBackAction();
    EXPECT_EQ(moveEnds(), 1);
    EXPECT_FALSE(GameData::Instance()->fightFlags.endMoveOnClose);
}

// No page exists that could be closed later, so the failed creation has to end the move itself.
TEST_F(FightPagesTest, ALaunchPageWithoutItsTableRowsEndsTheBoardMoveInstead) {
    openLaunch(9999, true);
    EXPECT_EQ(launch(), nullptr);
    EXPECT_EQ(moveEnds(), 1);
}

TEST_F(FightPagesTest, TheChallengeShowsTheRivalAndChecksInItsOrder) {
    openChallenge(57, 4);
    ASSERT_NE(challenge(), nullptr);
    frames(1);
    draw("challenge");
    // Figures count from 0 and the picture names from 1, so figure 4 shows picture 5.
    EXPECT_EQ(framesShown(*challenge(), "jiaose5.png"), 1);
    EXPECT_THAT(texts(*challenge()), testing::IsSupersetOf({"Cao Ren", "33", "1200"}));
    struct Case {
        Standing standing;
        std::string message;
    };
    // The second case lacks both line-up and challenges and reports the line-up; the third lacks
    // challenges and troops and reports the challenges. Together they fix the order line-up,
    // challenges, troops.
    const Case refusals[] = {
        {{.movePoints = 19}, uiText("NomovePoint")},
        {{.challenges = 0, .lineUp = false}, uiText("fightnohero")},
        {{.challenges = 0, .troops = 0}, uiText("playerrankOver")},
        {{.troops = 0}, uiText("nosoldier")},
    };
    for (const Case& refusal : refusals) {
        givePlayer(refusal.standing);
        // A refusal keeps the page open, so one page serves all four cases.
        challenge()->touchSelectMenuButtonAction(FightPvPTrigger::kChallengeTag);
        EXPECT_EQ(floating().back(), refusal.message);
    }
    EXPECT_TRUE(server.nothingMore());
    challenge()->touchSelectMenuButtonAction(FightPvPTrigger::kFormationTag);
    EXPECT_EQ(GameData::Instance()->queueOpenFrom, 3);
    ASSERT_NE(challenge(), nullptr);

    // The smallest standing that passes: 19 move points and 0 challenges were both refused above.
    givePlayer({.movePoints = 20, .challenges = 1});
    challenge()->touchSelectMenuButtonAction(FightPvPTrigger::kChallengeTag);
    // The 1 marks a challenge, and the rival's ranking of 57 follows low byte first.
    EXPECT_EQ(server.next(), bytes({0x2c, 0x42, 1, 57, 0}));
    // A challenge has no battle point, so the id is 0 while battlePointKnown is true. The launch
    // page leaves that flag false when its fight starts.
    EXPECT_EQ(GameData::Instance()->battlePointId, 0);
    EXPECT_TRUE(GameData::Instance()->battlePointKnown);
    EXPECT_TRUE(ui().isMsgHoverPaused());
    EXPECT_EQ(challenge(), nullptr);
}

TEST_F(FightPagesTest, AChallengeWithoutItsRivalIsNotBuilt) {
    // The empty reply takes away any rival left by an earlier test, so index 3 points at nothing.
    Player::Instance()->OnGetPvpInfo({});
    GameData::Instance()->pvpIndex = 3;
    ui().createUI(UITYPE_FIGHT_PVP_TRIGGER, scene.get());
    EXPECT_EQ(challenge(), nullptr);
    // A page that was refused must not leave its entry among the backdrops either.
    EXPECT_THAT(ui().backdropStack(), testing::Not(testing::Contains(UITYPE_FIGHT_PVP_TRIGGER)));
}

} // namespace
