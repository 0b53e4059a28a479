// Random taps, drags and back keys over every scene of the whole game, seeded: nothing crashes, and
// whenever the input stops and the player closes what is open, the dice comes back. Every few stretches
// begin on a battle point's launch page, with a hero lined up and the means to fight, so that the input
// plays over the launch, the fight and its result as well, and the way back to the dice starts there.
//
// BANNERS_MONKEY_SEED picks the seed and BANNERS_MONKEY_FRAMES the length; tests/soak/run-long runs 1000000
// frames under the sanitizers.

#include "soak/SoakStage.h"

#include "Config/MapInfoManager.h"
#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerBattleInfo.h"
#include "engine/render/Canvas.h"

#include <fmt/ranges.h>

#include <array>
#include <deque>
#include <functional>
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
/// One stretch in so many is played over a fight, from its launch page.
constexpr int kFightEvery = 4;
/// Frames of random input on the launch page, at most, before the player starts the fight if it is still
/// open.
constexpr int kLaunchFrames = 150;
/// Frames of random input after a fight's start: a fight played out, and its result page.
constexpr int kFightFrames = 600;
/// The battle list's first page shows the battle of this map, and each further page the next map's.
constexpr int kFirstListedMap = 3;
/// Move points and troops enough for a fight: rolls and earlier fights use them up, as a lost fight leaves
/// the heroes too weak to fight until they are healed.
constexpr int kRestedMovePoints = 200, kMannedTroops = 5000;
/// The launch page, the fight and the result page: what a fight stretch exists to reach.
constexpr std::array kFightKinds{UITYPE_FIGHT_PVE_TRIGGER, UITYPE_FIGHT, UITYPE_FIGHT_END};
/// Fight stretches after which the input has surely played over each of them.
constexpr int kFightStretchesExpected = 4;

} // namespace

class Monkey : public SoakStage {
protected:
    uint32_t seed = fromEnvironment("BANNERS_MONKEY_SEED", kDefaultSeed);
    std::mt19937 chance{seed};
    int played = 0;
    std::set<int> statesSeen, kindsSeen;
    /// Fight stretches that reached a launch page, and those in which a fight then played.
    int launches = 0, fights = 0;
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

    /// Random input for `frames` frames, or until `stop` holds.
    void fidgetFor(int frames, const std::function<bool()>& stop = {}) {
        for (int spent = 0; spent < frames && !(stop && stop());) {
            const int before = played;
            fidget();
            spent += played - before;
        }
    }

    /// Puts the first hero into the formation from the menu, as a player does; whether it was saved.
    bool lineUpAHero() {
        for (std::string_view step :
             {"btnposition.png", "queueIcon_0.png", "btnShangChang.png", "btnsave.png"})
            if (!openTheMenuFor(step) || !tapWhenShown(step))
                return false;
        runUntil([] { return Player::Instance()->IsQueueHaveHero(); });
        tapWhenShown("btnclose.png");
        return Player::Instance()->IsQueueHaveHero();
    }
    /// Opens the heads-up menu if `button` is one of its and it is not shown yet.
    bool openTheMenuFor(std::string_view button) {
        constexpr std::array kMenuButtons{"btnposition.png", "btnbattle.png"};
        if (std::ranges::find(kMenuButtons, button) == kMenuButtons.end() || imageAt(button))
            return true;
        return tapWhenShown("btnmenu.png") && runUntil([&] { return imageAt(button).has_value(); });
    }

    /// Logs in again, onto the map the server now holds, and closes the announcements; whether the dice
    /// came back.
    bool moveOn() {
        game().changeState(GameMain::GAMESTATE_LOGO);
        return reachState(GameMain::GAMESTATE_MAINMENU) && getBackToTheDice();
    }

