// Fights: the attack always gets its reply; the report's result and stars are what the client's own
// resolution of that report gives; a boss passes its own map and no other; a ranked fight tells the
// challenges left before the new place; a monster square fights in the landing.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "practice/Board.h"

#include "Fight/Rules/FightManager.h"

#include <fmt/format.h>

#include <map>

using namespace protocol;

namespace {

/// Who is standing when the client's resolution of the report ends, and the order of its skill hits.
struct Replayed {
    // True only when side A has someone standing and side B has nobody. If both sides or neither
    // still stand, the attacker has not won.
    bool attackerWon = false;
    FightDeadNum lost;
    std::vector<std::pair<uint8_t, uint8_t>> skillHits; // tick and position, in play order
};

// Plays a report through to its end without looking at the result written in it, so that
// `expectPlayable` can compare the two. Starting health is stored by position, each hit overwrites
// it, and whoever is above zero at the end decides the winner.
Replayed replay(Msg_FightReportInfo report) {
    std::map<int, int> hp;
    for (const auto& fighter : report.ATeam)
        hp[fighter.Pos] = fighter.Hp;
    // Both teams number their slots alike, so side B is shifted by `kSideBPosition` to share one
    // map with side A. Hit events use the same shifted positions.
    for (const auto& fighter : report.BTeam)
        hp[fighter.Pos + FightGrid::kSideBPosition] = fighter.Hp;
    const FightResolution resolution = resolveFight(report);
    Replayed replayed;
    replayed.lost = resolution.lost;
    for (const auto& event : resolution.events) {
        // A hit's value is the health left after it, not the damage done, so it replaces the old
        // number instead of being subtracted.
        if (event.type == My_FightType::NormalHit || event.type == My_FightType::SkillHit)
            hp[event.position] = event.value;
        if (event.type == My_FightType::SkillHit)
            replayed.skillHits.emplace_back(event.tick, event.position);
    }
    bool aStands = false, bStands = false;
    // The conditional picks which of the two flags the `|=` changes. A position below
    // `kSideBPosition` with 12 health left sets `aStands`; a fighter at zero leaves its flag as it
    // was.
    for (const auto& [position, left] : hp)
        (position >= FightGrid::kSideBPosition ? bStands : aStands) |= left > 0;
    replayed.attackerWon = aStands && !bStands;
    return replayed;
}

// Results 1 to 4 are defeats. Everything else, 0 and 5 included, counts as a win for the attacker.
bool defeat(int16_t result) {
    return result >= 1 && result <= 4;
}

// The checks that every fight's report must pass, whatever kind of fight it was and whoever won.
// The ASSERT near the end leaves only this function, so the calling test goes on after it fails.
void expectPlayable(const Msg_FightReportInfo& report) {
    for (const auto* team : {&report.ATeam, &report.BTeam}) {
        EXPECT_GE(team->size(), 1u);
        EXPECT_LE(team->size(), 5u);
        // Starts at 1 because each fighter is compared with the one before it; a team of one has
        // nothing to compare. The strict comparison also rules out two fighters in the same slot.
        for (std::size_t i = 1; i < team->size(); ++i)
            EXPECT_LT((*team)[i - 1].Pos, (*team)[i].Pos) << "fighters stand in ascending slots";
    }
    const Replayed replayed = replay(report);
    EXPECT_EQ(!defeat(report.Result), replayed.attackerWon) << "the result is the resolution's";
    // Stars are checked for a win only; a lost report may carry any number.
    if (!defeat(report.Result)) {
        EXPECT_GE(report.Stars, 1);
        EXPECT_LE(report.Stars, 3);
    }
    // Each random event falls on a skill hit's own tick and target, in the order the fight plays them.
    std::size_t at = 0;
    for (const auto& event : report.FightInfo) {
        // The search starts at the last match, so hits without an event are skipped but going back
        // is impossible. With hits (2,7), (2,8), (5,7), the events (2,7) and (5,7) match at 0 and
        // 2; an event (2,8) after them would find nothing.
        const auto hit = std::find(replayed.skillHits.begin() + static_cast<std::ptrdiff_t>(at),
                                   replayed.skillHits.end(), std::pair{event.Round, event.Heropos});
        ASSERT_NE(hit, replayed.skillHits.end()) << "an event on no skill hit, or out of order";
        // Stays on the matched hit rather than moving past it, so several events may fall on the
        // same hit.
        at = static_cast<std::size_t>(hit - replayed.skillHits.begin());
    }
}

} // namespace

