// A new account played by the bot alone: it sees what `look` says the screen shows, taps, and so goes through
// the tutorial's chapters and the campaign's maps, opening every building's page and every drawer page; then
// it logs out and in again, and the next login starts nothing. It plays twice: once patiently, waiting
// for the screen to settle before each tap, and once tapping as fast as the frames allow.
// BANNERS_BOT_MAP names the last map to pass (by default the whole campaign, 10, in an optimised build,
// and 3 in the others, which play far slower) and BANNERS_SEED the chance seed; BANNERS_BOT_TAPS prints
// each tap.

#include "bot/Bot.h"
#include "drive/Driver.h"

#include "shell/ShellFixture.h"

#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Game/Player/PlayerHero.h"
#include "Game/Player/PlayerItem.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/UILayer/SysUILayer/SysMenuLayer.h"
#include "engine/base/Random.h"
#include "support/FreshSingletons.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

namespace {

constexpr engine::Size kWindow{800, 480};
/// The two players: one who waits until the screen has settled before each tap, and one who looks
/// and taps every frame.
enum class Pace { Patient, Quick };
/// The patient player's screen has settled when two looks this many frames apart find it the same; an
/// animated one is taken as settled after the longest wait.
constexpr int kStillFrames = 8;
constexpr int kLongestWait = 60;
/// A rest while the move points come back: a point every six minutes of the game, ten of them, at 40
/// frames a second.
constexpr long kFramesPerSecond = 40;
constexpr long kRestFrames = 10L * 6 * 60 * kFramesPerSecond;
/// The back key's box, its log-out button, and the server list's way in.
constexpr std::string_view kLogOut = "btn_zx.png";
constexpr std::string_view kEnter = "btngotogame1.png";
constexpr int kQuitAttempts = 20;
constexpr int kQuitWait = 40;
/// The face beside the tutorial's speech.
constexpr std::string_view kHelperFace = "playerhelphead.png";
/// Frames watched after the login again.
constexpr int kWatchedFrames = 400;
constexpr size_t kWeaponSlot = 0;
constexpr size_t kArmourSlot = 1;
constexpr int32_t kFirstHero = 7;
constexpr int32_t kHeroTwo = 2;
constexpr int kFirstMap = 2;
constexpr int kShortestRun = 3;
/// The last map to pass unless asked for another: the build says which.
constexpr uint32_t kLastMap = BANNERS_BOT_LAST_MAP;
/// The campaign's last map, which leads to no other.
constexpr int kCampaignEnd = 10;
constexpr uint32_t kTutorialDone = 8;
/// The same tap again and again for this long (three minutes of the game, in frames): the bot is stuck.
/// A pawn held in the stocks, the jail or the labour camp plays its next three turns by itself, and
/// each of those rounds plays every pawn's turn: the board takes up to a minute and a half without a
/// tap that does anything, and the dice comes back after it.
constexpr long kStuckFrames = 3 * 60 * 40;
/// Wall-clock seconds the run may take for each map before it stops and says where it stands.
constexpr uint32_t kSecondsPerMap = BANNERS_BOT_SECONDS_PER_MAP;
constexpr long kTraceFrames = 40000;
constexpr long kShotFrames = 400;
/// The end of the game's log that a failure shows.
constexpr size_t kLogShown = 2000;
/// Dice taps without any page coming or going, after which the board has stopped answering.
constexpr int kRollsWithoutAPage = 400;
/// Rolls between two visits to the battle list.
constexpr int kRollsPerFight = 6;
/// Game time the bot may take per map, in frames (a frame is 25 ms of the game's clock).
constexpr int kFramesPerMap = 40 * 60 * 60 * 40;

uint32_t fromEnvironment(const char* name, uint32_t fallback) {
    const char* set = std::getenv(name);
    return set && *set ? static_cast<uint32_t>(std::strtoul(set, nullptr, 10)) : fallback;
}

/// The pages that the landings open. Raising a building needs a third landing on one's own plot, which
/// the short run does not always bring: the long run looks for that page as well.
constexpr UITYPE kBuildingPages[] = {
    UITYPE_BUY_LAND, UITYPE_BUILD,      UITYPE_HOSPITAL,   UITYPE_PLAYGROUND,
    UITYPE_TAVERN,   UITYPE_BLACKSMITH, UITYPE_BINGSHU_UP, UITYPE_FIGHT_PVE_TRIGGER};
constexpr UITYPE kOwnPlotPages[] = {UITYPE_BUILD_UP};
/// The chapters of the map after the first battle map end at this stage.
constexpr uint32_t kThirdMapChapters = 7;

} // namespace