    /// From the dice, by the battle list, onto the launch page of one of its points, the hero lined up,
    /// rested, healed and manned; whether the page opened.
    bool leadToALaunchPage() {
        const std::string rested =
            fmt::format("set 1 info {} {}", static_cast<int>(UserInfoType::MovePoints), kRestedMovePoints);
        if (serverCommand(rested) != "true" || serverCommand("heal 1") != "true" ||
            serverCommand(fmt::format("set 1 troops {}", kMannedTroops)) != "true")
            return false;
        if (!Player::Instance()->IsQueueHaveHero() && !lineUpAHero())
            return false;
        // Once the points of the player's own battle are all won, the list opens on the next map's, which
        // only that map's players may fight: the player moves on to it, as passing its own would.
        const int listedMap = PlayerBattleInfo::Instance()->getBattleNum() - 1 + kFirstListedMap;
        if (listedMap > GameData::Instance()->mapId && MapInfoManager::Instance()->FindMapInfo(listedMap)) {
            note(fmt::format("move on to map {}", listedMap));
            if (serverCommand(fmt::format("set 1 map {}", listedMap)) != "true" || !moveOn())
                return false;
        }
        if (!openTheMenuFor("btnbattle.png") || !tapWhenShown("btnbattle.png") ||
            !runUntil([&] { return isOpen(UITYPE_FIGHT_BATTLE); }))
            return false;
        session->frames(kSettleFrames);
        std::vector<engine::Point> points;
        for (const drive::ShownImage& image : session->look().images)
            if (image.name.starts_with("battleicon"))
                points.push_back({static_cast<float>(image.x), static_cast<float>(image.y)});
        if (points.empty())
            return false;
        // A point not yet open answers with a message: the first is always open.
        const engine::Point chosen = points[static_cast<size_t>(below(static_cast<int>(points.size())))];
        note(fmt::format("lead to the launch page at {},{}", chosen.x, chosen.y));
        session->tap(chosen);
        if (runUntil([&] { return isOpen(UITYPE_FIGHT_PVE_TRIGGER); }, kSettleFrames))
            return true;
        session->tap(points.front());
        return runUntil([&] { return isOpen(UITYPE_FIGHT_PVE_TRIGGER); });
    }

    /// A stretch over a fight: random input on the launch page, the start if the page is still open, and
    /// random input over the fight and its result.
    void fightStretch() {
        if (!leadToALaunchPage()) {
            note("no launch page");
            return;
        }
        ++launches;
        // Half the time the player starts at once; else the input plays on the page first, and may close
        // it, or leave a box over it that takes the start's tap.
        if (below(2) == 0)
            fidgetFor(below(kLaunchFrames), [&] { return !isOpen(UITYPE_FIGHT_PVE_TRIGGER); });
        if (isOpen(UITYPE_FIGHT_PVE_TRIGGER) && imageAt("btnKaizhan.png")) {
            note("start the fight");
            tapImage("btnKaizhan.png");
        }
        bool fought = false;
        fidgetFor(kFightFrames, [&] {
            fought = fought || isOpen(UITYPE_FIGHT);
            return false;
        });
        fights += fought ? 1 : 0;
    }
};

TEST_F(Monkey, RandomInputNeverCrashesAndTheDiceAlwaysComesBack) {
    const int total = static_cast<int>(fromEnvironment("BANNERS_MONKEY_FRAMES", kShortRunFrames));
    RecordProperty("seed", std::to_string(seed));
    std::fprintf(stderr, "monkey: seed %u, %d frames\n", seed, total);
    // The server list and the naming get their share first; whatever the input leaves open there, the
    // player closes on the way in.
    enterPastTheTutorial(
        seed, [&](GameMain::GAMESTATE scene) { fidgetFor(kEntryFrames, [&] { return state() != scene; }); });

    for (int stretch = 1; played < total; ++stretch) {
        if (stretch % kFightEvery == 0)
            fightStretch();
        else
            fidgetFor(std::min(kBurstFrames, total - played));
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
    std::fprintf(stderr, "monkey: %d launch pages reached, a fight played after %d\n", launches, fights);
    if (total < kFightEvery * kBurstFrames * kFightStretchesExpected)
        return;
    for (UITYPE kind : kFightKinds)
        EXPECT_TRUE(kindsSeen.contains(kind))
            << "seed " << seed << ": the input never played over UITYPE " << kind;
}
