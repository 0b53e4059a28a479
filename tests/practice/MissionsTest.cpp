// Missions whose goals count deeds or held amounts: the campaign's first prize opens them, the deeds
// move them on, and each is finished once its goal is met, with a push the quest page shows.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "practice/Board.h"

#include <fmt/format.h>

#include <functional>
#include <set>

using namespace protocol;

namespace {

// The value a mission's change takes when its goal is met; a mission that has just opened is
// pushed with 1.
constexpr int16_t kFinished = 3;
constexpr int32_t kFirstMission = 1;
constexpr int32_t kFirstHero = 7;
constexpr uint8_t kByHeroPoints = 0;
constexpr int16_t kWeakestRival = 300;
constexpr uint16_t kSingleFile = 1; // technologies: two formations and the city works
constexpr uint16_t kGooseLine = 2;
constexpr uint16_t kCityWorks = 7;
// The missions of the goals that count deeds or held amounts.
constexpr int32_t kTrainings = 15;
constexpr int32_t kRenown = 16;
constexpr int32_t kGold = 17;
constexpr int32_t kFormations = 18;
constexpr int32_t kDrills = 19;
constexpr uint8_t kVeteranLevel = 40;
constexpr uint16_t kVeteranSoldiers = 3000;

// Plays one player, "mei", and gathers the mission pushes that arrive with the replies. A test
// calls begin first, since it opens the link the other helpers use, then takeFirstPrize, which
// opens the missions under test. Requests sent through ask put their pushes in one list, and
// changesOf reads and empties it.
class Missions : public PracticeFixture {
public:
    /// A server of the test's own address, with a player past the tutorial.
    void begin(const std::string& address) {
        start(address);
        game = enterGame("mei", "plum", &accountId);
        command("set mei stage 8");
        command("set mei level 10");
        // Drops what the commands above pushed, so that a test's first look is not mixed with the
        // setup.
        game->drain();
    }

    // An ASSERT in a helper leaves just the helper: after a failed command the calling test is
    // marked as failed but runs on.
    void command(const std::string& line) { ASSERT_EQ(server->controls().command(line), "ok") << line; }
    void setInfo(practice::UserInfo key, uint32_t value) {
        command(fmt::format("set mei info {} {}", static_cast<uint32_t>(key), value));
    }

    /// Finishes the campaign's first mission as its boss fight would and takes its prize.
    void takeFirstPrize() {
        // The mission is changed on the server directly, without a fight. Mission 1 must still be
        // in the player's list, because the pointer to it is used at once.
        server->changePlayer(accountId, [](practice::PlayerState& player, practice::Link*) {
            player.mission(kFirstMission)->change = kFinished;
        });
        EXPECT_EQ(ask<World2ClientMissionPrize>(Client2WorldGetMissionPrize{kFirstMission}).result,
                  static_cast<int32_t>(ResultCode::Success));
    }

    void standOn(practice::Square kind) {
        const practice::Board* board = server->board(2);
        ASSERT_NE(board, nullptr);
        // Takes the first matching tile in tile order. The FAIL below the loop is reached when the
        // map has no such square.
        for (int tile = 0; tile < board->tileCount(); ++tile)
            if (board->square(tile).kind == kind)
                return command(fmt::format("set mei tile {}", tile));
        FAIL() << "map 2 has no square of kind " << static_cast<int>(kind);
    }

    /// Sends a request and gives its reply, keeping the mission pushes that came before it.
    template <class Reply, class Request>
    Reply ask(const Request& request) {
        const Received received = game->exchange<Reply>(request);
        keep(received);
        // A missing reply becomes a default-built one, so an empty optional is not dereferenced.
        return received.first<Reply>().value_or(Reply{});
    }

    /// The changes pushed for that mission since the last look.
    std::vector<int16_t> changesOf(int32_t missionId) {
        // Draining first also catches pushes that came after the last reply.
        keep(game->drain());
        std::vector<int16_t> changes;
        for (const auto& push : pushes)
            if (push.missionId == missionId)
                changes.push_back(push.change);
        // Empties the pushes of every mission, not just the one asked about. Two calls in a row
        // for different missions would leave the second with nothing from before the first.
        pushes.clear();
        return changes;
    }

    void train() {
        EXPECT_EQ(
            ask<World2ClientExpCacheHeroResult>(Client2WorldExpCacheHero{kByHeroPoints, kFirstHero}).result,
            ResultCode::Success);
    }
    void learn(uint16_t technology) {
        EXPECT_EQ(ask<World2ClientLearnTechnologyResult>(Client2WorldLearnTechnology{technology}).result,
                  ResultCode::Success);
    }
    void drill() { EXPECT_EQ(ask<World2ClientDratResult>(Client2WorldDrat{0}).result, ResultCode::Success); }
    void levy() {
        EXPECT_EQ(ask<World2ClientCollectResult>(Client2WorldCollect{0}).result, ResultCode::Success);
    }

    uint32_t accountId = 0;
    std::unique_ptr<PracticeClient> game;

private:
    void keep(const Received& received) {
        const auto found = received.all<World2ClientPublishMission>();
        pushes.insert(pushes.end(), found.begin(), found.end());
    }

    // Kept in order of arrival, which the test for {1, kFinished} depends on.
    std::vector<World2ClientPublishMission> pushes;
};

// True if the finish is anywhere among the changes, not just at the end.
bool finished(const std::vector<int16_t>& changes) {
    return std::ranges::find(changes, kFinished) != changes.end();
}

// One row of the table below. Both steps take the fixture as a parameter, so the lambdas need no
// captures.
struct DeedCase {
    int32_t missionId;
    const char* goal;
    /// Everything short of the deed that meets the goal: none of it finishes the mission.
    std::function<void(Missions&)> almost;
    /// The deed that meets it.
    std::function<void(Missions&)> meet;
};

} // namespace

