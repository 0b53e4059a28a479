// The tutorial's chapters played by a new account on the practice server, by taps on what the screen
// shows: patiently and as fast as the frames allow, interrupted by logging out and in again, and with
// the requests the chapters send.

#include "Help/TutorialPlay.h"

#include "Config/BattleInfoManager.h"
#include "Config/ErrorDescriptionInfoManager.h"
#include "Config/MapInfoManager.h"
#include "Config/UITextManager.h"
#include "Fight/FightLayer.h"
#include "Game/Player/PlayerHero.h"
#include "Game/Player/PlayerItem.h"
#include "Widget/ExitMenu.h"
#include "practice/PlayerState.h"
#include "practice/Refusal.h"

#include <fmt/ranges.h>

#include <algorithm>

using protocol::MsgId;

namespace {

// The counter as each chapter leaves it for its triggers, in order: what a player sees the tutorial
// wait for, one value per tap, walk, reply, timer or slide.
const std::vector<int> kChapterOne{1,  4,  5,  6,  7,  9,  10, 11, 14, 15, 16, 17, 18, 19, 21, 22,
                                   24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 36, 37, 38, 41, 42, 43,
                                   44, 45, 46, 47, 48, 50, 53, 54, 56, 57, 59, 60, 62, 63, 64, 66,
                                   67, 69, 70, 71, 73, 74, 76, 77, 78, 79, 80, 81, 82, 83};
const std::vector<int> kChaptersTwoThree{84, 85, 86, 87, 88, 89, 92, 93, 95, 96, 98, 99, 100, 101, 102, 103};
const std::vector<int> kChaptersFourToSeven{104, 105, 106, 107, 108, 109, 110, 113, 114, 115, 116,
                                            117, 118, 119, 120, 121, 122, 123, 124, 127, 128, 129,
                                            130, 131, 133, 134, 136, 137, 138, 139, 140};
const std::vector<int> kChapterEight{141, 142, 143, 144, 145, 146, 147, 149, 150, 151};

constexpr size_t kWeaponSlot = 0;
constexpr size_t kArmourSlot = 1;
constexpr int kHeroTwoMap = 9;
constexpr int32_t kHeroTwo = 2;
constexpr uint32_t kAccount = 1;
/// Between the chapters the board's own dialogs come and go: a few frames between taps.
constexpr int kFreePace = 10;

/// Whether every value of `part` comes in `whole`, in order.
bool within(const std::vector<int>& part, const std::vector<int>& whole) {
    auto at = whole.begin();
    for (int value : part) {
        at = std::find(at, whole.end(), value);
        if (at == whole.end())
            return false;
        ++at;
    }
    return true;
}

/// The waits a player sees: a reply may come within the frame that sent its request, so that the counter
/// it leaves is never seen between two frames.
std::vector<int> withoutReplies(std::vector<int> waits) {
    std::erase_if(waits, [](int counter) { return counter == 44 || counter == 80; });
    return waits;
}

/// The values of `seen` from `first` on, up to and including `last`.
std::vector<int> between(const std::vector<int>& seen, int first, int last) {
    auto from = std::ranges::find(seen, first);
    auto to = std::ranges::find(seen, last);
    if (from == seen.end() || to == seen.end() || to < from)
        return {};
    return {from, to + 1};
}

} // namespace