class Fights : public PracticeFixture {
protected:
    // Brings a new player to the point where fights on map 3 can begin: stage and map are set by
    // command, the current act is ended and a formation is saved. The link it returns is ready for
    // attacks.
    std::unique_ptr<PracticeClient> onMap3(const std::string& who) {
        auto game = enterGame(who, "sword");
        // Failures in this helper are EXPECTs because an ASSERT cannot be used in a function that
        // returns a value. The link is therefore returned even when a step has failed.
        EXPECT_EQ(server->controls().command(fmt::format("set {} stage 8", who)), "ok");
        EXPECT_EQ(server->controls().command(fmt::format("set {} map 3", who)), "ok");
        // Throws away what the two commands sent to the client, so that it does not turn up among
        // the replies read later.
        game->drain();
        game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
        game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{});
        // The formation the tutorial saves: hero 7 alone in the first one.
        Client2WorldSaveQueueInfo formation{1, {1, 1, {7, 0, 0, 0, 0}}};
        EXPECT_EQ(game->exchange<World2ClientSaveQueueInfoResult>(formation)
                      .first<World2ClientSaveQueueInfoResult>()
                      ->result,
                  ResultCode::Success);
        return game;
    }
};

TEST_F(Fights, AnAttackIsAlwaysAnsweredAndItsResultIsTheClientsOwnResolution) {
    start(ownAddress());
    auto game = onMap3("tao");
    // Type 0 attacks a battle point, and the second number is that point's id.
    const auto refused = game->ask<World2ClientAttackBattlePointResult>(Client2WorldAttackBattlePoint{0, 41});
    EXPECT_EQ(static_cast<int>(refused.result), 2017) << "a point of a map still locked";
    // Map 2 was left by the tutorial, never passed: its battle lies behind the player and stays open,
    // since the battle list opens on it.
    ASSERT_EQ(server->controls().command("set tao troops 1000"), "ok");
    game->drain();
    // Only the locked refusal is ruled out. The attack itself may be won, lost or refused for
    // another reason without failing this check.
    EXPECT_NE(static_cast<int>(
                  game->exchange<World2ClientAttackBattlePointResult>(Client2WorldAttackBattlePoint{0, 1001})
                      .first<World2ClientAttackBattlePointResult>()
                      ->result),
              2017)
        << "a point of a map behind the player";
    // A point that does not exist gets its own code, 2010, and not the 2017 of a locked one.
    EXPECT_EQ(static_cast<int>(
                  game->exchange<World2ClientAttackBattlePointResult>(Client2WorldAttackBattlePoint{0, 9999})
                      .first<World2ClientAttackBattlePointResult>()
                      ->result),
              2010);
    // Point 31 is not fought yet: no report is kept, and the refusal says so, not that none are left.
    EXPECT_EQ(
        static_cast<int>(
            game->ask<World2ClientGetFightReportResult>(Client2WorldGetFightReportByBattle{31, 1}).result),
        2025);
    EXPECT_EQ(
        static_cast<int>(game->ask<World2ClientGetFightReportResult>(Client2WorldGetFightReport{}).result),
        2025);

    // The same point again and again: wins and losses alike follow the resolution.
    bool wonBefore = false;
    for (int attack = 0; attack < 4; ++attack) {
        // Troops are set again before every attack, so no round depends on what the fight before
        // it left.
        ASSERT_EQ(server->controls().command("set tao troops 1000"), "ok");
        game->drain();
        const Received fought =
            game->exchange<World2ClientAttackBattlePointResult>(Client2WorldAttackBattlePoint{0, 31});
        const auto reply = *fought.first<World2ClientAttackBattlePointResult>();
        // A refusal is accepted only with code 2018, and then the round ends early because there
        // is no report to check.
        if (reply.result != ResultCode::Success) {
            EXPECT_EQ(static_cast<int>(reply.result), 2018) << "the hero is worn out";
            continue;
        }
        EXPECT_EQ(reply.report.Type, 0);
        expectPlayable(reply.report);
        // A lost attack leaves `wonBefore` false, so the point update is expected with the first
        // win, whichever round that is. Later wins are not checked for it.
        if (!defeat(reply.report.Result) && !wonBefore) {
            EXPECT_TRUE(fought.has<World2ClientUpdateBattlePointInfoResult>()) << "the first win is recorded";
            wonBefore = true;
        }
        // The kept report plays back the same fight.
        const auto kept =
            game->ask<World2ClientGetFightReportResult>(Client2WorldGetFightReportByBattle{31, 1});
        // The kept report is fetched twice, by its battle point and by its GUID, and both must
        // equal the whole report sent with the attack, not just its result.
        EXPECT_EQ(kept.report, reply.report);
        EXPECT_EQ(
            game->ask<World2ClientGetFightReportResult>(Client2WorldGetFightReport{reply.report.GUID}).report,
            reply.report);
    }
}

