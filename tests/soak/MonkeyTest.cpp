// Random taps, drags and back keys over every scene of the whole game, seeded: nothing crashes, and
// whenever the input stops and the player closes what is open, the dice comes back.
//
// BANNERS_MONKEY_SEED picks the seed and BANNERS_MONKEY_FRAMES the length; tests/soak/run-long runs 1000000
// frames under the sanitizers.

#include "soak/SoakStage.h"

#include "engine/render/Canvas.h"

#include <fmt/ranges.h>

#include <deque>
#include <random>
#include <set>

namespace {

constexpr uint32_t kShortRunFrames = 30000;
/// A seed whose play once left the battle list open with nothing known to close it.
constexpr uint32_t kDefaultSeed = 20261229;
/// Frames of random input before the player tries to get back to the dice.
constexpr int kBurstFrames = 600;
/// Around a quit button no tap lands: ending the program is not what is tested here.
constexpr float kQuitHalfWidth = 70, kQuitHalfHeight = 35;
constexpr size_t kActionsKept = 30;
/// Frames of random input on each scene before the board, unless the input leaves it sooner.
constexpr int kEntryFrames = 1500;

} // namespace

class Monkey : public SoakStage {
protected:
    uint32_t seed = fromEnvironment("BANNERS_MONKEY_SEED", kDefaultSeed);
    std::mt19937 chance{seed};
    int played = 0;
    std::set<int> statesSeen, kindsSeen;
    /// The latest actions, for a failure's message.
    std::deque<std::string> lately;

    void note(std::string action) {
        lately.push_back(fmt::format("{}: {} (open {})", played, action,
                                     fmt::join(UIManager::Instance()->openKinds(), " ")));
        if (lately.size() > kActionsKept)
            lately.pop_front();
    }

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(chance); }
    engine::Point anywhere() {
        return {static_cast<float>(below(static_cast<int>(kWindow.width))),
                static_cast<float>(below(static_cast<int>(kWindow.height)))};
    }

    bool nearAQuitButton(engine::Point at) const {
        for (const drive::ShownImage& image : session->look().images)
            if (std::ranges::find(kQuitButtons, image.name) != kQuitButtons.end() &&
                std::abs(at.x - static_cast<float>(image.x)) < kQuitHalfWidth &&
                std::abs(at.y - static_cast<float>(image.y)) < kQuitHalfHeight)
                return true;
        return false;
    }

    /// One random thing a player might do, then a few frames.
    void fidget() {
        const int roll = below(100);
        const auto images = session->look().images;
        if (roll < 60 && !images.empty()) {
            const drive::ShownImage& image =
                images[static_cast<size_t>(below(static_cast<int>(images.size())))];
            const engine::Point at{static_cast<float>(image.x), static_cast<float>(image.y)};
            if (!nearAQuitButton(at)) {
                note(fmt::format("tap {} at {},{}", image.name, at.x, at.y));
                session->tap(at);
            }
        } else if (roll < 80) {
            if (const engine::Point at = anywhere(); !nearAQuitButton(at)) {
                note(fmt::format("tap {},{}", at.x, at.y));
                session->tap(at);
            }
        } else if (roll < 90) {
            if (const engine::Point from = anywhere(); !nearAQuitButton(from)) {
                const engine::Point to = anywhere();
                note(fmt::format("drag {},{} to {},{}", from.x, from.y, to.x, to.y));
                session->drag(from, to);
            }
        } else if (roll < 95) {
            note("back");
            session->back();
        }
        const int wait = 1 + below(12);
        session->frames(wait);
        played += wait;
        statesSeen.insert(state());
        for (UITYPE kind : UIManager::Instance()->openKinds())
            kindsSeen.insert(static_cast<int>(kind));
    }
};

TEST_F(Monkey, RandomInputNeverCrashesAndTheDiceAlwaysComesBack) {
    const int total = static_cast<int>(fromEnvironment("BANNERS_MONKEY_FRAMES", kShortRunFrames));
    RecordProperty("seed", std::to_string(seed));
    std::fprintf(stderr, "monkey: seed %u, %d frames\n", seed, total);
    // The server list and the naming get their share first; whatever the input leaves open there, the
    // player closes on the way in.
    enterPastTheTutorial(seed, [&](GameMain::GAMESTATE scene) {
        for (int frames = 0; frames < kEntryFrames && state() == scene;) {
            const int before = played;
            fidget();
            frames += played - before;
        }
    });

    while (played < total) {
        for (int burst = 0; burst < kBurstFrames && played < total;) {
            const int before = played;
            fidget();
            burst += played - before;
        }
        // Drawing, too, must cope with whatever the input left on the screen.
        session->canvas().clear(engine::kBlack);
        engine::Director::shared().draw(session->canvas());
        const bool back = getBackToTheDice();
        if (!back)
            shoot(fmt::format("monkey-{}-{}", seed, played));
        ASSERT_TRUE(back) << "seed " << seed << ": the dice did not come back after frame " << played
                          << " (state " << state() << ")\n"
                          << sight() << "\nlately:\n"
                          << fmt::format("{}", fmt::join(lately, "\n"));
    }
    std::fprintf(stderr, "monkey: saw states %s and UITYPEs %s\n",
                 fmt::format("{}", fmt::join(statesSeen, " ")).c_str(),
                 fmt::format("{}", fmt::join(kindsSeen, " ")).c_str());
}
