// A round: the roll walks the player by the board's walk rule, and the end-of-action report closes it.

#include "practice/PracticeFixture.h"

#include "practice/Board.h"

using namespace protocol;

class Round : public PracticeFixture {};

TEST_F(Round, TheRollWalksByTheWalkRuleAndTheReportClosesTheRound) {
    start("127.71.3.1");
    auto game = enterGame("gus", "lotus");
    const practice::Board* board = server->board(2);
    ASSERT_NE(board, nullptr);
    int tile = board->startTile();
    auto facing = board->startFacing();

    for (int face : {4, 6, 1}) {
        server->controls().fixNextRoll(face);
        const auto move = *game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                               .first<World2ClientPlayerMoveResult>();
        ASSERT_EQ(move.result, ResultCode::Success);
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
        tile = move.endSquare;
        facing = end.facing;

        // A second roll before the report is refused; the report closes the round for camp 1.
        EXPECT_EQ(static_cast<int>(game->ask<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{}).result),
                  2009);
        game->send(Client2WorldEndCurrentAct{});
        EXPECT_EQ(game->expect<World2ClientEndCurrentActResult>().result, ResultCode::Success);
        EXPECT_EQ(game->expect<World2ClientObjectMoveEnd>().camp, 1)
            << "the tutorial's map has no other pawn";
    }
    // The walk is kept: the map names the square the player reached.
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).square, tile);
}

TEST_F(Round, ATutorialChapterRaisesTheStageAndTheFirstOneMovesThePlayerOn) {
    start("127.71.3.2");
    auto game = enterGame("hana", "crane");
    game->send(Client2WorldGetNewPlayHelpNumPush{});
    const auto stage = game->expect<World2ClientUpdateUserInfo>();
    EXPECT_EQ(stage.key, 24u);
    EXPECT_EQ(stage.value, 1u);
    // Map 3 needs map 2 passed, but the tutorial goes there now.
    const auto changed = game->ask<World2ClientChangeMapResult>(Client2WorldChangeMap{3});
    EXPECT_EQ(changed.result, ResultCode::Success);
    EXPECT_EQ(changed.mapId, 3);
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).mapId, 3);
    EXPECT_EQ(static_cast<int>(game->ask<World2ClientChangeMapResult>(Client2WorldChangeMap{4}).result),
              2017);
}

TEST_F(Round, ASpecialMapSendsThePlayerBackWhenItsRoundsAreUsedUp) {
    start("127.71.3.3");
    auto game = enterGame("ning", "mist");
    ASSERT_EQ(server->controls().command("set ning stage 8"), "ok");
    game->expect<World2ClientUpdateUserInfo>();
    ASSERT_EQ(game->ask<World2ClientChangeMapResult>(Client2WorldChangeMap{1001}).result,
              ResultCode::Success);
    const auto map = game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    ASSERT_EQ(map.mapId, 1001);
    ASSERT_GT(map.roundsLeft, 0);
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{}); // the board's entry
    for (int32_t left = map.roundsLeft - 1; left >= 0; --left) {
        const auto move = *game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                               .first<World2ClientPlayerMoveResult>();
        EXPECT_EQ(move.roundsLeft, left);
        game->send(Client2WorldEndCurrentAct{});
        game->expect<World2ClientEndCurrentActResult>();
        if (left > 0) {
            EXPECT_EQ(game->expect<World2ClientObjectMoveEnd>().camp, 1);
        }
    }
    EXPECT_TRUE(game->quiet()) << "no batches once the rounds are used up";
    EXPECT_EQ(game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{}).mapId, 2);
}

TEST_F(Round, TheLandingBuysTheLotOnceAndPaysForIt) {
    start("127.71.3.4");
    auto game = enterGame("ora", "fern");
    game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    game->ask<World2ClientEndCurrentActResult>(Client2WorldEndCurrentAct{}); // the board's entry
    const auto gold = game->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.gold;
    EXPECT_EQ(static_cast<int>(game->ask<World2ClientBuyLandResult>(Client2WorldBuyLand{}).result), 2010)
        << "the start square is no lot";

    server->controls().fixNextRoll(1); // onto the lot beside the start
    const auto move = *game->exchange<World2ClientPlayerMoveResult>(Client2WorldPlayerMove{})
                           .first<World2ClientPlayerMoveResult>();
    game->send(Client2WorldBuyLand{});
    const auto paid = game->expect<World2ClientPlayerBaseProChange>();
    EXPECT_EQ(paid.property, static_cast<uint16_t>(BaseProperty::Gold));
    EXPECT_LT(paid.change, 0);
    EXPECT_EQ(paid.value, gold + paid.change);
    const auto bought = game->expect<World2ClientUpdateBuildInfo>();
    EXPECT_EQ(bought.kind, 1);
    EXPECT_EQ(bought.lot.owner, 1);
    EXPECT_EQ(bought.lot.landNumber, server->board(2)->landKey(move.endSquare));
    EXPECT_EQ(game->expect<World2ClientBuyLandResult>().result, ResultCode::Success);

    // Sent twice, it is answered again without a second payment; the map lists the lot.
    EXPECT_EQ(game->ask<World2ClientBuyLandResult>(Client2WorldBuyLand{}).result, ResultCode::Success);
    EXPECT_EQ(game->ask<World2ClientGetPlayerInfoResult>(Client3WorldGetPlayerInfo{}).base.gold, paid.value);
    const auto map = game->ask<World2ClientGetMapInfoResult>(Client2WorldGetMapInfo{});
    ASSERT_EQ(map.lots.size(), 1u);
    EXPECT_EQ(map.lots[0].landNumber, bought.lot.landNumber);
}