bool sameSight(const drive::Sight& one, const drive::Sight& other) {
    return one.texts == other.texts &&
           std::ranges::equal(one.images, other.images, [](const auto& a, const auto& b) {
               return a.name == b.name && a.x == b.x && a.y == b.y;
           });
}

class BotPlay : public ShellFixture, public testing::WithParamInterface<Pace> {
protected:
    /// What `look` answers: the bot knows nothing of the game but that.
    bot::View view() const {
        drive::Seen seen = drive::lookAt(*session);
        bot::View view{{}, std::move(seen.sight)};
        for (int kind : seen.open)
            view.open.push_back(static_cast<UITYPE>(kind));
        return view;
    }

    void play(int count) {
        session->frames(count);
        framesPlayed += count;
    }

    /// The game put down while the move points come back: nothing is touched, so the clock goes on in
    /// steps of a second, which the board takes as it takes a slow frame.
    void rest() {
        for (long second = 0; second < kRestFrames / kFramesPerSecond; ++second)
            engine::Director::shared().step(1.0f);
        framesPlayed += kRestFrames;
        // A rest is no time spent tapping in vain.
        lastTapAt += kRestFrames;
    }

    /// Frames until the screen shows the same for a while, or the longest wait has passed.
    void settle() {
        drive::Sight before = view().sight;
        for (int waited = 0; waited < kLongestWait; waited += kStillFrames) {
            play(kStillFrames);
            drive::Sight now = view().sight;
            if (sameSight(now, before))
                return;
            before = std::move(now);
        }
    }

    /// One look and its answer, then the frames until the next look.
    void step() {
        if (player.takeRest())
            return rest();
        if (player.waiting()) {
            player.passLook();
            return play(1);
        }
        if (GetParam() == Pace::Patient)
            settle();
        const bot::View seen = view();
        const int rollsBefore = player.rollsMade();
        if (const auto tap = player.decide(seen)) {
            repeatedFor = player.repeats() > 1 ? repeatedFor + framesPlayed - lastTapAt : 0;
            lastTapAt = framesPlayed;
            if (std::getenv("BANNERS_BOT_TAPS"))
                std::cout << fmt::format("tap {} at frame {} on map {} {}\n", tap->picture, framesPlayed,
                                         GameData::Instance()->mapId, fmt::join(seen.sight.texts, "|"));
            if (tap->to)
                session->drag(tap->at, *tap->to);
            else
                session->tap(tap->at);
        }
        if (player.rollsMade() != rollsBefore && player.rollsMade() % kRollsPerFight == 0)
            player.wantFight();
        play(1);
        if (GameData::Instance()->mapId > 0)
            mapsReached.insert(GameData::Instance()->mapId);
    }

    std::string story() const {
        std::string text = fmt::format(
            "seed {} map {} stage {} rolls {} frames {} fights won {} lost {} (strongest level beaten {})\n"
            "last taps: {}\nopen:",
            seed, GameData::Instance()->mapId, stage(), player.rollsMade(), framesPlayed, player.fightsWon(),
            player.fightsLost(), player.strongestBeaten(), player.lastTaps());
        if (!engine::Director::shared().touches().isEnabled())
            text += " (touches off)";
        if (GameMapScene* board = GameMapScene::board()) {
            text += fmt::format(" (acting camp {}, walking {}, round {}, quiet {})", board->actingCamp,
                                board->pawnWalking, board->isRoundRunning(), board->isQuiet());
            for (const auto& pawn : board->getActors())
                text += fmt::format(" [camp {} acting {} ended {} queue {} actions {}]", pawn->camp,
                                    pawn->isActing, pawn->moveEndReceived, pawn->getActionQueue().size(),
                                    pawn->runningActionCount());
        }
        for (UITYPE kind : UIManager::Instance()->openKinds())
            text += fmt::format(" {}", static_cast<int>(kind));
        if (const auto* menu = UIManager::Instance()->layer<SysMenuLayer>(UITYPE_SYS_MENU))
            text += fmt::format(" (menu sliding {} asked {} toggle {})", menu->slideState(),
                                static_cast<int>(menu->requestedState()),
                                menu->getMenuButton() && menu->getMenuButton()->isEnabled() ? "on" : "off");
        Player& me = *Player::Instance();
        text += fmt::format(
            "\narmy: level {}, {} in service, {} in reserve, formation {}:", me.getPlayerBaseInfo().level,
            me.getPlayerHeroNum(), me.getPlayerHeroList()->getLaidoHeroListNum(), me.getQueueSelectID());
        text += fmt::format(" troops {}, gold {} (shown {});", me.getPlayerBaseInfo().troops,
                            me.getPlayerBaseInfo().gold, bot::Bot::goldShown(view()).value_or(-1));
        for (int index = 0; index < me.getPlayerHeroNum(); ++index)
            if (const auto* hero = me.getPlayerHeroList()->FindHeroInfoForIndex(index))
                text += fmt::format(" hero {} lv {} health {} soldiers {};", hero->heroId, hero->level,
                                    hero->health, hero->soldiers);
        for (int index = 0; index < me.getQueueInfoNum(); ++index)
            if (const auto* queue = me.getQueueInfoWithIndex(index))
                text += fmt::format(" [{} lv {}: {}]", queue->queueId, queue->level,
                                    fmt::join(queue->heroIds, ","));
        text += shownPicturesAndTexts();
        text += "\nlog: " + logged.substr(logged.size() > kLogShown ? logged.size() - kLogShown : 0);
        return text;
    }

