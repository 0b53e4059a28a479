// A round: the roll walks the player by the board's walk rule, and the end-of-action report closes it.

#include "practice/PracticeFixture.h"
#include "support/OwnAddress.h"

#include "practice/Board.h"
#include "practice/Refusal.h"
#include "practice/States.h"

#include <fmt/format.h>
#include <set>

using namespace protocol;

// Plays rounds on a server of the test's own, which runs only when a client polls it while waiting
// for bytes. The sequence under test is a roll, the pushes of its walk, the end-of-action report,
// its answer, and then one end-of-move push per pawn. The tests pin this order by taking messages
// one at a time, so a push left unread is taken for the next reply. The server's clock stands
// still unless a test moves clockMs.
class Round : public PracticeFixture {};

// The expected end of the walk is worked out here with the walk rule and compared with the
// server's. Square and facing carry over from roll to roll, so a facing the server failed to keep
// would show up in a later walk.
TEST_F(Round, TheRollWalksByTheWalkRuleAndTheReportClosesTheRound) {
    start(ownAddress());
    auto game = enterGame("gus", "lotus");
    const practice::Board* board = server->board(2);
    ASSERT_NE(board, nullptr);
    // Only the start comes from the board. After that the test keeps the position itself, 11 steps
    // in all over the three rolls.
    int tile = board->startTile();
    auto facing = board->startFacing();

    for (int face : {4, 6, 1}) {
        server->controls().fixNextRoll(face);
        // The walk may send pushes ahead of its reply. exchange gathers them all and first picks
        // the reply out, where ask would take the first push for the reply and fail.
        const auto move = *game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                               .first<World2ClientPlayerMoveResult>();
        ASSERT_EQ(move.result, ResultCode::Success);
        // walkEnd works in points while the messages carry square numbers, so the road test and
        // the result are both converted with tileOf, and the start with pointOf.
        const auto end =
            rules::walkEnd({board->width(),
                            board->height(),
                            [board](rules::TilePoint at) { return board->road(board->tileOf(at)); },
                            {}},
                           board->pointOf(tile), facing, face);
        EXPECT_EQ(move.camp, 1);
        EXPECT_EQ(move.dice, face);
        EXPECT_EQ(move.steps, face);
        EXPECT_EQ(move.endSquare, board->tileOf(end.tile));
        EXPECT_EQ(move.facing, static_cast<uint8_t>(end.facing));
        // This square is where the next walk starts, so the next expected end depends on it.
        tile = move.endSquare;
        facing = end.facing;

        // A second roll before the report is refused; the report closes the round for camp 1.
        EXPECT_EQ(static_cast<int>(game->ask<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{}).result),
                  2009);
        // The report brings two messages in a fixed order: its answer, then the end of move.
        game->send(Client2WorldEndCurrentAct{});
        EXPECT_EQ(game->expect<World2ClientEndCurrentActResult>().result, ResultCode::Success);
        EXPECT_EQ(game->expect<World2ClientObjectMoveEnd>().camp, 1)
            << "the tutorial's map has no other pawn";
    }
    // The walk is kept: the map names the square the player reached.
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).square, tile);
}

// A map request makes the next report count as the board's entry, which starts no round. An open
// roll must win over that, or its round would stay open and later rolls would be refused.
TEST_F(Round, AReportThatComesWhileARollIsOpenClosesItEvenAsTheBoardsEntry) {
    start(ownAddress());
    auto game = enterGame("ida", "reed");
    // The second pass asks for the map again in a game already under way, so the entry is pending
    // once more when its early roll comes.
    for (int entry = 0; entry < 2; ++entry) {
        game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
        // A roll before the board's entry is reported (a tap while the map came in, or an entry report
        // that was lost): the next report closes its round, and the roll after that is free.
        const auto early = *game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                                .first<World2ClientPlayerMoveResult>();
        EXPECT_EQ(early.result, ResultCode::Success);
        // This is the first report since the map request, so it could be taken for the entry. The
        // end of move after its answer shows that it closed the roll's round instead.
        game->send(Client2WorldEndCurrentAct{});
        EXPECT_EQ(game->expect<World2ClientEndCurrentActResult>().result, ResultCode::Success);
        EXPECT_EQ(game->expect<World2ClientObjectMoveEnd>().camp, 1) << "the roll's round runs";

        // Had the early round stayed open, this roll would be refused as a second roll before the
        // report.
        const auto next = *game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                               .first<World2ClientPlayerMoveResult>();
        EXPECT_EQ(next.result, ResultCode::Success) << "the next roll is not refused";
        // This closes the second round, so that the next pass, or the check after the loop, starts
        // with no roll open.
        game->send(Client2WorldEndCurrentAct{});
        game->expect<World2ClientEndCurrentActResult>();
        EXPECT_EQ(game->expect<World2ClientObjectMoveEnd>().camp, 1);
    }
    // With no roll in between, the entry's report still starts no round.
    game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    // ask takes the answer off the link, so an end of move would be left in the buffer for quiet
    // to find.
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{});
    EXPECT_TRUE(game->quiet());
}

