// The battle on the board: a landing on a city opens the launch page, an attack's answer opens the
// fight, and the move ends exactly once, when the last page of the fight closes.

#include "board/BoardStage.h"

#include "Config/ErrorDescriptionInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/TextFormat.h"
#include "Fight/BattleStage.h"
#include "Fight/FightEnd.h"
#include "Fight/FightLayer.h"
#include "Fight/FightPvETrigger.h"
#include "Fight/FightPvPTrigger.h"
#include "Fight/PlayerState.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "Net/Protocol/Battle.h"
#include "Net/Protocol/Chat.h"
#include "Net/Protocol/Land.h"
#include "Net/Protocol/Move.h"
#include "Net/Protocol/Player.h"
#include "Scene/UILayer/MapUILayer/BingShuUPLayer.h"
#include "Scene/UILayer/MapUILayer/ItemNewQiangHuaListLayer.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Widget/ExitMenu.h"
#include "Widget/MessageHoverLayer.h"
#include "Widget/SystemMessageBox.h"
#include "Widget/UIBuilders.h"
#include "Widget/UIHooks.h"
#include "engine/audio/Audio.h"
#include "engine/controls/Button.h"
#include "engine/tilemap/TileMap.h"

#include <set>

using protocol::MsgId;

namespace {

// The camp number of the player on this board. It is used for the moves sent to the pawn and as
// the owner of a captured city.
constexpr uint8_t kPlayer = 1;
/// Reed Marsh: past the tutorial, with two cities and a monster square on the ring.
constexpr int kReedMarsh = 3;
// Stands as the map the player came from.
constexpr int kNoTipMap = 1;
// A result code other than Success that has a text in the error table, which the refusal test
// looks up.
constexpr auto kRefused = static_cast<protocol::ResultCode>(2000);
// Where the battle list's exit and first point stand, and the launch page's close and start buttons.
constexpr engine::Point kListExit{723, 451}, kFirstPoint{110, 310};
constexpr engine::Point kLaunchClose{752, 426}, kLaunchStart{652, 100};

// Fixture for fights on a working board. Messages of the server go in through send(), and
// requests() hands over what the client has sent since the last call. A count of 1 followed by a
// count of 0 therefore proves that a request went out once, and a call whose result is ignored
// just empties the list.
class FightOnBoard : public BoardStage {
protected:
    void SetUp() override {
        BoardStage::SetUp();
        // The battle's own atlases, which the loading scene loads with the board's.
        for (const char* atlas : {"fight1.plist", "battle.plist", "exitGame.plist"})
            engine::SpriteFrames::shared().addAtlas(atlas);
        // The player, the battle records and the flags have to be in place before enter() builds
        // the board from them.
        fight_test::givePlayer({});
        fight_test::giveBattleRecords({});
        GameData::Instance()->fightFlags = {};
        GameData::Instance()->moveBattlePending = false;
        // A fight pauses the floating messages. The pause is lifted here, so that one left over
        // from an earlier test does not hold back the texts of this one.
        UIManager::Instance()->setMsgHoverResume();
        // As the launch has it: the announcement bar waits for a busy screen on this map.
        UIManager::Instance()->hooks().mapId = [] { return GameData::Instance()->mapId; };
        GameData& data = *GameData::Instance();
        // The map id is kept in three places, and different readers use different ones, so they
        // are set together.
        data.mapId = data.mapInfo.mapId = data.mapStateInfo.mapId = kReedMarsh;
        // Come from no map the board would announce or teach.
        data.previousMapId = kNoTipMap;
        enter();
        board->uiTickOn = true;
        // Throws away what entering the board has sent, so that a test counts its own requests.
        requests();
    }

    void TearDown() override {
        // The hook is taken out before the base class takes the board down.
        UIManager::Instance()->hooks().mapId = {};
        BoardStage::TearDown();
    }