class Chapters : public TutorialPlay {
protected:
    /// A new player on the first map, whose first chapter has just started.
    void newPlayer() {
        start();
        enterBoard();
        ASSERT_EQ(gameData().mapId, 2);
        ASSERT_EQ(counter(), 1) << "the opening caption";
    }
    bool chapterOver(int next) const { return counter() == next && !gameData().helpRunning; }
    /// The requests sent while the counter was within [from, to).
    std::vector<MsgId> sentWhile(int from, int to) const {
        std::vector<MsgId> ids;
        for (auto [at, id] : sentAt)
            if (at >= from && at < to)
                ids.push_back(id);
        return ids;
    }
    /// Between the chapters: the current map's boss, fought from its launch page by taps, passes the map.
    void beatTheBoss() {
        const int map = gameData().mapId;
        const MapInfo* row = MapInfoManager::Instance()->FindMapInfo(map);
        const BattleInfo* battle =
            row ? BattleInfoManager::Instance()->FindBattleInfo(row->battleId) : nullptr;
        ASSERT_NE(battle, nullptr);
        for (int32_t point : battle->pointIds)
            if (BattleInfoManager::Instance()->FindBattlePointInfo(point)->kind == BattlePointInfo::kBossKind)
                gameData().battlePointId = point;
        UIManager::Instance()->createUI(UITYPE_FIGHT_PVE_TRIGGER, board()->scene());
        ASSERT_TRUE(playFreely([&] { return passedOnServer(map); }, kFreePace, 6000));
        // The result page, closed.
        ASSERT_TRUE(
            playFreely([&] { return !UIManager::Instance()->getLayer(UITYPE_FIGHT_END); }, kFreePace, 1000));
    }
    /// Whether the server has the player past that map (the client learns of it only at its next entry).
    bool passedOnServer(int map) {
        bool passed = false;
        server->changePlayer(kAccount, [&](practice::PlayerState& player, practice::Link*) {
            passed = player.hasPassed(map);
        });
        return passed;
    }
    /// Hero 2 joins the reserve, as the server has him join on reaching his map.
    void joinHeroTwo() {
        ASSERT_TRUE(server->changePlayer(kAccount, [](practice::PlayerState& player, practice::Link*) {
            player.reserve.push_back({kHeroTwo, 1, 0, protocol::Msg_PlayerHeroInfo::kFullHealth});
            player.reserveGiven = 1;
        }));
    }
};

class ChaptersAtPace : public Chapters, public testing::WithParamInterface<int> {};

TEST_P(ChaptersAtPace, TheFirstMapsChapterWalksFightsAndMovesOnToTheNextMap) {
    newPlayer();
    ASSERT_TRUE(play([&] { return gameData().mapId == 3 && onBoard(); }, GetParam()))
        << seen() << " state " << state() << " map " << gameData().mapId << " asked "
        << gameData().changeMapAsked << "\n"
        << logged.substr(logged.size() > 3000 ? logged.size() - 3000 : 0);
    EXPECT_TRUE(within(between(steps, 1, 83), kChapterOne)) << seen();
    EXPECT_TRUE(within(withoutReplies(kChapterOne), steps)) << seen();
    // The three walks end beside the general, at the hall and at the city.
    for (auto [after, tile] : {std::pair{19, 157}, {32, 130}, {48, 68}}) {
        const auto found =
            std::ranges::find_if(tiles, [step = after](auto entry) { return entry.first == step; });
        ASSERT_NE(found, tiles.end());
        EXPECT_EQ(found->second, tile) << "the walk before step " << after;
    }
    // After the board's entry, the chapter asks the server for nothing but these.
    std::vector<MsgId> chapterOne = sentWhile(2, 84);
    const auto last = std::ranges::find(chapterOne, MsgId::ChangeMap);
    ASSERT_NE(last, chapterOne.end());
    chapterOne.erase(last + 1, chapterOne.end());
    EXPECT_EQ(chapterOne, (std::vector<MsgId>{MsgId::LearnTechnology, MsgId::SaveQueueInfo, MsgId::Collect,
                                              MsgId::GetNewPlayHelpNumPush, MsgId::ChangeMap}));
    EXPECT_EQ(stage(), 1u);
    // The speech bubbles of the two fights show whole, clear of the end button.
    EXPECT_TRUE(bubblesCut.empty()) << fmt::format("{}", fmt::join(bubblesCut, " "));
}

TEST_P(ChaptersAtPace, TheSecondMapsChaptersShowTheQuestsAndPlayACard) {
    newPlayer();
    ASSERT_TRUE(play([&] { return gameData().mapId == 3 && onBoard(); }, kQuick));
    ASSERT_TRUE(play([&] { return chapterOver(103); }, GetParam())) << seen();
    EXPECT_TRUE(within(between(steps, 84, 103), kChaptersTwoThree)) << seen();
    EXPECT_TRUE(within(kChaptersTwoThree, steps)) << seen();
    EXPECT_EQ(stage(), 3u);
    EXPECT_TRUE(gameData().getMenuStateByTag(eMenuTag::Missions));
    EXPECT_TRUE(gameData().getMenuStateByTag(eMenuTag::Cards));
    EXPECT_FALSE(UIManager::Instance()->getLayer(UITYPE_GAME_NO_TOUCH));
}

INSTANTIATE_TEST_SUITE_P(Pace, ChaptersAtPace, testing::Values(TutorialPlay::kPatient, TutorialPlay::kQuick),
                         [](const auto& pace) { return pace.param == 0 ? "Quick" : "Patient"; });