// A tutorial step changes the player's stage and with it the maps that are open. The change of map
// is checked twice, in its own reply and in the map info asked for afterwards.
TEST_F(Round, ATutorialChapterRaisesTheStageAndTheFirstOneMovesThePlayerOn) {
    start(ownAddress());
    auto game = enterGame("hana", "crane");
    // This request has no reply of its own. What comes back is a user-info push, hence send and
    // expect instead of ask.
    game->send(Client2WorldGetNewPlayHelpNumPush{});
    const auto stage = game->expect<World2ClientUpdateUserInfo>();
    EXPECT_EQ(stage.key, 24u);
    EXPECT_EQ(stage.value, 1u);
    // Map 3 needs map 2 passed, but the tutorial goes there now.
    const auto changed = game->ask<World2ClientChangeMapResult>(Client2WorldChangeMap{3});
    EXPECT_EQ(changed.result, ResultCode::Success);
    EXPECT_EQ(changed.mapId, 3);
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).mapId, 3);
    // The tutorial's exception does not reach further: map 4 is still refused.
    EXPECT_EQ(static_cast<int>(game->ask<World2ClientChangeMapResult>(Client2WorldChangeMap{4}).result),
              2017);
}

// The rounds left go down with the roll, not with the report. The report that closes the last
// round is what sends the player back, without a request to change maps.
TEST_F(Round, ASpecialMapSendsThePlayerBackWhenItsRoundsAreUsedUp) {
    start(ownAddress());
    auto game = enterGame("ning", "mist");
    ASSERT_EQ(server->controls().command("set ning stage 8"), "ok");
    // The control command pushes the new value to the client. It must be taken here, or the next
    // ask would read it as its reply.
    game->expect<World2ClientUpdateUserInfo>();
    ASSERT_EQ(game->ask<World2ClientChangeMapResult>(Client2WorldChangeMap{1001}).result,
              ResultCode::Success);
    const auto map = game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    ASSERT_EQ(map.mapId, 1001);
    // With no rounds left the loop below would not run at all, and the test would check nothing.
    ASSERT_GT(map.roundsLeft, 0);
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{}); // the board's entry
    // The loop counts down to zero inclusive: a map with 3 rounds left gives three rolls, which
    // must answer 2, 1 and 0.
    for (int32_t left = map.roundsLeft - 1; left >= 0; --left) {
        const auto move = *game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                               .first<World2ClientPlayerMoveResult>();
        EXPECT_EQ(move.roundsLeft, left);
        game->send(Client2WorldEndCurrentAct{});
        game->expect<World2ClientEndCurrentActResult>();
        // The report after the last roll gets its answer but no end of move, so waiting for one
        // here would run out the patience and fail.
        if (left > 0) {
            EXPECT_EQ(game->expect<World2ClientObjectMoveEnd>().camp, 1);
        }
    }
    EXPECT_TRUE(game->quiet()) << "no batches once the rounds are used up";
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).mapId, 2);
}