    /// The fewest steps from where the pawn stands that end on a square of `kind` with a value.
    uint8_t stepsTo(MapBlockType kind) {
        // Works the walks out without moving the pawn, from 1 step up, so the first match is the
        // nearest.
        for (uint8_t steps = 1; steps <= 40; ++steps) {
            // A walk may end where there is no cell, and a cell whose dataA is 0 has nothing to
            // land on. Both are passed over.
            const outdata* cell = board->cellAt(walk(kPlayer, steps).endSquare);
            if (cell && cell->kind() == kind && cell->dataA != 0)
                return steps;
        }
        // Marks the test as failed but does not stop it, so a usable step count still has to be
        // returned.
        ADD_FAILURE() << "no such square within reach";
        return 1;
    }
    /// Walks the pawn there and plays frames until its landing has acted.
    void landOn(MapBlockType kind) {
        send(walk(kPlayer, stepsTo(kind)));
        // The move has to be taken up before isMoving is asked. Asked at once, it could still be
        // false and the loop would end before the walk began.
        frames(2);
        for (int frame = 0; frame < 2000 && player().isMoving; ++frame)
            frames(1);
        // The pawn has stopped by now. The page or request that the landing brings needs a few
        // frames more.
        frames(10);
    }
    // The limit is in frames. The condition is tested before each frame and once more for the
    // return value, so one that reports a passing event has to remember having seen it.
    bool runUntil(const std::function<bool()>& done, int limit = 4000) {
        for (int frame = 0; frame < limit && !done(); ++frame)
            frames(1);
        return done();
    }
    static bool open(UITYPE kind) { return UIManager::Instance()->getLayer(kind) != nullptr; }
    // A successful or refused reply to an attack, with the stock fight inside. The type is 0 by
    // default. The tests pass 1 for a rival's challenge and 2 for a monster square.
    static protocol::World2ClientAttackBattlePointResult answer(protocol::ResultCode result,
                                                                int16_t type = 0) {
        protocol::World2ClientAttackBattlePointResult reply;
        reply.result = result;
        reply.drops = {{0, 120}};
        reply.report = fight_test::fiveAgainstFive();
        // A frame holds at most 2,600 bytes.
        reply.report.FightInfo.resize(60);
        reply.report.Type = type;
        return reply;
    }
    std::vector<std::string> floatingOnBoard() const {
        std::vector<std::string> texts;
        // Floating messages hang directly under the scene, so the texts of pages and of the board
        // itself do not get in.
        for (const auto& child : board->scene()->children())
            if (dynamic_cast<MessageHoverLayer*>(child.get()))
                collectTexts(*child, texts);
        return texts;
    }
    /// With BANNERS_SHOTS set, the screen into that folder as `name`.png.
    void shoot(const std::string& name) {
        if (const char* folder = std::getenv("BANNERS_SHOTS")) {
            std::filesystem::create_directories(folder);
            session->shot(std::filesystem::path(folder) / (name + ".png"));
        }
    }
    static void tapButton(const engine::Button& button) {
        engine::Director::shared().touches().tap(button.parent()->toWorldSpace(button.position()));
    }
};

TEST_F(FightOnBoard, ALandingOnACityOpensItsLaunchPageAndClosingItEndsTheMoveOnce) {
    landOn(MapBlockType::City);
    ASSERT_TRUE(open(UITYPE_FIGHT_PVE_TRIGGER));
    // The landing must leave the move open while its page is up. It is the closing of the page
    // that ends it.
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0);
    engine::Director::shared().touches().tap({752, 426});
    frames(5);
    EXPECT_FALSE(open(UITYPE_FIGHT_PVE_TRIGGER));
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 1);
    // A second request could come late, from a timer or a page removed afterwards, so the count is
    // taken again a hundred frames on.
    frames(100);
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0);
}

