// Many rounds, with logins again between them: once the game has warmed up, the count of nodes and the
// heap level off. CI plays a short stretch; BANNERS_SOAK_ROUNDS and BANNERS_SOAK_RELOGINS lengthen it
// (tests/soak/run-long takes 1000 and 50, under the sanitizers).

#include "soak/SoakStage.h"

#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/PlayerActor.h"
#include "engine/scene/Node.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime counts what is allocated; not every compiler ships its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

#include <algorithm>
#include <span>

namespace {

constexpr uint32_t kShortRounds = 300;
constexpr uint32_t kShortRelogins = 15;
/// Logins of the warm-up, after which every picture and table the stretch uses has been loaded.
constexpr size_t kWarmUpLogins = 2;
constexpr double kMegabyte = 1024.0 * 1024.0;
constexpr double kLargestGrowthMegabytes = 2.0;
/// A board's node count changes with what stands on it; a leak grows without end.
constexpr double kNodeSlack = 1.1;
/// The fewest samples on each side of the comparison. A leak lifts every later sample above the earlier
/// ones; a passing spike (a wanderer on the board, a box still closing) lifts one, and a passing dip (a
/// cache let go) lowers one: so the least of the later half is set against the most of the earlier half.
constexpr size_t kFewestSamplesASide = 4;
/// A walk of six squares and the rivals' turns after it.
constexpr int kFramesOfARound = 200;

size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct Sample {
    size_t nodes = 0;
    size_t heap = 0;
};

Sample sampleNow() {
    return {engine::Node::liveCount(), heapInUse()};
}

/// The floor of a stretch of samples: the least of each.
Sample floorOf(std::span<const Sample> samples) {
    return {std::ranges::min(samples, {}, &Sample::nodes).nodes,
            std::ranges::min(samples, {}, &Sample::heap).heap};
}
/// The ceiling: the most of each.
Sample ceilingOf(std::span<const Sample> samples) {
    return {std::ranges::max(samples, {}, &Sample::nodes).nodes,
            std::ranges::max(samples, {}, &Sample::heap).heap};
}

} // namespace

class LongPlay : public SoakStage {
protected:
    /// Rounds after which the pawn stood elsewhere.
    uint32_t moved = 0;

    /// Rolls and plays the round out, closing whatever the landing opened.
    bool playARound() {
        const auto before = pawnTile();
        if (!tapImage("btndice.png"))
            return false;
        session->frames(kFramesOfARound);
        const bool back = getBackToTheDice();
        if (pawnTile() != before)
            ++moved;
        return back;
    }

    /// Where the player's pawn stands.
    std::pair<int, int> pawnTile() {
        auto* board = dynamic_cast<GameMapScene*>(game().getGameMapScene());
        const PlayerActor* pawn = board ? board->playerActor() : nullptr;
        return pawn ? std::pair{pawn->tileX, pawn->tileY} : std::pair{-1, -1};
    }

    /// Leaves by the exit box's log-out button and comes back in to the board.
    bool logInAgain() {
        session->back();
        if (!runUntil([&] { return imageAt("btn_zx.png").has_value(); }, 40) || !tapImage("btn_zx.png"))
            return false;
        if (!runUntil([&] { return state() != GameMain::GAMESTATE_GAMEMAP; }, kPatienceFrames))
            return false;
        return getBackToTheDice();
    }
};

TEST_F(LongPlay, NodesAndMemoryLevelOffOverRoundsAndLogins) {
    const uint32_t rounds = fromEnvironment("BANNERS_SOAK_ROUNDS", kShortRounds);
    const uint32_t relogins = std::max<uint32_t>(fromEnvironment("BANNERS_SOAK_RELOGINS", kShortRelogins), 1);
    enterPastTheTutorial(1);
    const uint32_t roundsPerLogin = std::max<uint32_t>(rounds / relogins, 1);

    // A sample after every round, back at the dice, and after every login; those of the warm-up are
    // not judged.
    std::vector<Sample> samples;
    size_t warmSamples = 0;
    for (uint32_t login = 0; login < relogins; ++login) {
        // Each stretch starts rested: rolls and fights use up the move points that a real day brings back.
        ASSERT_EQ((*findToolCommand("server"))("set 1 info 19 200").text, "true");
        for (uint32_t round = 0; round < roundsPerLogin; ++round) {
            ASSERT_TRUE(playARound()) << "round " << round << " of login " << login << "\n" << sight();
            samples.push_back(sampleNow());
        }
        ASSERT_TRUE(logInAgain()) << "login " << login << "\n" << sight();
        session->frames(40);
        samples.push_back(sampleNow());
        std::fprintf(stderr, "long play: login %u, %zu nodes, %.2f MB of heap\n", login, samples.back().nodes,
                     static_cast<double>(samples.back().heap) / kMegabyte);
        if (login + 1 == kWarmUpLogins)
            warmSamples = samples.size();
    }
    EXPECT_GT(moved, rounds / 2) << "most rolls must move the pawn";
    std::fprintf(stderr, "long play: the pawn moved in %u of %u rounds\n", moved, roundsPerLogin * relogins);
    if (relogins <= kWarmUpLogins || samples.size() - warmSamples < 2 * kFewestSamplesASide)
        GTEST_SKIP() << "too short to see past the warm-up";
    // What stands on the board changes the count from round to round; a leak lifts the whole later half
    // of the play above the earlier half.
    const std::span<const Sample> judged = std::span(samples).subspan(warmSamples);
    const Sample earlier = ceilingOf(judged.first(judged.size() / 2));
    const Sample later = floorOf(judged.subspan(judged.size() / 2));
    std::fprintf(stderr, "long play: at most %zu nodes, then at least %zu; %.2f MB of heap, then %.2f\n",
                 earlier.nodes, later.nodes, static_cast<double>(earlier.heap) / kMegabyte,
                 static_cast<double>(later.heap) / kMegabyte);
    EXPECT_LE(static_cast<double>(later.nodes), static_cast<double>(earlier.nodes) * kNodeSlack);
    const double growth = (static_cast<double>(later.heap) - static_cast<double>(earlier.heap)) / kMegabyte;
    EXPECT_LT(growth, kLargestGrowthMegabytes) << "the heap grew after the warm-up";
}