// A purchase is made while the roll's round is still open, from the square the walk ended on. Its
// two pushes, the payment and the lot, come before its reply.
TEST_F(Round, TheLandingBuysTheLotOnceAndPaysForIt) {
    start(ownAddress());
    auto game = enterGame("ora", "fern");
    game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{}); // the board's entry
    // The gold is read before the walk, so the payment's new value can be checked against a figure
    // that does not come from the push itself.
    const auto gold = game->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.gold;
    EXPECT_EQ(static_cast<int>(game->ask<World2ClientBuyLandResult>(Client2WorldBuyLand{}).result), 2010)
        << "the start square is no lot";

    // The landing square must be a lot that can be bought, so the roll is fixed and not left to
    // the seed.
    server->controls().fixNextRoll(1); // onto the lot beside the start
    const auto move = *game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                           .first<World2ClientPlayerMoveResult>();
    // Not ask: the reply comes third, and the pushes ahead of it are checked one by one.
    game->send(Client2WorldBuyLand{});
    const auto paid = game->expect<World2ClientPlayerBaseProChange>();
    EXPECT_EQ(paid.property, static_cast<uint16_t>(BaseProperty::Gold));
    EXPECT_LT(paid.change, 0);
    // The change is signed and the value is the balance after it: 1000 gold and a change of -200
    // would give 800. Equality also shows that nothing else touched the gold since it was read.
    EXPECT_EQ(paid.value, gold + paid.change);
    const auto bought = game->expect<World2ClientUpdateBuildInfo>();
    EXPECT_EQ(bought.kind, 1);
    EXPECT_EQ(bought.lot.owner, 1);
    // A lot goes by its land key, which the board derives from the square; it is not compared with
    // the square number itself.
    EXPECT_EQ(bought.lot.landNumber, server->board(2)->landKey(move.endSquare));
    EXPECT_EQ(game->expect<World2ClientBuyLandResult>().result, ResultCode::Success);

    // Sent twice, it is answered again without a second payment; the map lists the lot.
    EXPECT_EQ(game->ask<World2ClientBuyLandResult>(Client2WorldBuyLand{}).result, ResultCode::Success);
    // The balance is still the one the first payment left. A second payment push would already
    // have failed the ask above, which takes the very next message as its reply.
    EXPECT_EQ(game->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.gold, paid.value);
    const auto map = game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    // The size is asserted because the next line reads the first entry.
    ASSERT_EQ(map.lots.size(), 1u);
    EXPECT_EQ(map.lots[0].landNumber, bought.lot.landNumber);
}

namespace {

/// One pawn's part of a round: what came after the previous end of move, up to its own.
struct Batch {
    // Stays 0 until the batch's end of move is read; batchesOf returns closed batches, so there it
    // is the camp that push named.
    uint8_t camp = 0;
    Received messages;
};

/// Cuts the rest of a round into batches by their end-of-move pushes; what follows the last one is left
/// out (nothing should).
std::vector<Batch> batchesOf(const Received& round, std::size_t from) {
    // One open batch is there from the start, so back() is valid for the first message. From index
    // 1, the messages answer, X, end 1, Y, end 2 give two batches: X with end 1, and Y with end 2.
    std::vector<Batch> batches(1);
    for (std::size_t i = from; i < round.bodies.size(); ++i) {
        // The end of move is stored before it is tested, so it belongs to the batch it closes.
        batches.back().messages.bodies.push_back(round.bodies[i]);
        MsgId id{};
        peekId(round.bodies[i], id);
        if (id == MsgId::ObjectMoveEnd) {
            batches.back().camp = decode<World2ClientObjectMoveEnd>(round.bodies[i]).camp;
            batches.emplace_back();
        }
    }
    // The last batch is still open, whether empty or holding leftovers. There is at least one to
    // drop, so with nothing to cut the result is empty.
    batches.pop_back();
    return batches;
}

} // namespace