TEST_F(Fights, TheBossPassesTheMapFinishesItsMissionAndMovesThePlayerOn) {
    start(ownAddress());
    auto game = onMap3("uma");
    // The whole exchange is kept and not just the reply, because the test goes on to check which
    // messages came with it and in what order.
    const Received fought =
        game->exchange<World2ClientAttackBattlePointResult>(Client2WorldAttackBattlePoint{0, 35});
    const auto reply = *fought.first<World2ClientAttackBattlePointResult>();
    ASSERT_EQ(reply.result, ResultCode::Success);
    expectPlayable(reply.report);
    ASSERT_FALSE(defeat(reply.report.Result)) << "the marsh's boss is a single rat";
    const auto ids = fought.ids();
    const auto point = fought.indexOf(MsgId::UpdateBattlePointInfoResult);
    const auto passed = fought.indexOf(MsgId::UpdatePassedMapInfo);
    // An index at the end would mean that the message never came, so this must hold before the
    // order below means anything.
    ASSERT_LT(passed, ids.size());
    EXPECT_LT(point, passed);
    EXPECT_EQ(fought.first<World2ClientUpdatePassedMapInfo>()->map.mapId, 3);
    bool finished = false;
    // One win may publish several missions, so all of them are searched for mission 1 with change
    // 3, the value for finished.
    for (const auto& mission : fought.all<World2ClientPublishMission>())
        finished = finished || (mission.missionId == 1 && mission.change == 3);
    EXPECT_TRUE(finished) << "the first mission, pass map 3, is done";
    EXPECT_EQ(ids.back(), MsgId::AttackBattlePointResult) << "the reply comes last";
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).mapId, 4)
        << "the client asks only for the map";

    // On the next map, the marsh's boss beaten again from the battle list passes nothing: only the
    // boss of the player's own map moves it on.
    ASSERT_EQ(server->controls().command("set uma troops 1000"), "ok");
    game->drain();
    const Received again =
        game->exchange<World2ClientAttackBattlePointResult>(Client2WorldAttackBattlePoint{0, 35});
    const auto second = *again.first<World2ClientAttackBattlePointResult>();
    ASSERT_EQ(second.result, ResultCode::Success);
    // The second fight has to be won as well; after a defeat, the missing map message would prove
    // nothing.
    ASSERT_FALSE(defeat(second.report.Result));
    EXPECT_FALSE(again.has<World2ClientUpdatePassedMapInfo>());
    game->drain();
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).mapId, 4);
    const auto maps = game->exchange<World2ClientGetPassedMapInfoResult>(Client2WorldGetPassedMapInfo{})
                          .first<World2ClientGetPassedMapInfoResult>()
                          ->maps;
    // Still a single row after two wins over the same boss, so the repeat added no second entry
    // for map 3.
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(maps.front().mapId, 3);
}

