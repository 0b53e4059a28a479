/*
 * Checks a walk along the road: which neighbours are tried and in what order, where a number of
 * steps ends and with which facing, and where the walk turns round. Boards are drawn as text and
 * reach the rules as a size and two callbacks that look at the drawing. Tiles are {column, row}
 * with rows counted downwards, so Up lowers the row.
 */
#include "Scene/Board/Rules/DiceWalk.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using rules::Facing;
using rules::TilePoint;
using rules::WalkBoard;
using rules::WalkKind;

namespace {

/// A board drawn as text: '#' is road, 'C' a won city (also road), '.' nothing.
struct DrawnBoard {
    std::vector<std::string> rows;

    // Both callbacks keep a pointer to this drawing and read it at each call, so the drawing must
    // outlive the board made from it.
    WalkBoard board() const {
        WalkBoard walk;
        walk.width = static_cast<int>(rows.front().size());
        walk.height = static_cast<int>(rows.size());
        // Row first, then column, with no check of the range: only tiles within width and height
        // may be asked for.
        walk.road = [this](TilePoint at) { return rows[at.y][at.x] != '.'; };
        walk.turnsBack = [this](TilePoint at) { return rows[at.y][at.x] == 'C'; };
        return walk;
    }
};

// A ring of columns 1-4 and rows 1-3.
const DrawnBoard kRing{{
    "......",
    ".####.",
    ".#..#.",
    ".####.",
    "......",
}};

} // namespace

TEST(DiceWalk, TriesAheadThenTheSidesThenBack) {
    // After the tile ahead comes the one on the walker's own left, then the right, then back.
    // Facing Up the left is column 4, facing Down it is column 6.
    EXPECT_EQ(rules::candidates({5, 5}, Facing::Up),
              (std::vector<TilePoint>{{5, 4}, {4, 5}, {6, 5}, {5, 6}}));
    EXPECT_EQ(rules::candidates({5, 5}, Facing::Down),
              (std::vector<TilePoint>{{5, 6}, {6, 5}, {4, 5}, {5, 4}}));
    EXPECT_EQ(rules::candidates({5, 5}, Facing::Left),
              (std::vector<TilePoint>{{4, 5}, {5, 6}, {5, 4}, {6, 5}}));
    EXPECT_EQ(rules::candidates({5, 5}, Facing::Right),
              (std::vector<TilePoint>{{6, 5}, {5, 4}, {5, 6}, {4, 5}}));
}

TEST(DiceWalk, FollowsTheRingAroundItsCorners) {
    const WalkBoard board = kRing.board();
    struct Case {
        TilePoint start;
        Facing facing;
        int steps;
        rules::WalkStep end;
    };
    // The ring has 4 + 4 + 2 = 10 tiles, so ten steps lead back to the start. The last of them
    // comes down from (1, 2), which is why the facing ends as Down and not as the Right it began
    // with.
    const Case cases[] = {
        {{1, 3}, Facing::Right, 3, {{4, 3}, Facing::Right}},
        {{1, 3}, Facing::Right, 4, {{4, 2}, Facing::Up}},    // turns at the corner
        {{1, 3}, Facing::Right, 10, {{1, 3}, Facing::Down}}, // once round
        {{1, 3}, Facing::Up, 2, {{1, 1}, Facing::Up}},
        {{1, 3}, Facing::Up, 3, {{2, 1}, Facing::Right}},
        {{1, 3}, Facing::Right, 0, {{1, 3}, Facing::Right}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::walkEnd(board, c.start, c.facing, c.steps), c.end) << c.steps << " steps";
}

TEST(DiceWalk, TurnsBackAtADeadEnd) {
    // The road runs up to the right edge of the board, so beyond (3, 1) there is no tile at all.
    const DrawnBoard spur{{
        "....",
        ".###",
        "....",
    }};
    // The start is not in the list: the steps are (2, 1), (3, 1), (2, 1) and (1, 1), each with the
    // facing that led there.
    const auto steps = rules::walkSteps(spur.board(), {1, 1}, Facing::Right, 4);
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[1], (rules::WalkStep{{3, 1}, Facing::Right}));
    EXPECT_EQ(steps[2], (rules::WalkStep{{2, 1}, Facing::Left}));
    EXPECT_EQ(steps[3], (rules::WalkStep{{1, 1}, Facing::Left}));
}

TEST(DiceWalk, AServerWalkTurnsBackAtAWonCityAndALocalWalkDoesNot) {
    const DrawnBoard ring{{
        "......",
        ".####.",
        ".#..#.",
        ".##C#.",
        "......",
    }};
    const WalkBoard board = ring.board();
    // From (1, 3) heading right the walk reaches the city on its second step, then comes back.
    EXPECT_EQ(rules::walkEnd(board, {1, 3}, Facing::Right, 4), (rules::WalkStep{{1, 3}, Facing::Left}));
    // At (1, 3) facing Left, neither (0, 3) ahead nor (1, 4) on the left is road, so the fifth
    // step goes up.
    EXPECT_EQ(rules::walkEnd(board, {1, 3}, Facing::Right, 5), (rules::WalkStep{{1, 2}, Facing::Up}));
    // A local walk passes through the city: (2, 3), (3, 3), (4, 3), (4, 2), (4, 1).
    EXPECT_EQ(rules::walkEnd(board, {1, 3}, Facing::Right, 5, WalkKind::Local),
              (rules::WalkStep{{4, 1}, Facing::Up}));
    // A walk that starts on the city leaves it the way it came.
    EXPECT_EQ(rules::walkEnd(board, {3, 3}, Facing::Right, 1), (rules::WalkStep{{2, 3}, Facing::Left}));
}
