/*
 * Checks which figure an opponent gets against a given player figure, and how a facing or a step
 * between two tiles selects the pawn's art and direction.
 */
#include "Scene/Board/Rules/PawnRules.h"

#include <gtest/gtest.h>

TEST(PawnRules, GivesOpponentsAFigureOtherThanThePlayers) {
    struct Case {
        std::optional<int32_t> npcFigure;
        int32_t player;
        int32_t figure;
    };
    const Case cases[] = {
        {23, 2, 1}, // the player's own group: its partner
        {23, 1, 5}, // another group: the base, shifted past figures 1 and 2
        {23, 3, 3}, {14, 1, 2}, {31, 3, 4}, {42, 4, 3}, {52, 5, 1}, {std::nullopt, 1, 2},
    };
    // The -1 only labels a missing figure in the failure message; the rule itself receives the
    // empty optional.
    for (const Case& c : cases)
        EXPECT_EQ(rules::opponentFigure(c.npcFigure, c.player), c.figure)
            << c.npcFigure.value_or(-1) << " against " << c.player;
}

TEST(PawnRules, MirrorsTheFiguresThatFaceRight) {
    EXPECT_EQ(rules::facingArt(0).back, true);
    EXPECT_EQ(rules::facingArt(0).flipped, true);
    EXPECT_EQ(rules::facingArt(2).back, true);
    EXPECT_EQ(rules::facingArt(2).flipped, false);
    EXPECT_EQ(rules::facingArt(1).back, false);
    EXPECT_EQ(rules::facingArt(3).flipped, true);
    // 9 is none of the facings 0 to 3 and gets the same art as 2: the back, not flipped.
    EXPECT_EQ(rules::facingArt(9).back, true);
    EXPECT_EQ(rules::facingArt(9).flipped, false);
    EXPECT_EQ(rules::facingOfStep({2, 2}, {3, 2}), rules::Facing::Right);
    EXPECT_EQ(rules::facingOfStep({2, 2}, {2, 1}), rules::Facing::Up);
}