TEST_F(Fights, ARankedFightTellsTheChallengesLeftBeforeThePlace) {
    start(ownAddress());
    auto game = onMap3("vin");
    const auto rivals = game->ask<World2ClientGetMyPvpInfoResult>(Client2WorldGetMyPvpInfo{});
    ASSERT_EQ(rivals.rivals.size(), 5u);
    EXPECT_EQ(rivals.rivals[0].ranking, 300);
    const auto page = game->ask<World2ClientGetRankingInfoResult>(Client2WorldGetRankingInfo{1});
    ASSERT_EQ(page.rows.size(), 15u) << "computer rivals fill the ranking";
    EXPECT_EQ(page.rows[0].ranking, 1);

    // Type 1 attacks a place in the ranking, so 300 is the first rival's place and not a battle
    // point.
    const Received fought =
        game->exchange<World2ClientAttackBattlePointResult>(Client2WorldAttackBattlePoint{1, 300});
    const auto reply = *fought.first<World2ClientAttackBattlePointResult>();
    ASSERT_EQ(reply.result, ResultCode::Success);
    EXPECT_EQ(reply.report.Type, 1);
    expectPlayable(reply.report);
    const auto left = fought.indexOf(MsgId::UpdateUserInfo);
    // The message is required after a win and a defeat alike, so it is checked before the result
    // is looked at.
    ASSERT_LT(left, fought.bodies.size());
    if (!defeat(reply.report.Result)) {
        // The search starts at `left`, so a property change sent earlier in the exchange is not
        // taken for the new place.
        const auto placed = fought.indexOf(MsgId::PlayerBaseProChange, left);
        bool ranked = false;
        // Property changes carry other values too, so only one that names Ranking with value 300,
        // the beaten rival's place, counts.
        for (const auto& change : fought.all<World2ClientPlayerBaseProChange>())
            ranked = ranked ||
                     (change.property == static_cast<uint16_t>(BaseProperty::Ranking) && change.value == 300);
        EXPECT_TRUE(ranked);
        EXPECT_LT(left, placed);
        EXPECT_EQ(game->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.ranking, 300);
    }
}

TEST_F(Fights, AMonsterSquareFightsInTheLandingBeforeTheMove) {
    start(ownAddress());
    auto game = onMap3("wen");
    const practice::Board* board = server->board(3);
    ASSERT_NE(board, nullptr);
    const auto monster = board->tilesOf(practice::Square::Monster);
    ASSERT_FALSE(monster.empty());
    // A square and facing from which one step leads onto the monsters.
    std::optional<std::pair<int, int>> from;
    // Tries every tile with all four facings; the `!from` in both conditions ends the two loops at
    // the first match. Searching keeps the test free of fixed tile numbers.
    for (int tile = 0; tile < board->tileCount() && !from; ++tile)
        for (int facing = 0; facing < 4 && !from; ++facing) {
            if (!board->road(tile))
                continue;
            rules::WalkBoard walk{board->width(),
                                  board->height(),
                                  [board](rules::TilePoint at) { return board->road(board->tileOf(at)); },
                                  {}};
            // `walkEnd` decides where a single step leads, so the test does not have to work out
            // neighbours or turns itself.
            const auto end =
                rules::walkEnd(walk, board->pointOf(tile), static_cast<rules::Facing>(facing), 1);
            if (board->tileOf(end.tile) == monster[0] && tile != monster[0])
                from = std::pair{tile, facing};
        }
    ASSERT_TRUE(from);
    ASSERT_EQ(server->controls().command(fmt::format("set wen tile {} {}", from->first, from->second)), "ok");
    // Forces the next roll to 1, the same single step the search used. Any other roll would carry
    // the player past the monsters.
    server->controls().fixNextRoll(1);
    const Received move = game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{});
    EXPECT_EQ(move.first<World2ClientPlayerMoveResult>()->endSquare, monster[0]);
    const auto fight = move.first<World2ClientAttackBattlePointResult>();
    // Both outcomes are valid: either a fight is played, or none can be and gold is lost instead.
    // In the second case one of the four listed reasons must be given.
    if (fight) {
        EXPECT_EQ(fight->report.Type, 2) << "played when the landing ends";
        expectPlayable(fight->report);
        EXPECT_LT(move.indexOf(MsgId::AttackBattlePointResult), move.indexOf(MsgId::PlayerMoveResult));
    } else {
        bool refused = false;
        for (const auto& change : move.all<World2ClientPlayerBaseProChange>())
            refused = refused || (change.reason == 2025 || change.reason == 2027 || change.reason == 2028 ||
                                  change.reason == 2034);
        EXPECT_TRUE(refused) << "no fight, then a loss of gold that says why";
    }
}