TEST_F(FightOnBoard, AFightSkippedAndReplayedEndsTheMoveOnlyAtOkAndTheMapsMusicReturns) {
    landOn(MapBlockType::City);
    ASSERT_TRUE(open(UITYPE_FIGHT_PVE_TRIGGER));
    tapButton(*UIManager::Instance()->layer<FightPvETrigger>(UITYPE_FIGHT_PVE_TRIGGER)->getFightButton());
    frames(2);
    std::vector<MsgId> sent = requests();
    EXPECT_EQ(countOf(sent, MsgId::AttackBattlePoint), 1);
    // The launch page goes as soon as the attack is sent, before the server has answered.
    EXPECT_FALSE(open(UITYPE_FIGHT_PVE_TRIGGER));

    send(answer(protocol::ResultCode::Success));
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT); }, 20));
    frames(40);
    shoot("board-fight");
    auto* fight = UIManager::Instance()->layer<FightLayer>(UITYPE_FIGHT);
    tapButton(*fight->getEndButton());
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT_END); }, 20));
    auto* result = UIManager::Instance()->layer<FightEnd>(UITYPE_FIGHT_END);
    result->touchReplayAction();
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT_END); }, 4000)) << "the replay plays to its end";
    // Covers the skipped fight, the replay and both openings of the result page: none of them has
    // ended the move.
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0);

    shoot("board-result");
    tapButton(*UIManager::Instance()->layer<FightEnd>(UITYPE_FIGHT_END)->getOkBtn());
    frames(5);
    EXPECT_FALSE(open(UITYPE_FIGHT_END));
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 1);
    const MapInfo* map = MapInfoManager::Instance()->FindMapInfo(kReedMarsh);
    EXPECT_EQ(engine::Audio::shared().currentMusic(), "res/music/" + map->music + ".mp3");
    // The fight hides the board's map, so closing the last page has to show it again along with
    // its music.
    EXPECT_TRUE(board->getTileMap()->isVisible());
    shoot("board-after-fight");
}

TEST_F(FightOnBoard, ARefusedAttackShowsItsTextEndsTheMoveAndTheDiceRollsAgain) {
    landOn(MapBlockType::City);
    tapButton(*UIManager::Instance()->layer<FightPvETrigger>(UITYPE_FIGHT_PVE_TRIGGER)->getFightButton());
    frames(2);
    // Removes the attack request from the list, so the next count holds just what the refusal
    // causes.
    requests();
    send(answer(kRefused));
    frames(5);
    EXPECT_FALSE(open(UITYPE_FIGHT));
    // With a refusal no fight page follows whose closing could end the move, so the answer itself
    // has to end it.
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 1);
    const std::string reason =
        ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(int(kRefused))->text;
    EXPECT_THAT(floatingOnBoard(), testing::Contains(reason));

    // The server's confirmation. The dice is tried after it, and a further PlayerMove proves that
    // the refused attack has not left the board locked.
    send(protocol::World2ClientEndCurrentActResult{protocol::ResultCode::Success}, moveEnd(kPlayer));
    frames(30);
    auto* dice = UIManager::Instance()->layer<SysGoLayer>(UITYPE_SYS_GO);
    ASSERT_NE(dice, nullptr);
    tapButton(*dice->getButtonPoint());
    frames(2);
    EXPECT_EQ(countOf(requests(), MsgId::PlayerMove), 1);
}