TEST_F(Chapters, ARefusedLevySaysWhyAndTheChapterGoesOn) {
    newPlayer();
    ASSERT_TRUE(play([&] { return counter() == 79; }, kQuick));
    constexpr uint16_t kCoolDown = 2013;
    controls().refuse(MsgId::Collect, protocol::ResultCode{kCoolDown});
    const std::string why =
        ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(kCoolDown)->text;
    bool told = false;
    ASSERT_TRUE(play(
        [&] {
            told = told || showsText(why);
            return counter() > 80;
        },
        kQuick, 2000))
        << seen();
    EXPECT_TRUE(told);
    EXPECT_TRUE(play([&] { return gameData().mapId == 3 && onBoard(); }, kQuick));
}

class EndButton : public Chapters, public testing::WithParamInterface<int> {};

// Over the bubbles (counter 5) the button moves on to the skill; during the playback (counter 9) it only
// ends it. Either way the rest of the chapter plays, each step once.
TEST_P(EndButton, DuringTheFirstFightPassesOverNothingButItsBubbles) {
    newPlayer();
    ASSERT_TRUE(play([&] { return counter() == GetParam(); }, kQuick));
    frames(2);
    auto* battle = UIManager::Instance()->layer<FightLayer>(UITYPE_FIGHT);
    ASSERT_NE(battle, nullptr);
    session->tap(centreOf(*battle->getEndButton()));
    ASSERT_TRUE(play([&] { return counter() >= 10; }, kQuick, 400));
    EXPECT_EQ(counter(), 10) << "the skill demonstration of step 9 comes next";
    EXPECT_TRUE(play([&] { return gameData().mapId == 3 && onBoard(); }, kQuick)) << seen();
    EXPECT_TRUE(within(withoutReplies(between(kChapterOne, 10, 83)), steps)) << seen();
    EXPECT_TRUE(within(between(steps, 10, 83), kChapterOne)) << seen();
    EXPECT_EQ(stage(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Counter, EndButton, testing::Values(5, 9), [](const auto& at) {
    return at.param == 5 ? "OverTheBubbles" : "DuringThePlayback";
});

// Pressed late in a bubble, the button still leaves step 9's skill demonstration its whole time: the
// bubble's end, due meanwhile, moves nothing on.
TEST_F(Chapters, TheEndButtonLateInABubbleLeavesTheSkillItsTime) {
    newPlayer();
    ASSERT_TRUE(play([&] { return counter() == 5; }, kQuick));
    // Step 4's bubble shows 1.7 s and the tutorial waits 1.2 s after it: press some 0.4 s before that.
    frames(100);
    ASSERT_EQ(counter(), 5);
    auto* battle = UIManager::Instance()->layer<FightLayer>(UITYPE_FIGHT);
    ASSERT_NE(battle, nullptr);
    session->tap(centreOf(*battle->getEndButton()));
    frames(24); // past the bubble's end, within the skill's 0.8 s
    EXPECT_EQ(counter(), 10);
    EXPECT_NE(UIManager::Instance()->getLayer(UITYPE_BLACK_SKILL), nullptr);
    EXPECT_TRUE(play([&] { return gameData().mapId == 3 && onBoard(); }, kQuick)) << seen();
    EXPECT_TRUE(within(withoutReplies(between(kChapterOne, 10, 83)), steps)) << seen();
}

TEST_F(Chapters, LoggingInAgainInTheMiddleOfAChapterResumesOrMovesOnAndNeverHangs) {
    newPlayer();
    struct Break {
        int counter;
        int resumesAt; // the counter the next entry leaves, waiting for its first trigger
    };
    // Before the stage report the chapter starts again; after it the next chapter comes, or none.
    for (const Break b : {Break{31, 1}, Break{71, 1}, Break{86, 84}, Break{95, 92}, Break{100, 100}}) {
        ASSERT_TRUE(play([&] { return counter() == b.counter; }, kQuick)) << seen();
        logInAgain();
        ASSERT_TRUE(until([&] { return counter() == b.resumesAt; }, 400)) << b.counter << ": " << counter();
    }
    // On the second map at stage 3 nothing starts, and the board is the player's.
    frames(400);
    EXPECT_EQ(counter(), 100);
    EXPECT_FALSE(gameData().helpRunning);
    EXPECT_FALSE(UIManager::Instance()->getLayer(UITYPE_GAME_NO_TOUCH));
}

TEST_F(Chapters, LoggingInAgainInTheLaterChaptersResumesOrMovesOnAndNeverHangs) {
    newPlayer();
    ASSERT_TRUE(play([&] { return chapterOver(103); }, kQuick)) << seen();
    ASSERT_NO_FATAL_FAILURE(beatTheBoss());
    ASSERT_NO_FATAL_FAILURE(logInAgain());
    ASSERT_EQ(gameData().mapId, 4);
    struct Break {
        int counter;
        int resumesAt;
    };
    // Chapters 4 to 7 on the third map: before each stage report the chapter starts again, after it the
    // next one does (chapter 6 with its drawer sliding open), and after chapter 7's report none.
    for (const Break b : {Break{106, 104}, Break{110, 113}, Break{117, 113}, Break{123, 121}, Break{130, 127},
                          Break{136, 136}}) {
        ASSERT_TRUE(play([&] { return counter() == b.counter; }, kQuick)) << seen();
        logInAgain();
        ASSERT_TRUE(until([&] { return counter() == b.resumesAt; }, 400)) << b.counter << ": " << counter();
    }
    frames(200);
    EXPECT_EQ(counter(), 136);
    EXPECT_FALSE(gameData().helpRunning);
    EXPECT_FALSE(UIManager::Instance()->getLayer(UITYPE_GAME_NO_TOUCH));

    // Chapter 8, where hero 2 joins: before its report it starts again, after it nothing does.
    ASSERT_TRUE(controls().setMap("1", kHeroTwoMap));
    ASSERT_NO_FATAL_FAILURE(joinHeroTwo());
    ASSERT_NO_FATAL_FAILURE(logInAgain());
    ASSERT_TRUE(until([&] { return counter() == 141; }, 400)) << counter();
    for (const Break b : {Break{146, 141}, Break{149, 149}}) {
        ASSERT_TRUE(play([&] { return counter() == b.counter; }, kQuick)) << seen();
        logInAgain();
        ASSERT_TRUE(until([&] { return counter() == b.resumesAt; }, 400)) << b.counter << ": " << counter();
    }
    frames(200);
    EXPECT_EQ(stage(), 8u);
    EXPECT_FALSE(gameData().helpRunning);
    EXPECT_FALSE(UIManager::Instance()->getLayer(UITYPE_GAME_NO_TOUCH));
    EXPECT_EQ(askedTap(), std::nullopt);
}

// With five heroes in service already, the last chapter's press of the service button is refused: the
// refusal shows, the chapter plays to its end and hero 2 stays in reserve.
TEST_F(Chapters, TheLastChapterWithAFullLineUpSaysSoAndEndsWithHeroTwoInReserve) {
    newPlayer();
    ASSERT_TRUE(server->changePlayer(kAccount, [](practice::PlayerState& player, practice::Link*) {
        const protocol::Msg_PlayerHeroInfo first = player.heroes.front();
        for (int32_t hero : {1, 3, 4, 5})
            if (player.heroes.size() < 5) {
                player.heroes.push_back(first);
                player.heroes.back().heroId = hero;
                player.heroes.back().equipment = {};
            }
    }));
    ASSERT_TRUE(controls().setStage("1", 7));
    ASSERT_TRUE(controls().setMap("1", kHeroTwoMap));
    ASSERT_NO_FATAL_FAILURE(joinHeroTwo());
    ASSERT_NO_FATAL_FAILURE(logInAgain());
    ASSERT_EQ(Player::Instance()->getPlayerHeroNum(), 5);
    const std::string refusal = UITextManager::Instance()->FindTextInfo("heroupto5")->text;
    bool told = false;
    ASSERT_TRUE(play(
        [&] {
            told = told || showsText(refusal);
            return chapterOver(PlayerHelpManager::kFinished);
        },
        kQuick))
        << seen();
    // The message may still wait its turn behind the last taps.
    EXPECT_TRUE(told || until([&] { return showsText(refusal); }, 200)) << "the hero manager says why";
    EXPECT_EQ(stage(), 8u);
    EXPECT_EQ(Player::Instance()->getPlayerHeroList()->FindHeroInfo(kHeroTwo), nullptr) << "in reserve";
    EXPECT_FALSE(UIManager::Instance()->getLayer(UITYPE_GAME_NO_TOUCH));
    EXPECT_EQ(askedTap(), std::nullopt);
}

// Without hero 2 there is no one to select: the service button is not pressed for the hero the page
// selects by itself, hero 7, who would go to the reserve and leave no one in service.
TEST_F(Chapters, TheLastChapterWithoutHeroTwoPressesNoServiceButtonAndEnds) {
    constexpr int32_t kHeroSeven = 7;
    newPlayer();
    ASSERT_TRUE(controls().setStage("1", 7));
    ASSERT_TRUE(controls().setMap("1", kHeroTwoMap));
    ASSERT_NO_FATAL_FAILURE(logInAgain());
    ASSERT_EQ(Player::Instance()->getPlayerHeroList()->FindHeroInfo(kHeroTwo), nullptr);
    ASSERT_TRUE(play([&] { return chapterOver(PlayerHelpManager::kFinished); }, kQuick)) << seen();
    const std::vector<MsgId> sent = sentWhile(141, PlayerHelpManager::kFinished + 1);
    EXPECT_EQ(std::ranges::count(sent, MsgId::LaidoffHero), 0);
    EXPECT_EQ(std::ranges::count(sent, MsgId::GetNewPlayHelpNumPush), 1) << "the stage is still reported";
    EXPECT_EQ(stage(), 8u);
    EXPECT_NE(Player::Instance()->getPlayerHeroList()->FindHeroInfo(kHeroSeven), nullptr) << "in service";
    EXPECT_FALSE(UIManager::Instance()->getLayer(UITYPE_GAME_NO_TOUCH));
}

TEST_P(ChaptersAtPace, TheLaterChaptersEquipAndStrengthenHeroSevenAndPutHeroTwoIntoService) {
    newPlayer();
    strayTaps = true;
    ASSERT_TRUE(play([&] { return chapterOver(103); }, kQuick)) << seen();
    ASSERT_NO_FATAL_FAILURE(beatTheBoss());
    ASSERT_NO_FATAL_FAILURE(logInAgain()); // the server has moved the player on to the third map
    ASSERT_EQ(gameData().mapId, 4);
    ASSERT_TRUE(play([&] { return chapterOver(140); }, GetParam())) << seen();
    EXPECT_TRUE(within(between(steps, 104, 140), kChaptersFourToSeven)) << seen();
    EXPECT_TRUE(within(kChaptersFourToSeven, steps)) << seen();
    EXPECT_EQ(stage(), 7u);
    // Hero 7 wears the quest's weapon, strengthened, and its armour.
    const protocol::Msg_PlayerHeroInfo* seven = Player::Instance()->getPlayerHeroList()->FindHeroInfo(7);
    ASSERT_NE(seven, nullptr);
    const PlayerItem& bags = *Player::Instance()->getPlayerItemList();
    const auto* weapon =
        bags.FindItemByGuid(protocol::ItemPacketType::Equipment, seven->equipment[kWeaponSlot]);
    const auto* armour =
        bags.FindItemByGuid(protocol::ItemPacketType::Equipment, seven->equipment[kArmourSlot]);
    ASSERT_NE(weapon, nullptr);
    EXPECT_GT(weapon->level, 0);
    EXPECT_NE(armour, nullptr);

    // On the map where hero 2 joins: the server's move there stands in for the maps between.
    ASSERT_TRUE(controls().setMap("1", kHeroTwoMap));
    ASSERT_NO_FATAL_FAILURE(joinHeroTwo());
    ASSERT_NO_FATAL_FAILURE(logInAgain());
    ASSERT_TRUE(play([&] { return chapterOver(PlayerHelpManager::kFinished); }, GetParam())) << seen();
    EXPECT_TRUE(within(kChapterEight, steps)) << seen();
    EXPECT_EQ(stage(), 8u);
    EXPECT_NE(Player::Instance()->getPlayerHeroList()->FindHeroInfo(2), nullptr) << "hero 2 is in service";

    // Every kind of finger the steps use covered its live button, or the grid's open place, each time.
    std::vector<int> uncovered;
    for (int kind = 0; kind < kTipKinds; ++kind)
        if (kind != TIP_FIGHT_END && !fingerCovers[kind])
            uncovered.push_back(kind);
    EXPECT_TRUE(uncovered.empty()) << fmt::format("{}", fmt::join(uncovered, " "));
    // And its tip lay on what it pointed at, not on the drawer's entry beside it.
    std::vector<int> offTarget;
    for (const auto& [kind, onTarget] : fingerTipsOnTarget)
        if (!onTarget)
            offTarget.push_back(kind);
    EXPECT_TRUE(offTarget.empty()) << fmt::format("{}", fmt::join(offTarget, " "));
    EXPECT_TRUE(fingerTipsOnTarget.contains(TIP_PLAYER) && fingerTipsOnTarget.contains(TIP_STRENGTHEN_ENTRY));
    EXPECT_TRUE(strayTapsTaken.empty())
        << "taps beside the finger moved on at " << fmt::format("{}", fmt::join(strayTapsTaken, " "));

    // The next login starts nothing.
    logInAgain();
    frames(200);
    EXPECT_EQ(counter(), PlayerHelpManager::kFinished);
    EXPECT_FALSE(gameData().helpRunning);
    EXPECT_EQ(askedTap(), std::nullopt);
    EXPECT_FALSE(UIManager::Instance()->getLayer(UITYPE_GAME_NO_TOUCH));
}

// The requests only the tutorial sends, as its first chapter ends: the stage report, which has no answer,
// and the map change. Refused or unanswered, the player is told why the map stays (the refusal's text, or
// the lost link's box) and can go on, through the taps a player would make: a roll goes out, or, where the
// server made the change, the next chapter takes the player on.
struct TutorialRequest {
    MsgId id;
    bool refused;
};

class TutorialAnswerless : public Chapters, public testing::WithParamInterface<TutorialRequest> {
protected:
    int rolls() const {
        return static_cast<int>(std::ranges::count(server->controls().requestsSeen(), MsgId::PlayerMove));
    }
};

TEST_P(TutorialAnswerless, TellsThePlayerAndLeavesThemAbleToAct) {
    const TutorialRequest& test = GetParam();
    newPlayer();
    constexpr uint16_t kBusy = 2201;
    if (test.refused)
        controls().refuse(test.id, protocol::ResultCode{kBusy});
    else
        controls().swallow(test.id);
    const ErrorDescriptionInfoManager& errors = *ErrorDescriptionInfoManager::Instance();
    const auto told = [&] {
        return findOnStage<ExitMenu>() != nullptr ||
               std::ranges::any_of(session->look().texts, [&](const std::string& text) {
                   for (int code : {static_cast<int>(kBusy),
                                    static_cast<int>(practice::resultOf(practice::Refusal::MapLocked))})
                       if (const ErrorDescriptionInfo* row = errors.FindErrorDescriptionInfo(code);
                           row && row->text == text)
                           return true;
                   return false;
               });
    };
    bool wasTold = false;
    ASSERT_TRUE(play(
        [&] {
            wasTold = wasTold || told();
            return std::ranges::count(server->controls().requestsSeen(), MsgId::ChangeMap) > 0 &&
                   counter() >= 83 && !gameData().helpRunning;
        },
        kQuick))
        << seen();
    // The player taps the box's reconnection and the server list's entry when they show, else the dice.
    const int before = rolls();
    constexpr int kTapEvery = 20, kLimit = 3000;
    bool rolled = false;
    for (int frame = 0; frame < kLimit && !rolled; ++frame) {
        wasTold = wasTold || told();
        if (frame % kTapEvery == 0)
            for (const char* button : {"btn_lj.png", "btngotogame1.png", "btndice.png"})
                if (tapImage(button))
                    break;
        frames(1);
        rolled = rolls() > before || (onBoard() && gameData().helpRunning && counter() > 83);
    }
    EXPECT_TRUE(wasTold) << "nothing said why the map stays\n" << sight();
    EXPECT_TRUE(rolled) << "the player is stuck\n" << sight();
}

INSTANTIATE_TEST_SUITE_P(TheFirstChaptersEnd, TutorialAnswerless,
                         testing::Values(TutorialRequest{MsgId::ChangeMap, true},
                                         TutorialRequest{MsgId::ChangeMap, false},
                                         TutorialRequest{MsgId::GetNewPlayHelpNumPush, true},
                                         TutorialRequest{MsgId::GetNewPlayHelpNumPush, false}),
                         [](const auto& info) {
                             return fmt::format("{:x}_{}", static_cast<int>(info.param.id),
                                                info.param.refused ? "refused" : "unanswered");
                         });
