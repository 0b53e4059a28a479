/*
 * Pins down the plain rules behind playing a card, without a scene or a server: which road a card
 * type takes, which pawns and tiles count as in range, how far the land scan reaches, and what a
 * land card answers on the player's square. The functions under test get their input as arguments,
 * so the cases are tables and literal tiles with no fixture. Distances are in tiles, and TilePlace
 * is written column first, then row. The three range rules differ at their borders, so a change to
 * one must not be copied blindly to the others.
 */
#include "Scene/UILayer/MapUILayer/CardRules.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(CardRules, EachTypeTakesItsRoad) {
    // Columns are card type, target and expected road. The target matters for types 1 and 3: with
    // kPickDiceFace they ask for a face, while type 3 with target 12 is sent at once. Type 10 is
    // sent at once even with kPickDiceFace, and types outside the known ones, such as -1, give
    // Nothing.
    const std::tuple<int32_t, int32_t, CardRoad> cases[] = {
        {0, 0, CardRoad::SendAtOnce},
        {1, kPickDiceFace, CardRoad::ChooseDiceFace},
        {3, kPickDiceFace, CardRoad::ChooseDiceFace},
        {3, 12, CardRoad::SendAtOnce},
        {2, kPickDiceFace, CardRoad::ChooseOpponentInRange},
        {9, 0, CardRoad::ChooseAnyone},
        {10, kPickDiceFace, CardRoad::SendAtOnce},
        {4, 0, CardRoad::TargetTiles},
        {5, 0, CardRoad::LandCard},
        {7, 0, CardRoad::LandCard},
        {8, 0, CardRoad::StreetCard},
        {6, 0, CardRoad::Nothing},
        {11, 0, CardRoad::Nothing},
        {-1, 0, CardRoad::Nothing},
    };
    for (const auto& [type, target, road] : cases)
        EXPECT_EQ(cardRoad(type, target), road) << "type " << type << " target " << target;
    // Roads that go on to pick something on the board close the bag; choosing a dice face leaves
    // it open.
    EXPECT_TRUE(roadClosesBag(CardRoad::TargetTiles));
    EXPECT_TRUE(roadClosesBag(CardRoad::StreetCard));
    EXPECT_FALSE(roadClosesBag(CardRoad::ChooseDiceFace));
    EXPECT_FALSE(roadClosesBag(CardRoad::SendAtOnce));
}

TEST(CardRules, RangeCountsRowsStrictlyAndColumnsInclusively) {
    const TilePlace player{10, 10};
    EXPECT_TRUE(pawnWithinRange(player, {13, 12}, 3));  // two rows, three columns
    EXPECT_FALSE(pawnWithinRange(player, {12, 13}, 3)); // three rows, two columns
    EXPECT_TRUE(pawnWithinRange(player, {7, 8}, 3));
    // With range 0 even the player's own tile fails, because a row distance of 0 is not less than
    // 0.
    EXPECT_FALSE(pawnWithinRange(player, {10, 10}, 0));
}

// Here both axes are strict, unlike the pawn rule above. With range 3 around {5, 5} a distance of
// 2 passes, as for {3, 7}, while 3 fails on columns ({2, 5}) and on rows ({5, 8}).
TEST(CardRules, HighlightOffersOnlyTheInsideOfTheSquare) {
    const TilePlace player{5, 5};
    EXPECT_TRUE(offeredByHighlight(player, {3, 7}, 3));
    EXPECT_FALSE(offeredByHighlight(player, {2, 5}, 3));
    EXPECT_FALSE(offeredByHighlight(player, {5, 8}, 3));
    EXPECT_TRUE(offeredByHighlight(player, {7, 3}, 3));
}

// The window is the player's tile minus and plus the range, clamped to the map of 20 columns and
// 10 rows. From {1, 2} the first corner would be {-2, -1} and becomes {0, 0}; from {18, 8} the
// last would be {21, 11} and becomes {19, 9}.
TEST(CardRules, LandScanStopsShortOfTheEdges) {
    const ScanWindow near = landScanWindow({1, 2}, 3, 20, 10);
    EXPECT_EQ(near.first, (TilePlace{0, 0}));
    EXPECT_EQ(near.last, (TilePlace{4, 5}));
    const ScanWindow far = landScanWindow({18, 8}, 3, 20, 10);
    EXPECT_EQ(far.first, (TilePlace{15, 5}));
    EXPECT_EQ(far.last, (TilePlace{19, 9}));
}

TEST(CardRules, LandCardsJudgeThePlayersSquare) {
    // SquareFacts holds the kind of square, its owner and its building, where owner 0 is nobody
    // and building 0 is bare land.
    const SquareFacts city{kCitySquare, 2, 5};
    const SquareFacts ownBuilt{kLandSquare, kPlayerCamp, 3};
    const SquareFacts theirsBuilt{kLandSquare, 2, 3};
    const SquareFacts theirsBare{kLandSquare, 3, 0};
    const SquareFacts nobodys{kLandSquare, 0, 0};
    struct Case {
        int32_t subKind;
        int32_t range;
        SquareFacts here;
        bool anyLand, builtLand;
        LandCardAnswer answer;
    };
    // The two flags tell whether land, and built land, was found in range. They decide for the
    // ranged cards: sub-kind 10 needs the first and sub-kind 14 the second, or the card is
    // refused. With range 0 a card that passes is sent at once, as sub-kind 2 is with both flags
    // false. Sub-kinds 1 and 3 give Nothing once a range is set, and the refusal texts are
    // compared letter for letter.
    const Case cases[] = {
        {1, 0, city, true, true, {LandVerdict::Refuse, "no use city"}},
        {1, 0, nobodys, true, true, {LandVerdict::Refuse, "no builder"}},
        {1, 0, ownBuilt, true, true, {LandVerdict::Refuse, "budedui ziji shiyong"}},
        {2, 0, theirsBare, true, true, {LandVerdict::Refuse, "budedui tudi shiyong"}},
        {2, 0, theirsBuilt, false, false, {LandVerdict::SendAtOnce, {}}},
        {1, 2, theirsBuilt, true, true, {LandVerdict::Nothing, {}}},
        {3, 0, ownBuilt, true, true, {LandVerdict::Refuse, "tudi yijing shi ziji de le "}},
        {3, 0, theirsBuilt, true, true, {LandVerdict::Refuse, "zhinengzuoyongyu tudi"}},
        {3, 0, theirsBare, true, true, {LandVerdict::SendAtOnce, {}}},
        {3, 2, nobodys, true, true, {LandVerdict::Nothing, {}}},
        {10, 3, ownBuilt, true, true, {LandVerdict::Refuse, "buneng zijiyuziji jiaohuan "}},
        {10, 3, theirsBare, false, false, {LandVerdict::Refuse, "range no builder or no land"}},
        {10, 3, theirsBare, true, false, {LandVerdict::StartTargeting, {}}},
        {10, 0, theirsBare, true, false, {LandVerdict::SendAtOnce, {}}},
        {14, 3, ownBuilt, true, false, {LandVerdict::Refuse, "range no builder"}},
        {14, 3, ownBuilt, true, true, {LandVerdict::StartTargeting, {}}},
        {14, 0, ownBuilt, true, true, {LandVerdict::SendAtOnce, {}}},
        {7, 0, theirsBuilt, true, true, {LandVerdict::Nothing, {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(judgeLandCard(c.subKind, c.range, c.here, c.anyLand, c.builtLand), c.answer)
            << "sub-kind " << c.subKind << " range " << c.range;
}

} // namespace