TEST_F(Missions, EachCountedOrHeldGoalIsFinishedOnceItIsMetAndNotBefore) {
    begin(ownAddress());
    takeFirstPrize();
    command("set mei heropoints 100000");
    command("set mei gold 100000");
    // The cases run in this order on one player, and what one leaves behind, such as a learned
    // technology, is there for the next. The gold case comes last, as it cuts the gold to 19990.
    const DeedCase cases[] = {
        {kTrainings, "train heroes 3 times",
         [](Missions& test) {
             test.train();
             test.train();
         },
         [](Missions& test) { test.train(); }},
        {kFormations, "learn 2 formations: levelling one again is no second one",
         [](Missions& test) {
             test.learn(kSingleFile);
             test.learn(kSingleFile);
         },
         [](Missions& test) { test.learn(kGooseLine); }},
        {kDrills, "drill 3 times",
         [](Missions& test) {
             // A drill needs the right square and trainings left; 5 are enough for the three
             // drills of this case.
             test.standOn(practice::Square::DrillGround);
             test.setInfo(practice::UserInfo::TrainingsLeft, 5);
             test.drill();
             test.drill();
         },
         [](Missions& test) { test.drill(); }},
        {kGold, "hold 20000 gold: a levy brings the last of it",
         [](Missions& test) {
             // Learned before the gold is set, so that its price cannot shift the starting point:
             // 19990 is 10 short of the 20000 to be held.
             test.learn(kCityWorks); // whose levy brings gold
             test.command("set mei gold 19990");
             test.setInfo(practice::UserInfo::LeviesLeft, 3);
         },
         [](Missions& test) { test.levy(); }},
    };
    for (const DeedCase& deed : cases) {
        SCOPED_TRACE(deed.goal);
        // Called for its side effect: it throws away pushes left by the case before. The look
        // after almost does the same for meet, so each check sees just its own step.
        changesOf(deed.missionId);
        deed.almost(*this);
        EXPECT_FALSE(finished(changesOf(deed.missionId)));
        deed.meet(*this);
        EXPECT_TRUE(finished(changesOf(deed.missionId)));
    }
}

TEST_F(Missions, RenownFromRankedWinsFinishesTheRenownMission) {
    begin(ownAddress());
    takeFirstPrize();
    command("set mei troops 5000");
    command("set mei renown 90");
    // Ten fights are allowed, as many as the loop below can try.
    setInfo(practice::UserInfo::PvpLeft, 10);
    setInfo(practice::UserInfo::MovePoints, 100);
    Client2WorldSaveQueueInfo formation{1, {1, 1, {kFirstHero, 0, 0, 0, 0}}};
    ask<World2ClientSaveQueueInfoResult>(formation);
    bool done = false;
    // Tries ranks 300 down to 291 and stops at the first finish, so a lost fight costs a try and
    // not the test.
    for (int16_t rank = kWeakestRival; rank > kWeakestRival - 10 && !done; --rank) {
        // Repeated before each fight, because the one before may have cost soldiers and health.
        server->changePlayer(accountId, [](practice::PlayerState& player, practice::Link*) {
            Msg_PlayerHeroInfo& hero = *player.hero(kFirstHero); // a veteran, rested for every fight
            hero.level = kVeteranLevel;
            hero.soldiers = kVeteranSoldiers;
            hero.health = Msg_PlayerHeroInfo::kFullHealth;
        });
        ask<World2ClientAttackBattlePointResult>(Client2WorldAttackBattlePoint{1, rank});
        done = finished(changesOf(kRenown));
    }
    EXPECT_TRUE(done) << "one ranked win brings renown from 90 to 110, past 100";
}

TEST_F(Missions, AGoalAlreadyMetWhenItsMissionOpensIsFinishedAtOnce) {
    begin(ownAddress());
    // Set before the prize is taken: 19500 + 1000 = 20500, already past the 20000 wanted when the
    // mission opens.
    command("set mei gold 19500"); // the first prize brings 1000 more
    takeFirstPrize();
    // The whole list is compared: the opening comes first, then the finish, and neither is pushed
    // twice.
    EXPECT_EQ(changesOf(kGold), (std::vector<int16_t>{1, kFinished}));
}

TEST_F(Missions, AStoredPlayerGetsTheMissionsAddedSinceItsFirstPrize) {
    begin(ownAddress());
    // Builds the state of an older save by hand: the first mission is listed as done, but its
    // prize was not taken through the server, so the missions it opens are absent.
    server->changePlayer(accountId, [](practice::PlayerState& player, practice::Link*) {
        std::erase_if(player.missions,
                      [](const auto& mission) { return mission.missionId == kFirstMission; });
        player.missionsDone.push_back(kFirstMission);
    });
    // The old link is closed before the same player enters again.
    game.reset();
    game = enterGame("mei", "plum");
    std::set<int32_t> published;
    const auto passed = game->exchange<World2ClientGetPassedMapInfoResult>(Client2WorldGetPassedMapInfo{});
    for (const auto& push : passed.all<World2ClientPublishMission>())
        published.insert(push.missionId);
    // The player's next entry must make up for the missing missions, and they come with the passed
    // maps.
    for (const int32_t mission : {kTrainings, kRenown, kGold, kFormations, kDrills})
        EXPECT_TRUE(published.contains(mission)) << mission;
}