// The test keeps its own list of the pawns on the map, updated from the pushes alone, and checks
// after each report that every listed pawn ended its move exactly once. It plays on until a thief
// has walked and a rival has bought land, since neither is sure to happen in a given round.
TEST_F(Round, RivalsAndAThiefPlayTheirBatchesInTheBoardsOrderOneAfterAnother) {
    start(ownAddress());
    auto game = enterGame("pia", "dune");
    ASSERT_EQ(server->controls().command("set pia stage 8"), "ok"); // past the tutorial
    ASSERT_EQ(server->controls().command("set pia map 3"), "ok");
    // Clears the pushes the two commands caused, so that the asks below read their own replies.
    game->drain();
    const int16_t start = game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).square;
    const auto pawns = game->ask<World2ClientGetNpcListInfoResult>(Client2WorldGetNpcListInfo{});
    ASSERT_EQ(pawns.npcs.size(), 2u);
    EXPECT_EQ(pawns.npcs[0].camp, 2);
    EXPECT_EQ(pawns.npcs[1].camp, 3);
    // Each pawn starts on a road square of its own, so that their names can be read.
    const practice::Board* board = server->board(3);
    ASSERT_NE(board, nullptr);
    // A set drops duplicates, so it holds three squares only if no two pawns share one.
    const std::set<int16_t> squares{start, pawns.npcs[0].square, pawns.npcs[1].square};
    EXPECT_EQ(squares.size(), 3u);
    for (const auto& rival : pawns.npcs)
        EXPECT_TRUE(board->road(rival.square)) << "camp " << int{rival.camp};
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{});

    std::vector<uint8_t> order{1, 2, 3}; // the board's list: the player, the rivals, then later arrivals
    // Camps that arrived as thieves. Nothing is removed when a thief leaves, unlike in the list
    // above.
    std::vector<uint8_t> thieves;
    bool thiefWalked = false, rivalBought = false;
    // Stops as soon as both events were seen. The limit of 80 rounds makes the test fail at the
    // end instead of playing on forever.
    for (int round = 0; round < 80 && !(thiefWalked && rivalBought); ++round) {
        const Received move = game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{});
        ASSERT_EQ(move.first<World2ClientPlayerMoveResult>()->result, ResultCode::Success);
        // A struck wanderer leaves the list before the walk ends.
        for (const auto& struck : move.all<World2ClientUpdateMapThiefInfo>())
            std::erase(order, struck.thief.camp);
        for (const auto& struck : move.all<World2ClientUpdateMapHeroInfo>())
            std::erase(order, struck.hero.camp);

        game->send(Client2WorldEndCurrentAct{});
        // The number of batches changes as wanderers come and go, so there is no last message to
        // wait for; drain reads until the link falls quiet.
        const Received rest = game->drain();
        ASSERT_FALSE(rest.bodies.empty());
        EXPECT_EQ(rest.ids().front(), MsgId::EndCurrentActResult);
        std::vector<uint8_t> camps;
        // Index 0 is the report's answer, which belongs to no pawn.
        for (const Batch& batch : batchesOf(rest, 1)) {
            camps.push_back(batch.camp);
            const auto moves = batch.messages.all<World2ClientPlayerMoveResult>();
            EXPECT_LE(moves.size(), 1u) << "at most one move a batch";
            for (const auto& pawnMove : moves)
                EXPECT_EQ(pawnMove.camp, batch.camp) << "batches never interleave";
            for (const auto& card : batch.messages.all<World2ClientUpdateUseCardInfo>())
                EXPECT_EQ(card.camp, batch.camp);
            for (const auto& event : batch.messages.all<World2ClientUpdateRandEventResult>())
                EXPECT_EQ(event.camp, batch.camp);
            // Starts empty for each batch, so a rival may build in a later round on a lot it
            // bought earlier.
            std::vector<int> bought;
            for (const auto& lot : batch.messages.all<World2ClientUpdateBuildInfo>()) {
                // Kind 1 is a purchase, as in the player's own. The player's camp is left out
                // because the test waits for a rival to buy.
                if (lot.kind == 1 && lot.lot.owner == batch.camp && batch.camp != 1) {
                    rivalBought = true;
                    bought.push_back(lot.lot.landNumber);
                }
                // Updates are read in order of arrival, so this catches building that follows the
                // purchase within the batch.
                if (lot.kind == 0) {
                    EXPECT_EQ(std::ranges::count(bought, lot.lot.landNumber), 0)
                        << "no building on a lot bought in the same batch";
                }
            }
            for (const auto& thief : batch.messages.all<World2ClientUpdateMapThiefInfo>()) {
                if (thief.op == 1) {
                    EXPECT_EQ(thief.thief.camp, batch.camp) << "an arrival plays in the round it comes";
                    // Added at once, so the count at the end of this round already demands a batch
                    // from the newcomer.
                    order.push_back(thief.thief.camp);
                    thieves.push_back(thief.thief.camp);
                } else {
                    EXPECT_TRUE(moves.empty()) << "a leaving thief does not walk";
                    // Off the list, the thief is no longer required to have a batch, though the
                    // one it leaves in may still be there.
                    std::erase(order, thief.thief.camp);
                }
            }
            for (const auto& general : batch.messages.all<World2ClientUpdateMapHeroInfo>()) {
                if (general.op == 1)
                    order.push_back(general.hero.camp);
                else
                    std::erase(order, general.hero.camp);
            }
            // Checked after the arrivals were recorded, so a thief that walks in the very batch it
            // arrives in counts too.
            if (!moves.empty() && std::ranges::count(thieves, batch.camp) == 1)
                thiefWalked = true;
        }
        ASSERT_GE(camps.size(), 3u);
        EXPECT_EQ(camps[0], 1) << "the player's end of move comes first";
        EXPECT_EQ(camps[1], 2);
        EXPECT_EQ(camps[2], 3);
        // The first three camps have fixed places. Wanderers are checked by count alone, whatever
        // place their batches take after the rivals.
        for (uint8_t camp : order)
            EXPECT_EQ(std::ranges::count(camps, camp), 1) << "camp " << int(camp) << " has its batch";
    }
    EXPECT_TRUE(thiefWalked) << "a thief came onto the map and took its turns";
    EXPECT_TRUE(rivalBought) << "a rival bought land";
}

