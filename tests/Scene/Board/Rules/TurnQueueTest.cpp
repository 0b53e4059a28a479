#include "Scene/Board/Rules/TurnQueue.h"

#include <gtest/gtest.h>

#include <vector>

using rules::PawnTurn;

TEST(TurnQueue, PlaysACardBeforeTheLatestStateBuildingOrMarker) {
    struct Case {
        std::vector<int32_t> queue;
        std::vector<int32_t> played;
    };
    const Case cases[] = {
        {{2, 3, 4}, {2, 4, 3}},
        {{3, 5, 4}, {5, 3, 4}},
        {{1, 2, 5, 4}, {2, 5, 1, 4}},
        {{2, 4}, {2, 4}},       // nothing to move behind it
        {{4, 3}, {4, 3}},       // the card comes first already
        {{6, 4, 2}, {4, 6, 2}}, // a marker
        {{3, 4, 1, 4}, {4, 3, 4, 1}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> queue = c.queue;
        rules::acceptOverWasSequence(queue);
        EXPECT_EQ(queue, c.played);
    }
}

TEST(TurnQueue, APawnStartsOnlyWhenEveryPawnBeforeItHasFinished) {
    // The player, then A playing and B waiting: C, whose batch is complete, waits too.
    std::vector<PawnTurn> pawns{{}, {true, false}, {false, true}, {false, true}};
    EXPECT_EQ(rules::nextToPlay(pawns), std::nullopt);
    // A finishes: B goes first, then C.
    pawns[1] = {};
    EXPECT_EQ(rules::nextToPlay(pawns), 2u);
    pawns[2] = {};
    EXPECT_EQ(rules::nextToPlay(pawns), 3u);
    pawns[3] = {};
    EXPECT_EQ(rules::nextToPlay(pawns), std::nullopt);
    // While the player's own queue plays, nobody starts.
    pawns[0].acting = true;
    pawns[2].ready = true;
    EXPECT_EQ(rules::nextToPlay(pawns), std::nullopt);
}