// A won city comes with the attack's answer, its capture pushed first, a level reached and the server's
// line about it for the announcement bar: none of it is told over the fight, all of it once the result
// page has opened.
TEST_F(FightOnBoard, TheCaptureTheLevelAndTheLineThatComeWithAWinWaitForTheResultPage) {
    landOn(MapBlockType::City);
    const outdata* city = board->cellAt(board->shape().indexOf({player().tileX, player().tileY}));
    ASSERT_NE(city, nullptr);
    int cityKey = 0;
    // The board turns a building key into a cell index but not the other way round, so the keys of
    // this map are tried in turn: for map 3 they run from 3500 to 3999. A negative index marks an
    // unknown key, and comparing addresses finds the very cell the pawn stands on.
    for (int key = kReedMarsh * 1000 + 500; key < kReedMarsh * 1000 + 1000 && cityKey == 0; ++key)
        if (const int index = board->GetIndexForBuilderInfoMsg(key);
            index >= 0 && &board->getCells()[static_cast<size_t>(index)] == city)
            cityKey = key;
    ASSERT_NE(cityKey, 0);
    tapButton(*UIManager::Instance()->layer<FightPvETrigger>(UITYPE_FIGHT_PVE_TRIGGER)->getFightButton());
    frames(2);

    protocol::World2ClientUpdateBuildInfo capture;
    capture.kind = 1;
    capture.lot = {static_cast<uint16_t>(cityKey), 0, 0, kPlayer};
    const std::string line = "Tao Sen has passed Reed Marsh!";
    // The order matters: capture and line arrive before the answer, hence before any fight page
    // exists that could hold them back.
    send(capture, protocol::World2ClientPromptUpdate{1, 0, line}, answer(protocol::ResultCode::Success));
    // The level push's own road, which needs the whole game's board on show: the pawn's effect, then the box.
    frames(1);
    ASSERT_NE(board->showLevelUpAnimation(), nullptr);
    const std::string captured = SystemMessageBox::GetString(eSystemTip::LandBought, 0);
    ASSERT_FALSE(captured.empty());
    const auto shows = [&](const std::string& text) {
        return std::ranges::count(session->look().texts, text) > 0;
    };
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT); }, 20));
    constexpr int kFightFrames = 160, kShotFrame = 20;
    std::set<std::string> toldOverTheFight;
    // Collects what was told too early instead of failing in each of the 160 frames, so the report
    // names each offender once.
    for (int frame = 0; frame < kFightFrames; ++frame) {
        frames(1);
        if (frame == kShotFrame)
            shoot("board-fight-held");
        if (shows(captured))
            toldOverTheFight.insert("the capture");
        if (shows(line))
            toldOverTheFight.insert("the line");
        if (open(UITYPE_MESSAGE_BOX))
            toldOverTheFight.insert("the level-up box");
    }
    EXPECT_THAT(toldOverTheFight, testing::IsEmpty());
    // The end button takes the tap: nothing lies over it.
    tapButton(*UIManager::Instance()->layer<FightLayer>(UITYPE_FIGHT)->getEndButton());
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT_END); }, 20));
    bool told = false;
    // The tip is on show for a limited time. `told` keeps the sighting for the last evaluation of
    // the condition.
    EXPECT_TRUE(runUntil([&] { return told = told || shows(captured); }, 80))
        << "the capture, on the result page";
    EXPECT_TRUE(open(UITYPE_MESSAGE_BOX)) << "and the level-up box";
    shoot("board-result-told");
    // The tip over the page holds up none of its taps.
    constexpr engine::Point kBoxOk{525, 115};
    // The tip still lies over the page while the box is tapped, so the tap below shows that it
    // lets touches through.
    EXPECT_TRUE(shows(captured));
    engine::Director::shared().touches().tap(kBoxOk);
    frames(2);
    EXPECT_FALSE(open(UITYPE_MESSAGE_BOX));
    // The bar waits for a quiet screen: the box closed, the floating messages gone.
    EXPECT_TRUE(runUntil([&] { return shows(line); }, 400)) << "and the server's line, on the bar";
    // Looked up by the same key as the pushed capture. The owner changes some frames after the
    // result page opens, so it is waited for.
    const outdata& lot = board->getCells()[static_cast<size_t>(board->GetIndexForBuilderInfoMsg(cityKey))];
    EXPECT_TRUE(runUntil([&] { return lot.camp == kPlayer; }, 80)) << "the city is the player's";
}