// Over a slow link the rivals' batches come a while after the player's end of move: until the last of
// them is on its way the round goes on, and a roll is out of turn.
TEST_F(Round, ARollBeforeTheRoundsLastBatchIsOnItsWayIsOutOfTurn) {
    // The pace is counted on the clock the test holds, in milliseconds, so the batches wait for
    // clockMs to move and not for real time.
    constexpr uint32_t kPaceMs = 1000;
    start(ownAddress());
    auto game = enterGame("ned", "moss");
    ASSERT_EQ(server->controls().command("set ned stage 8"), "ok");
    ASSERT_EQ(server->controls().command("set ned map 3"), "ok");
    game->drain();
    game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{});
    // Set after the board's entry, so that the set-up above is not spread out in time.
    ASSERT_EQ(server->controls().command(fmt::format("pace {}", kPaceMs)), "ok");
    ASSERT_EQ(game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                  .first<World2ClientPlayerMoveResult>()
                  ->result,
              ResultCode::Success);
    game->send(Client2WorldEndCurrentAct{});
    // However long drain polls, the server's clock stands still and the rivals' batches cannot
    // come due.
    const Received first = game->drain();
    ASSERT_FALSE(first.bodies.empty());
    EXPECT_EQ(first.all<World2ClientObjectMoveEnd>().size(), 1u) << "the player's batch, and no other yet";

    // The player's own move has ended, yet the round has not: two rivals are still to play.
    EXPECT_EQ(static_cast<int>(game->ask<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{}).result),
              int(practice::Refusal::NotYourTurn));
    // One pace, from 1,000,000 to 1,001,000, releases exactly one batch.
    clockMs += kPaceMs;
    EXPECT_EQ(game->drain().all<World2ClientObjectMoveEnd>().size(), 1u) << "the first rival's batch";
    EXPECT_EQ(static_cast<int>(game->ask<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{}).result),
              int(practice::Refusal::NotYourTurn));
    // Ten paces at once cover whatever is left. The number of batches is not checked, only that
    // some came.
    clockMs += 10 * kPaceMs;
    EXPECT_FALSE(game->drain().all<World2ClientObjectMoveEnd>().empty()) << "the rest of the round";
    EXPECT_EQ(game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                  .first<World2ClientPlayerMoveResult>()
                  ->result,
              ResultCode::Success)
        << "the next round's roll";
}