    /// Quits by the back key's box and its log-out button, and logs in again from the server list, by
    /// taps; whether the board came back.
    bool logOutAndIn() {
        bool loggedOut = false;
        for (int attempt = 0; attempt < kQuitAttempts && !loggedOut; ++attempt) {
            if (tapImage(kLogOut)) {
                loggedOut =
                    runUntil([&] { return state() == GameMain::GAMESTATE_MAINMENU; }, kPatienceFrames);
                break;
            }
            session->back();
            play(kQuitWait);
        }
        if (!loggedOut || !runUntil([&] { return imageAt(kEnter).has_value(); }) || !tapImage(kEnter))
            return false;
        return runUntil(
            [&] { return state() == GameMain::GAMESTATE_GAMEMAP && !isOpen(UITYPE_CONNECT_BLANK); },
            kPatienceFrames * 4);
    }

    /// What of the tutorial shows now, if anything.
    std::string tutorialShown() const {
        std::string shown;
        for (UITYPE kind :
             {UITYPE_GAME_NO_TOUCH, UITYPE_BUTTON_TIP, UITYPE_BLACK_CAPTION, UITYPE_BLACK_SKILL})
            if (isOpen(kind))
                shown += fmt::format(" page {}", static_cast<int>(kind));
        for (std::string_view picture : {bot::kFinger, kHelperFace})
            if (imageAt(picture))
                shown += fmt::format(" {}", picture);
        if (GameData::Instance()->helpRunning)
            shown += " a chapter running";
        return shown;
    }

    static uint32_t stage() { return Player::Instance()->GetUserInfo(UserInfoType::TutorialStage); }

    /// The same tap, again and again, for a minute of the game.
    bool stuck() const { return repeatedFor > kStuckFrames; }

    long repeatedFor = 0;
    long lastTapAt = 0;
    uint32_t seed = fromEnvironment("BANNERS_SEED", 1);
    bot::Bot player;
    long framesPlayed = 0;
    std::set<int> mapsReached;
};