TEST_F(FightOnBoard, TheBattleListTakesTapsAgainHoweverItsLaunchPageWent) {
    UIManager& ui = *UIManager::Instance();
    // The back key opens the quit box through this handler. It is taken off again at the end,
    // since the keypad is shared and would otherwise keep it for later tests.
    const auto backKey = std::make_shared<KeyBack>();
    engine::Director::shared().keypad().add(backKey);
    const auto tap = [this](engine::Point at) {
        engine::Director::shared().touches().tap(at);
        frames(5);
    };
    // One way of leaving the launch page, with a name for the failure messages.
    struct Route {
        const char* name;
        std::function<void()> leave;
    };
    // Four ways out: closed directly, closed after the quit box lay over it, left by a refused
    // attack and left by a fight. Each has to give the list its touches back.
    const Route routes[] = {
        {"closed", [&] { tap(kLaunchClose); }},
        {"the quit box over it, kept",
         [&] {
             engine::Director::shared().keypad().back();
             frames(40);
             ExitMenu* box = nullptr;
             for (const auto& child : board->scene()->children())
                 box = box ? box : dynamic_cast<ExitMenu*>(child.get());
             // A failed ASSERT inside a lambda leaves just the lambda. The test goes on with the
             // checks after route.leave().
             ASSERT_NE(box, nullptr);
             tapButton(*box->closeButton());
             frames(5);
             ASSERT_FALSE(ExitMenu::isShown());
             tap(kLaunchClose);
         }},
        {"attack refused",
         [&] {
             tap(kLaunchStart);
             send(answer(kRefused));
             frames(5);
         }},
        {"fought",
         [&] {
             tap(kLaunchStart);
             send(answer(protocol::ResultCode::Success));
             ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT); }, 20));
             tapButton(*ui.layer<FightLayer>(UITYPE_FIGHT)->getEndButton());
             ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT_END); }, 20));
             tapButton(*ui.layer<FightEnd>(UITYPE_FIGHT_END)->getOkBtn());
         }},
    };
    for (const Route& route : routes) {
        // Each route begins with a new list, because the previous round ended by closing it.
        ui.createUI(UITYPE_FIGHT_BATTLE, board->scene());
        tap(kFirstPoint);
        ASSERT_TRUE(open(UITYPE_FIGHT_PVE_TRIGGER)) << route.name;
        tap(kListExit); // under the launch page the list takes nothing
        EXPECT_TRUE(open(UITYPE_FIGHT_BATTLE)) << route.name;
        route.leave();
        ASSERT_FALSE(open(UITYPE_FIGHT_PVE_TRIGGER)) << route.name;
        ASSERT_FALSE(open(UITYPE_FIGHT_END)) << route.name;
        // The same point as before, where the tap did nothing under the launch page. This time it
        // has to close the list.
        tap(kListExit);
        EXPECT_FALSE(open(UITYPE_FIGHT_BATTLE)) << route.name << ": the list's exit takes no tap";
    }
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0) << "a fight from the list ends no move";
    engine::Director::shared().keypad().remove(backKey.get());
}

TEST_F(FightOnBoard, AMonsterSquareFightsWithoutAnAttackRequestAndEndsTheMoveOnce) {
    // The server sends the square's fight with the move, unasked.
    send(answer(protocol::ResultCode::Success, 2));
    frames(2);
    EXPECT_FALSE(open(UITYPE_FIGHT)) << "the fight waits for the landing";
    landOn(MapBlockType::MonsterTeam);
    const outdata* square = board->cellAt(board->shape().indexOf({player().tileX, player().tileY}));
    ASSERT_NE(square, nullptr);
    const MonTeamInfo* team = MonTeamManager::Instance()->FindMonTeamInfo(uint16_t(square->dataA));
    ASSERT_NE(team, nullptr);
    // The square names its monsters first.
    const std::string tip = formatText(uiText("enterbattle"), team->name);
    bool tipped = false;
    // The tip may be gone when the fight opens, so it is looked for in each frame of the wait and
    // remembered.
    ASSERT_TRUE(runUntil(
        [&] {
            tipped = tipped || std::ranges::count(texts(*board->scene()), tip) > 0;
            return open(UITYPE_FIGHT);
        },
        400));
    EXPECT_TRUE(tipped);
    UIManager::Instance()->layer<FightLayer>(UITYPE_FIGHT)->touchOverAction();
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT_END); }, 20));
    UIManager::Instance()->layer<FightEnd>(UITYPE_FIGHT_END)->closeing();
    frames(5);
    const std::vector<MsgId> sent = requests();
    // The report came with the move, so the landing uses the stored one and asks for none.
    EXPECT_EQ(countOf(sent, MsgId::AttackBattlePoint), 0);
    EXPECT_EQ(countOf(sent, MsgId::EndCurrentAct), 1);

    // Later, from the battle list: an attack that the server refuses has no landing's move to end.
    UIManager::Instance()->createUI(UITYPE_FIGHT_BATTLE, board->scene());
    // The first tap picks the point on the list, the second starts the attack from the launch page
    // that opens.
    for (engine::Point at : {kFirstPoint, kLaunchStart}) {
        engine::Director::shared().touches().tap(at);
        frames(5);
    }
    EXPECT_EQ(countOf(requests(), MsgId::AttackBattlePoint), 1);
    send(answer(kRefused));
    frames(5);
    // The earlier landing has already had its end. If its mark had stayed behind, this refusal
    // would send a second one.
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0);
}