// The client knows pawns by camp and plays a leaving wanderer's exit after the batches: a newcomer given
// that camp in the same round would end its batch on the leaving pawn, and the round would never come back.
TEST_F(Round, NoWandererArrivesInTheRoundInWhichOneLeaves) {
    // Both halves of a round are watched: a wanderer can leave during the player's walk, when it
    // is struck, or later in its own batch. An arrival counts against the round in either case.
    start(ownAddress());
    auto game = enterGame("lu", "reed");
    ASSERT_EQ(server->controls().command("set lu stage 8"), "ok");
    ASSERT_EQ(server->controls().command("set lu map 3"), "ok");
    game->drain();
    game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    game->ask<World2ClientGetNpcListInfoResult>(Client2WorldGetNpcListInfo{});
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{});
    // Counted so that the test cannot pass without a round in which somebody left.
    int leavingRounds = 0;
    for (int round = 0; round < 60; ++round) {
        // A thief is asked for every round, so that one is due whenever another has just left.
        ASSERT_EQ(server->controls().command("arrive thief"), "ok");
        const Received move = game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{});
        ASSERT_EQ(move.first<World2ClientPlayerMoveResult>()->result, ResultCode::Success);
        game->send(Client2WorldEndCurrentAct{});
        Received rest = game->drain();
        // During the walk, an update about a wanderer means that it was struck, so it counts as
        // leaving without a look at its op.
        bool left = !move.all<World2ClientUpdateMapThiefInfo>().empty() ||
                    !move.all<World2ClientUpdateMapHeroInfo>().empty();
        bool arrived = false;
        // The conditional picks which flag to set: op 1 is an arrival, anything else a departure.
        // One round can set both, which is the case that must not happen.
        for (const auto& thief : rest.all<World2ClientUpdateMapThiefInfo>())
            (thief.op == 1 ? arrived : left) = true;
        for (const auto& general : rest.all<World2ClientUpdateMapHeroInfo>())
            (general.op == 1 ? arrived : left) = true;
        if (left) {
            ++leavingRounds;
            EXPECT_FALSE(arrived) << "round " << round;
        }
        std::vector<uint8_t> camps;
        for (const Batch& batch : batchesOf(rest, 1))
            camps.push_back(batch.camp);
        // A camp given to a newcomer in the round its former pawn left could show up here as two
        // ends of move.
        for (uint8_t camp : camps)
            EXPECT_EQ(std::ranges::count(camps, camp), 1)
                << "camp " << int(camp) << " ends twice in round " << round;
    }
    EXPECT_GT(leavingRounds, 0) << "a wanderer left within the rounds played";
}