TEST_P(BotPlay, ANewPlayerGoesThroughTheTutorialAndTheMapsByTapsAlone) {
    const int lastMap = static_cast<int>(fromEnvironment("BANNERS_BOT_MAP", kLastMap));
    engine::pinChanceSeed(seed);
    renewSingletons<GameData, Player>(); // a new player, whatever map an earlier run reached
    launch(kWindow);
    const auto started = std::chrono::steady_clock::now();
    // Past the last map the server moves the player on: reaching the next one is passing it.
    const long limit = static_cast<long>(kFramesPerMap) * (lastMap - kFirstMap + 1);
    const auto budget = std::chrono::seconds(fromEnvironment(
        "BANNERS_BOT_SECONDS", kSecondsPerMap * static_cast<uint32_t>(lastMap - kFirstMap + 1)));
    const bool trace = std::getenv("BANNERS_BOT_TRACE") != nullptr;
    int mapShown = 0;
    const bool whole = lastMap > kShortestRun;
    // Passing a map shows as reaching the next; the campaign's last map leads nowhere, and its boss
    // beaten passes it.
    const bool campaign = lastMap >= kCampaignEnd;
    const int goal = campaign ? kCampaignEnd : lastMap + 1;
    const auto campaignPassed = [] { return Player::Instance()->checkMapIsPass(kCampaignEnd); };
    // The short run goes on past its map until the next map's chapters are over and every page was seen.
    const auto done = [&] {
        if (!mapsReached.contains(goal) || (campaign && !campaignPassed()))
            return false;
        if (whole)
            return true;
        const auto seen = [&](UITYPE page) { return player.pagesOpened().contains(page); };
        return stage() >= kThirdMapChapters && std::ranges::all_of(kBuildingPages, seen) &&
               std::ranges::all_of(bot::kDrawer,
                                   [&](const bot::DrawerEntry& entry) { return seen(entry.page); });
    };
    while (!done() && framesPlayed < limit && !stuck() && player.rollsWithoutAPage() < kRollsWithoutAPage &&
           std::chrono::steady_clock::now() - started < budget) {
        step();
        if (trace && (GameData::Instance()->mapId != mapShown || framesPlayed % kTraceFrames == 0)) {
            mapShown = GameData::Instance()->mapId;
            std::cout << story() << std::endl;
        }
        if (const char* folder = std::getenv("BANNERS_SHOTS"); folder && framesPlayed % kShotFrames == 0)
            session->shot(std::filesystem::path(folder) / fmt::format("bot-{:08}.png", framesPlayed));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::vector<int> pages;
    for (UITYPE page : player.pagesOpened())
        pages.push_back(page);
    std::cout << fmt::format(
        "seed {}: played to map {} in {:.1f} s, {} frames, {} rolls, fights won {} lost {} "
        "(strongest level beaten {}); pages {}\n",
        seed, GameData::Instance()->mapId, seconds, framesPlayed, player.rollsMade(), player.fightsWon(),
        player.fightsLost(), player.strongestBeaten(), fmt::join(pages, " "));
    EXPECT_LT(player.rollsWithoutAPage(), kRollsWithoutAPage) << "the dice stopped answering\n" << story();
    EXPECT_FALSE(stuck()) << "the same tap changed nothing\n" << story();
    for (int map = kFirstMap + 1; map <= goal; ++map)
        EXPECT_TRUE(mapsReached.contains(map)) << "map " << map << " never reached\n" << story();
    if (campaign) {
        EXPECT_TRUE(campaignPassed()) << "the last map's boss is beaten\n" << story();
    }
    if (lastMap >= 9) {
        EXPECT_GE(stage(), kTutorialDone) << story();
    } else {
        EXPECT_GE(stage(), kThirdMapChapters) << story();
    }
    if (whole) {
        for (UITYPE page : kOwnPlotPages)
            EXPECT_TRUE(player.pagesOpened().contains(page)) << "page " << page << " never opened\n"
                                                             << story();
    }
    for (UITYPE page : kBuildingPages)
        EXPECT_TRUE(player.pagesOpened().contains(page)) << "page " << page << " never opened\n" << story();
    for (const bot::DrawerEntry& entry : bot::kDrawer)
        EXPECT_TRUE(player.pagesOpened().contains(entry.page))
            << "drawer page " << entry.page << " never opened\n"
            << story();

    // The chapters on the third map left hero 7 wearing the quest's weapon, strengthened, and its
    // armour; the last one, on the map where hero 2 joins, put him into service.
    Player& me = *Player::Instance();
    const protocol::Msg_PlayerHeroInfo* seven = me.getPlayerHeroList()->FindHeroInfo(kFirstHero);
    ASSERT_NE(seven, nullptr);
    const PlayerItem& bags = *me.getPlayerItemList();
    const auto* weapon =
        bags.FindItemByGuid(protocol::ItemPacketType::Equipment, seven->equipment[kWeaponSlot]);
    ASSERT_NE(weapon, nullptr) << story();
    EXPECT_GT(weapon->level, 0);
    EXPECT_NE(bags.FindItemByGuid(protocol::ItemPacketType::Equipment, seven->equipment[kArmourSlot]),
              nullptr);
    if (stage() >= kTutorialDone) {
        EXPECT_NE(me.getPlayerHeroList()->FindHeroInfo(kHeroTwo), nullptr) << "hero 2 is in service";
    }

    // The next login starts nothing: no chapter, speech, finger or blocker, however long it is watched.
    ASSERT_TRUE(logOutAndIn()) << story();
    std::string shown;
    for (int frame = 0; frame < kWatchedFrames && shown.empty(); ++frame) {
        play(1);
        shown = tutorialShown();
    }
    EXPECT_EQ(shown, "") << story();
}

INSTANTIATE_TEST_SUITE_P(Pace, BotPlay, testing::Values(Pace::Patient, Pace::Quick),
                         [](const auto& pace) { return pace.param == Pace::Patient ? "Patient" : "Quick"; });