TEST_F(FightOnBoard, ARivalsChallengeAnnouncesRankingAndRenownOnceAndLeavesNoReportBehind) {
    protocol::World2ClientGetMyPvpInfoResult rivals;
    rivals.rivals.push_back({.ranking = 57, .name = "Cao Ren", .level = 33});
    Player& player = *Player::Instance();
    player.OnGetPvpInfo(rivals);
    // Read before the push, which carries the new total as well as the change.
    const int32_t renown = player.getPlayerBaseInfo().renown;
    // Chooses the first entry of the rivals' list just handed over, the one the challenge page
    // shows.
    GameData::Instance()->pvpIndex = 0;
    UIManager& ui = *UIManager::Instance();
    ui.createUI(UITYPE_FIGHT_PVP_TRIGGER, board->scene());
    ui.layer<FightPvPTrigger>(UITYPE_FIGHT_PVP_TRIGGER)
        ->touchSelectMenuButtonAction(FightPvPTrigger::kChallengeTag);
    frames(2);
    EXPECT_EQ(countOf(requests(), MsgId::AttackBattlePoint), 1);

    // The new standing comes during the fight, with a message of its own that waits for the fight's end.
    send(answer(protocol::ResultCode::Success, 1));
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT); }, 20));
    using protocol::BaseProperty;
    // The second value is the change and the third the new total. The ranking text uses the new
    // standing, 57, and the renown text the change, 12.
    send(protocol::World2ClientPlayerBaseProChange{uint16_t(BaseProperty::Ranking), 0, 57, 0},
         protocol::World2ClientPlayerBaseProChange{uint16_t(BaseProperty::Renown), 12, renown + 12, 0});
    ui.addMsgLayer(MSGBOX_HOVER_TEXT, board->scene(), "pushed during the fight");
    frames(5);
    EXPECT_EQ(ui.getWaitMsgNum(), 0) << "held while the fight plays";
    const std::string ranked = formatText(uiText("playerrankup"), 57);
    const std::string renowned = formatText(uiText("playerRenownUp"), 12);
    // Counts equal texts instead of asking whether there is one, so a repeated announcement shows
    // up as 2.
    const auto shown = [&](const std::string& text) {
        return int(std::ranges::count(floatingOnBoard(), text));
    };
    ui.layer<FightLayer>(UITYPE_FIGHT)->touchOverAction();
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT_END); }, 20));
    frames(2);
    EXPECT_GT(ui.getWaitMsgNum(), 0) << "released after it";
    EXPECT_EQ(shown(ranked), 1);
    EXPECT_EQ(shown(renowned), 1);

    // The replay opens a second result page. The counts have to stay at 1, because the first page
    // has used up the values.
    ui.layer<FightEnd>(UITYPE_FIGHT_END)->touchReplayAction();
    frames(2);
    ui.layer<FightLayer>(UITYPE_FIGHT)->touchOverAction();
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT_END); }, 20));
    ui.layer<FightEnd>(UITYPE_FIGHT_END)->closeing();
    frames(5);
    EXPECT_EQ(shown(ranked), 1);
    EXPECT_EQ(shown(renowned), 1);
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0) << "a challenge ends no move";

    // A stored fight of a point that the tables lack is played, and spent: no landing plays it again.
    constexpr int32_t kUnlistedPoint = 4242;
    GameData::Instance()->battlePointId = kUnlistedPoint;
    // Only the report of the answer is used here, so its result code does not matter.
    send(protocol::World2ClientGetFightReportResult{protocol::ResultCode::Success, answer({}).report});
    ASSERT_TRUE(runUntil([] { return open(UITYPE_FIGHT); }, 20));
    // Closed without passing through the result page. The stored fight has to count as spent all
    // the same.
    ui.removeUI(UITYPE_FIGHT);
    frames(2);
    // Called as a landing would call it. With the report spent there is nothing left to open.
    board->initEnterFight();
    frames(2);
    EXPECT_FALSE(open(UITYPE_FIGHT));
}