// A hold set for 3 turns answers two rolls without steps; the third is the player's own. The state
// is removed on the client by a push in the round of that free roll, ahead of the end of move.
TEST_F(Round, AHoldAnswersWithoutStepsUntilItsLastTurnAndADazedReportRunsTheRound) {
    constexpr uint8_t kTurns = 3;
    constexpr uint8_t kRemoved = 2;
    start(ownAddress());
    uint32_t account = 0;
    auto game = enterGame("pia", "reed", &account);
    game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{}); // the board's entry
    // Writes the state straight into the player's record, without playing a card. Camp 1 is the
    // player's own pawn.
    const auto putOn = [&](practice::CardState state) {
        ASSERT_TRUE(server->changePlayer(account, [state](practice::PlayerState& player, practice::Link*) {
            player.statesOf(1).states.push_back({static_cast<int16_t>(state), kTurns, {}});
        }));
    };
    // Takes the push that follows the change, so that the next reply read is the roll's.
    const auto setMovePoints = [&](uint32_t points) {
        ASSERT_TRUE(server->controls().setUserInfo("pia", userInfoKey(UserInfoType::MovePoints), points));
        game->expect<World2ClientUpdateUserInfo>();
    };

    // In jail the client rolls by itself; a held turn needs no move point and walks nowhere.
    putOn(practice::CardState::Prison);
    // With no points an ordinary roll is refused, so a held turn that succeeds shows that it costs
    // none.
    setMovePoints(0);
    // Runs for turns 1 and 2 of the 3.
    for (int turn = 1; turn < kTurns; ++turn) {
        const auto move = game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                              .first<World2ClientPlayerMoveResult>();
        ASSERT_TRUE(move);
        EXPECT_EQ(move->result, ResultCode::Success) << "turn " << turn;
        EXPECT_EQ(move->dice, 0);
        EXPECT_EQ(move->steps, 0);
        // Though the pawn did not move, the report still runs the round to its end of move.
        const Received rest = game->exchange<World2ClientObjectMoveEnd>(Client2WorldEndCurrentAct{});
        EXPECT_FALSE(rest.has<World2ClientUpdateObjectStateInfo>()) << "the hold goes on";
    }
    // Its last turn has run out: the roll is the player's own again, and costs a point.
    EXPECT_EQ(static_cast<int>(game->ask<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{}).result),
              2016);
    // One point is enough for the one roll that follows.
    setMovePoints(1);
    const auto free = game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                          .first<World2ClientPlayerMoveResult>();
    ASSERT_TRUE(free);
    EXPECT_GT(free->steps, 0);
    const Received released = game->exchange<World2ClientObjectMoveEnd>(Client2WorldEndCurrentAct{});
    const auto removal = released.first<World2ClientUpdateObjectStateInfo>();
    ASSERT_TRUE(removal) << "only the removal ends a state";
    EXPECT_EQ(removal->op, kRemoved);
    // indexOf gives the message count for an id that did not come, so a missing removal fails here
    // as well.
    EXPECT_LT(released.indexOf(MsgId::UpdateObjectStateInfo), released.indexOf(MsgId::ObjectMoveEnd));

    // Without a state a report with no move only answers; a dazed pawn's report runs the round.
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{});
    EXPECT_TRUE(game->quiet()) << "no round without a move";
    putOn(practice::CardState::Dazed);
    // No roll comes before this report; the state alone makes it run a round, where the one before
    // it was merely answered.
    const Received dazed = game->exchange<World2ClientObjectMoveEnd>(Client2WorldEndCurrentAct{});
    EXPECT_EQ(dazed.first<World2ClientObjectMoveEnd>()->camp, 1);
    EXPECT_FALSE(dazed.has<World2ClientPlayerMoveResult>());
}

// Playing a card gives four messages in a fixed order, and the announcement comes last. The player
// is moved by the card, not by a roll, so no end of move follows.
TEST_F(Round, ACardLeavesTheBagThenActsThenIsAnnouncedAndEndsNoRound) {
    constexpr int32_t kLeap = 21023;
    // The request names the card by this id, not by its kind, so the test puts the card in the bag
    // with an id it knows.
    constexpr int64_t kGuid = 900001;
    start(ownAddress());
    uint32_t account = 0;
    auto game = enterGame("quan", "pine", &account);
    game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{}); // the board's entry
    ASSERT_TRUE(server->changePlayer(account, [](practice::PlayerState& player, practice::Link*) {
        player.cards.push_back({kGuid, kLeap, 0, 1, 0});
    }));
    const practice::Board* board = server->board(2);
    ASSERT_NE(board, nullptr);
    // The first square of the Land type on the board; the cast fits it to the width of the
    // message's field.
    const int16_t target = static_cast<int16_t>(board->tilesOf(practice::MapBlockType::Land).front());

    // Waits for the announcement, the last of the four, so that the messages before it are
    // gathered with it.
    const Received played =
        game->exchange<World2ClientUpdateUseCardInfo>(Client2WorldUseItem{kGuid, 2, target, 0});
    const std::vector<MsgId> expected{MsgId::UseItemResult, MsgId::UpdateItemInfoResult,
                                      MsgId::UpdateMapMoveInfoResult, MsgId::UpdateUseCardInfo};
    // Comparing the whole list checks the order and also rules out any extra message in between.
    EXPECT_EQ(played.ids(), expected);
    EXPECT_EQ(played.first<World2ClientUseItemResult>()->result, ResultCode::Success);
    EXPECT_EQ(played.first<World2ClientUpdateMapMoveInfoResult>()->square, target);
    EXPECT_TRUE(game->quiet()) << "a card ends no round";
    // The server keeps the new square, as it does after a walk.
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).square, target);
    // The same request again finds no card with that id, so it is refused and the pawn is not
    // moved a second time.
    EXPECT_EQ(static_cast<int>(
                  game->ask<World2ClientUseItemResult>(Client2WorldUseItem{kGuid, 2, target, 0}).result),
              2005)
        << "the card is gone";
}