TEST_F(FightOnBoard, ADefeatsShortcutsOpenTheirPagesOnTheBoardAndThosePagesTakeTaps) {
    GameData& data = *GameData::Instance();
    protocol::Msg_FightReportInfo defeat = fight_test::fiveAgainstFive();
    // Code 2 is a defeat, and the defeat page is the one with the three shortcuts.
    defeat.Result = 2;
    data.OnGetFightInfo(defeat);
    UIManager& ui = *UIManager::Instance();
    // Opens a new result page for each shortcut. The report stays stored, so one defeat serves all
    // three.
    auto result = [&] {
        ui.createUI(UITYPE_FIGHT_END, board->scene());
        frames(2);
        return ui.layer<FightEnd>(UITYPE_FIGHT_END);
    };
    // Finds the close button by its tag among the page's direct children and taps it on the
    // screen. The tap, unlike a direct call, also proves that no invisible layer left behind
    // swallows the touch.
    auto tapClose = [&](UITYPE kind) {
        const auto* page = ui.getLayer(kind);
        for (const auto& child : page->children())
            if (auto* button = dynamic_cast<engine::Button*>(child.get());
                button && button->tag() == kCloseButtonTag)
                return tapButton(*button);
        ADD_FAILURE() << "no close button on " << int(kind);
    };

    // Hero training: the hall on its training tab, the result page gone, the landing's move ended once.
    data.fightFlags.endMoveOnClose = true;
    ASSERT_NE(result(), nullptr);
    engine::Director::shared().touches().tap({150, 95});
    frames(5);
    EXPECT_FALSE(open(UITYPE_FIGHT_END));
    auto* hall = ui.layer<BingShuUPLayer>(UITYPE_BINGSHU_UP);
    ASSERT_NE(hall, nullptr);
    EXPECT_EQ(hall->pageType(), BingShuUPLayer::PAGE_TRAINING);
    shoot("shortcut-training");
    // A shortcut closes the result page like any other way out, so it has to end the landing's
    // move, and just once.
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 1);
    tapClose(UITYPE_BINGSHU_UP);
    frames(5);
    EXPECT_FALSE(open(UITYPE_BINGSHU_UP)) << "the hall takes taps";

    // The formations: the hall on its first tab; no move to end any more.
    ASSERT_NE(result(), nullptr);
    engine::Director::shared().touches().tap({400, 95});
    frames(5);
    hall = ui.layer<BingShuUPLayer>(UITYPE_BINGSHU_UP);
    ASSERT_NE(hall, nullptr);
    // The same hall as before on another tab, so the shortcut has to pass the tab along with the
    // page.
    EXPECT_EQ(hall->pageType(), BingShuUPLayer::PAGE_FORMATIONS);
    tapClose(UITYPE_BINGSHU_UP);
    frames(5);
    EXPECT_FALSE(open(UITYPE_BINGSHU_UP));

    // Strengthening, through the board's menu bar: its first row chosen.
    ASSERT_NE(result(), nullptr);
    engine::Director::shared().touches().tap({650, 95});
    frames(5);
    auto* strengthening = ui.layer<ItemNewQiangHuaListLayer>(UITYPE_QIANGHUA_LIST);
    ASSERT_NE(strengthening, nullptr);
    EXPECT_EQ(strengthening->selectedRow(), 0);
    shoot("shortcut-strengthening");
    // This page hands out its close button itself, so no search by tag is needed.
    tapButton(*strengthening->getbtn(ItemNewQiangHuaListLayer::BUTTON_CLOSE));
    frames(5);
    EXPECT_FALSE(open(UITYPE_QIANGHUA_LIST)) << "the strengthening page takes taps";
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0);
}

} // namespace
