// Every request that taps make the game send, refused or left unanswered by the server: the player is
// told (the refusal's text, or the waiting blanket and then the lost-link box), and can always act
// again: the taps a player would make lead back to the dice, and a roll goes out.

#include "Net/InGame/InGame.h"
#include "board/OneStepBefore.h"

#include "Config/ErrorDescriptionInfoManager.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Formation.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/BoardGeometry.h"
#include "Scene/Board/Rules/DiceWalk.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/ExitMenu.h"

#include <fmt/format.h>

namespace {

/// Where taps make the game send the request.
enum class Road {
    Login,    // from the launch to the first board
    Roll,     // the dice
    Land,     // a roll onto a free lot, bought
    LeaveLot, // a roll onto a free lot, left: the round follows
    Attack,   // a roll onto a city, attacked
    Page,     // the heads-up display's buttons and a page's own, in order
    Build,    // a roll onto the player's own lot, built on
    Upgrade,  // a roll onto the player's own building, upgraded
    Landing,  // a roll onto a square whose landing asks the server, then the page's taps
};

enum class Answer { Refused, Unanswered };

/// What the player can do once the dice is back.
enum class After {
    Walk, // roll, and the pawn walks
    // Roll, and the server says why not: it holds the turn until it has the end of the action, which
    // it refused or never read. The board cannot end a round that the server does not run.
    RollRefused,
};

/// Reed Marsh, past the tutorial, with cities and a tavern on its ring (the first map has the smith).
constexpr int kCityMap = 3;

/// In a page's taps: the round that a closed building page ends runs, and the dice comes back.
constexpr const char* kAtTheDice = "(the dice)";

struct Request {
    uint16_t id;
    Road road;
    After after = After::Walk;
    /// A refusal shows its text. Not for the announcements, whose reply has no result to refuse with,
    /// nor for the battle points, refused behind the loading scene, whose text dies with that scene, nor
    /// for the store's payment, whose answer only drops the order.
    bool refusalShown = true;
    std::array<const char*, 10> taps{};       // for a page
    MapBlockType square = MapBlockType::City; // for a landing
    const char* typed = nullptr;              // for a page: typed before its last tap
    /// The means the page needs, as the server's test controls give them to player 1 before it enters.
    std::array<const char*, 4> means{};
    int map = 0;         // the map entered, when not the first
    bool lineUp = false; // the first hero stands in the formation
};

// The road's requests in the order a new player's client sends them, then those of the board and its
// pages. Not here: what nothing in the game sends (0x4202-0x4204, 0x4208, 0x420c, 0x4210, 0x4226, 0x422d,
// 0x423e, 0x4242), and what only the tutorial sends (0x4236, 0x423c), played with the tutorial.
// clang-format off
constexpr Request kRequests[] = {
    {0x4241, Road::Login}, {0x4201, Road::Login}, {0x4205, Road::Login}, {0x4206, Road::Login},
    {0x4207, Road::Login}, {0x421f, Road::Login}, {0x4214, Road::Login}, {0x4215, Road::Login},
    {0x421b, Road::Login}, {0x421a, Road::Login}, {0x4229, Road::Login}, {0x422a, Road::Login},
    {0x4218, Road::Login}, {0x422f, Road::Login}, {0x4235, Road::Login}, {0x4237, Road::Login},
    {0x420a, Road::Login}, {0x4231, Road::Login}, {0x4234, Road::Login},
    {0x422b, Road::Login, After::Walk, false},
    {0x4233, Road::Login}, {0x4232, Road::Login},
    {0x4243, Road::Login, After::Walk, false},
    {0x4209, Road::Roll},
    {0x4211, Road::Land},
    {0x4232, Road::Land, After::RollRefused},
    {0x4232, Road::LeaveLot, After::RollRefused},
    {0x422c, Road::Attack},
    {0x4228, Road::Page, After::Walk, true, {"btnlevy.png", "btnbelevy.png"}},
    {0x421e, Road::Page, After::Walk, true, {"ICON-zc1.png", "btn_jb1.png", "btn2Ok.png"}},
    {0x4240, Road::Page, After::Walk, true, {"ICON-lb1.png", "btnreceive.png"}},
    {0x420b, Road::Page, After::Walk, true,
     {"12345679.png", "charsmallback.png", "charinputback.png", "btnfasong.png"}, MapBlockType::City, "Well met"},
    {0x4212, Road::Landing, After::Walk, true, {}, MapBlockType::Tavern},
    {0x4213, Road::Landing, After::Walk, true, {}, MapBlockType::Blacksmith},
    {0x420e, Road::Build},
    {0x420d, Road::Upgrade},
    {.id = 0x4223, .road = Road::Page, .taps = {"btnmenu.png", "beibao1.png", "item_chest1.png", "btnUse.png"},
     .means = {"give 1 22001", "give 1 50001"}},
    {.id = 0x4221, .road = Road::Page,
     .taps = {"btnmenu.png", "beibao1.png", "item_chest1.png", "benChushou.png", "btn2Ok.png"},
     .means = {"give 1 22001"}},
    {.id = 0x4217, .road = Road::Page, .taps = {"btnmenu.png", "btnplayer.png", "btnYiGuan.png", "btnXiaChang.png"}},
    {.id = 0x4220, .road = Road::Landing, .taps = {"btn_zm2.png", "btnenlist.png"}, .square = MapBlockType::Tavern,
     .means = {"set 1 renownblue 1000", "set 1 renownpurple 1000", "set 1 renowngold 1000"}},
    {.id = 0x423f, .road = Road::Landing, .taps = {"btn_hq.png"}, .square = MapBlockType::Tavern},
    {.id = 0x4225, .road = Road::Landing, .taps = {"btn_hf.png"}, .square = MapBlockType::Hospital},
    {.id = 0x423a, .road = Road::Landing, .taps = {"btnarmy.png"}, .square = MapBlockType::DrillGround},
    {.id = 0x4227, .road = Road::Landing, .taps = {"btntrain.png", "btnbetrain.png"},
     .square = MapBlockType::ArtOfWarHall, .means = {"set 1 heropoints 100", "set 1 level 5"}},
    {.id = 0x4230, .road = Road::Page, .taps = {"btnmenu.png", "army1.png", "btnlevelup.png"},
     .means = {"set 1 gold 100000"}},
    {.id = 0x423d, .road = Road::Page, .taps = {"btn_h.png", "btn2Ok.png"},
     .means = {"set 1 info 19 100", "set 1 money 1000"}},
    {.id = 0x4216, .road = Road::Landing,
     .taps = {"btn_zm2.png", "btnenlist.png", "btn2Ok.png", "btnclose.png", kAtTheDice, "btnmenu.png", "btnplayer.png", "btnYiGuan.png",
              "hero_6.png", "btnShangChang.png"},
     .square = MapBlockType::Tavern,
     .means = {"set 1 renownblue 1000", "set 1 renownpurple 1000", "set 1 renowngold 1000"}},
    {.id = 0x421c, .road = Road::Page, .taps = {"btntempitem.png", "item_w1.png", "btnreceive.png"}, .means = {"pack 1 1001"}},
    {.id = 0x4222, .road = Road::Page,
     .taps = {"btnmenu.png", "btnplayer.png", "btnwujiang.png", "btnWuQi.png", "item_w1.png", "btnequit.png"},
     .means = {"give 1 1001"}},
    {.id = 0x4224, .road = Road::Page, .taps = {"btnmenu.png", "btnqianghua.png", "cellback.png#2", "item_w1.png", "btnQianghua.png"},
     .means = {"give 1 1001", "set 1 gold 100000"}},
    {.id = 0x4238, .road = Road::Page, .taps = {"btnmenu.png", "btnpvpmenu.png"}, .map = 10},
    {.id = 0x4239, .road = Road::Page, .taps = {"btnmenu.png", "btnpvpmenu.png"}, .map = 10},
    {.id = 0x421d, .road = Road::Page, .refusalShown = false,
     .taps = {"btnshop.png", "btnChongZhi.png", "btnRecharge.png"}},
    {.id = 0x422e, .road = Road::Landing, .taps = {"zhanbaobtn.png"}, .map = kCityMap},
    {.id = 0x423b, .road = Road::Page, .taps = {"btnmenu.png", "mission.png", "btn_lqjl.png"}, .means = {"finish 1 1"}},
    {.id = 0x4219, .road = Road::Page, .taps = {"btnmenu.png", "btnposition.png", "btnsave.png"}, .lineUp = true},
};
// clang-format on

struct Case {
    Request request;
    Answer answer;
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Request& request : kRequests)
        for (Answer answer : {Answer::Refused, Answer::Unanswered})
            cases.push_back({request, answer});
    return cases;
}

constexpr int kRefusalCode = 2201; // "Busy", with a row of its own
constexpr uint32_t kSeed = 20261229;
constexpr int kStartTile = 153;
constexpr int kFacingTheLot = 3;
/// The blanket's give-up (about 33 s) and the road back, in frames.
constexpr int kRecoveryFrames = 2400;
constexpr int kTapEveryFrames = 20;

} // namespace

class Answerless : public InGame, public testing::WithParamInterface<Case> {
public:
    static std::string name(const testing::TestParamInfo<Case>& info) {
        static constexpr const char* kRoads[] = {"login", "roll",  "land",    "leaveLot", "attack",
                                                 "page",  "build", "upgrade", "landing"};
        return fmt::format("{:x}_{}_{}", info.param.request.id,
                           kRoads[static_cast<int>(info.param.request.road)],
                           info.param.answer == Answer::Refused ? "refused" : "unanswered");
    }

protected:
    GameMapScene& board() { return *GameMapScene::board(); }
    PlayerActor& pawn() { return *board().playerActor(); }

    bool atTheDice() {
        return state() == GameMain::GAMESTATE_GAMEMAP && GameMapScene::board() && board().isQuiet() &&
               imageAt("btndice.png").has_value() && !imageAt("btnclose.png") && !imageAt("btn2Ok.png") &&
               !board().isRoundRunning() && !isOpen(UITYPE_CONNECT_BLANK) && !findOnStage<ExitMenu>();
    }

    /// The taps a player makes to get back to the dice, one every few frames; `told` notes whether the
    /// refusal's text or a box was shown on the way.
    bool playToTheDice(int limit, bool refused = false) {
        constexpr int kStep = 5;
        for (int frame = 0; frame < limit; frame += kStep) {
            noteTold(refused);
            if (atTheDice())
                return true;
            if (state() == GameMain::GAMESTATE_CREATE)
                serverCommand("set 1 stage 7");
            // The entry and the naming's go are tapped only on their own scenes, once a step.
            const char* entry = state() == GameMain::GAMESTATE_MAINMENU ? "btngotogame1.png"
                                : state() == GameMain::GAMESTATE_CREATE ? "btngo1.png"
                                                                        : "btnclose.png";
            // A box in front of a page takes the taps: its own cancel first.
            if (!isOpen(UITYPE_MESSAGE_BOX) || !tapImage("btn2Cancel.png"))
                for (const char* button : {"btn_lj.png", entry, "btnclose.png", "btn2Cancel.png"})
                    if (tapImage(button))
                        break;
            session->frames(kStep);
        }
        return atTheDice();
    }
    /// Whether the refusal's text, or a box, is shown now. The table is read at the logo scene.
    void noteTold(bool refused) {
        const ErrorDescriptionInfo* row =
            ErrorDescriptionInfoManager::Instance()->FindErrorDescriptionInfo(kRefusalCode);
        told = told || (refused && row && showsText(row->text)) || findOnStage<ExitMenu>() != nullptr;
    }

    std::optional<std::pair<int, int>> oneStepBefore(int tile) { return ::oneStepBefore(board(), tile); }

    void rollByTap() {
        ASSERT_EQ(serverCommand("roll 1"), "true");
        ASSERT_TRUE(tapImage("btndice.png"));
        runUntil([&] { return pawn().isMoving; }, 40);
        runUntil([&] { return !pawn().isMoving; });
        session->frames(20);
    }

    void lineUpTheFirstHero() {
        Player& player = *Player::Instance();
        const auto* queue = player.getQueueInfo(player.getQueueSelectID());
        const auto* hero = player.getPlayerHeroList()->FindHeroInfoForIndex(0);
        ASSERT_TRUE(queue && hero);
        protocol::Client2WorldSaveQueueInfo formation{player.getQueueSelectID(), *queue};
        formation.queue.heroIds[0] = hero->heroId;
        NetSaveQueueInfo(formation);
        session->frames(10);
    }

    /// One step before the first square of `kind`, the first hero lined up, by a login as the game makes
    /// it.
    void standBefore(MapBlockType kind) {
        int city = -1;
        for (int index = 0; index < static_cast<int>(board().getCells().size()) && city < 0; ++index)
            if (const outdata* cell = board().cellAt(index);
                cell->kind() == kind && (kind != MapBlockType::City || cell->dataA != 0))
                city = index;
        const auto before = city >= 0 ? oneStepBefore(city) : std::nullopt;
        ASSERT_TRUE(before);
        ASSERT_NO_FATAL_FAILURE(lineUpTheFirstHero());
        ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", before->first, before->second)), "true");
        game().changeState(GameMain::GAMESTATE_LOGO);
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        ASSERT_TRUE(playToTheDice(kRecoveryFrames));
        session->frames(kSettleFrames);
    }

    /// Back at the start, before the first lot, by a login as the game makes it.
    void backToTheStart() {
        ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", kStartTile, kFacingTheLot)), "true");
        game().changeState(GameMain::GAMESTATE_LOGO);
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        ASSERT_TRUE(playToTheDice(kRecoveryFrames));
        session->frames(kSettleFrames);
    }
    /// Visits the first lot with the dice and taps the dialog's `button`.
    void visitTheLot(const char* button) {
        rollByTap();
        ASSERT_TRUE(runUntil([&] { return imageAt(button).has_value(); })) << button;
        session->frames(kSettleFrames);
        ASSERT_TRUE(tapImage(button)) << button;
    }
    /// The player owns the first lot, with a building when `built`, and stands before it again.
    void ownTheLot(bool built) {
        ASSERT_EQ(serverCommand("set 1 gold 100000"), "true");
        ASSERT_NO_FATAL_FAILURE(visitTheLot("btn2Ok.png"));
        ASSERT_TRUE(playToTheDice(kRecoveryFrames));
        ASSERT_NO_FATAL_FAILURE(backToTheStart());
        if (built) {
            ASSERT_NO_FATAL_FAILURE(visitTheLot("btnJianZao.png"));
            ASSERT_TRUE(playToTheDice(kRecoveryFrames));
            ASSERT_NO_FATAL_FAILURE(backToTheStart());
        }
    }

    /// From the dice, the taps that make the game send the case's request.
    void sendByTaps(const Request& request) {
        switch (request.road) {
        case Road::Login: return;
        case Road::Roll: return rollByTap();
        case Road::Land:
        case Road::LeaveLot:
            rollByTap(); // one step from the start is a free lot
            ASSERT_TRUE(isOpen(UITYPE_BUY_LAND));
            ASSERT_TRUE(tapImage(request.road == Road::Land ? "btn2Ok.png" : "btn2Cancel.png"));
            return;
        case Road::Attack:
            rollByTap();
            ASSERT_TRUE(isOpen(UITYPE_FIGHT_PVE_TRIGGER)) << "the city's launch page";
            ASSERT_TRUE(tapImage("btnKaizhan.png"));
            return;
        case Road::Landing: rollByTap(); return tapThrough(request);
        case Road::Build: return visitTheLot("btnJianZao.png");
        case Road::Upgrade: return visitTheLot("btnlevelup.png");
        case Road::Page: return tapThrough(request);
        }
    }
    /// The page's buttons in order, each once it shows.
    void tapThrough(const Request& request) {
        const auto last = std::ranges::find(request.taps, nullptr) - 1;
        for (auto button = request.taps.begin(); button != request.taps.end() && *button; ++button) {
            if (*button == kAtTheDice) {
                session->frames(kSettleFrames); // the end of the action goes out, and the round starts
                ASSERT_TRUE(runUntil([&] { return atTheDice(); }, kRecoveryFrames)) << sight();
                continue;
            }
            if (request.typed && button == last) {
                ASSERT_TRUE(session->type(request.typed));
            }
            ASSERT_TRUE(runUntil([&] { return imageAt(*button).has_value(); })) << *button << "\n" << sight();
            session->frames(kSettleFrames); // as a player waits for the page to come in
            const auto at = imageAt(*button);
            ASSERT_TRUE(at) << *button;
            session->tap(*at);
        }
    }

    bool told = false;
};

TEST_P(Answerless, TellsThePlayerAndLeavesThemAbleToAct) {
    const Case& test = GetParam();
    SCOPED_TRACE(fmt::format("seed {} (BANNERS_SEED repeats it)", pinSeed(kSeed)));
    launch({800, 480});
    ASSERT_EQ(serverCommand("record"), "true");
    const std::string rule = test.answer == Answer::Refused
                                 ? fmt::format("refuse {:#06x} {}", test.request.id, kRefusalCode)
                                 : fmt::format("swallow {:#06x}", test.request.id);
    if (test.request.road != Road::Login) {
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        ASSERT_TRUE(runUntil([&] { return tapImage("btngotogame1.png"); }));
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
        ASSERT_EQ(serverCommand("set 1 stage 7"), "true");
        const int map = test.request.map != 0 ? test.request.map
                        : test.request.road == Road::Attack || test.request.square == MapBlockType::Tavern
                            ? kCityMap
                            : 0;
        if (map != 0) {
            ASSERT_EQ(serverCommand(fmt::format("set 1 map {}", map)), "true");
        }
        for (const char* means : test.request.means)
            if (means) {
                ASSERT_EQ(serverCommand(means), "true") << means;
            }
        ASSERT_TRUE(playToTheDice(kRecoveryFrames));
        session->frames(kSettleFrames); // the entry's end of action goes out as the board settles
        if (test.request.lineUp) {
            ASSERT_NO_FATAL_FAILURE(lineUpTheFirstHero());
        }
        if (test.request.road == Road::Attack) {
            ASSERT_NO_FATAL_FAILURE(standBefore(MapBlockType::City));
        }
        if (test.request.road == Road::Landing) {
            ASSERT_NO_FATAL_FAILURE(standBefore(test.request.square));
        }
        if (test.request.road == Road::Build || test.request.road == Road::Upgrade) {
            ASSERT_NO_FATAL_FAILURE(ownTheLot(test.request.road == Road::Upgrade));
        }
    }
    ASSERT_EQ(serverCommand(rule), "true");
    const std::size_t before = serverCommand("requests").size();
    ASSERT_NO_FATAL_FAILURE(sendByTaps(test.request));

    for (int frame = 0; frame < kSettleFrames; ++frame) {
        noteTold(test.answer == Answer::Refused);
        session->frames(1);
    }
    const bool back = playToTheDice(kRecoveryFrames, test.answer == Answer::Refused);
    EXPECT_THAT(serverCommand("requests").substr(before > 0 ? before - 1 : 0),
                testing::HasSubstr(fmt::format("{:#06x}", test.request.id)))
        << "the taps sent it; the server saw " << serverCommand("requests");
    ASSERT_TRUE(back) << "the player is stuck; the server saw " << serverCommand("requests") << "\n"
                      << sight();
    if (test.answer == Answer::Refused && test.request.refusalShown) {
        EXPECT_TRUE(told) << "nothing said why";
    }
    // The player taps the dice until it answers, as long as a roll and its walk may take.
    ASSERT_EQ(serverCommand("roll 1"), "true");
    const std::size_t rolled = serverCommand("requests").size();
    const bool walks = test.request.after == After::Walk;
    int waited = 0;
    const bool answered = runUntil(
        [&] {
            if (walks ? pawn().isMoving : serverCommand("requests").size() > rolled)
                return true;
            if (waited++ % kTapEveryFrames == 0)
                tapImage("btndice.png");
            return false;
        },
        kRecoveryFrames);
    EXPECT_TRUE(answered) << (walks ? "the pawn walks" : "a roll goes out") << "\n" << sight();
}

INSTANTIATE_TEST_SUITE_P(EachRequest, Answerless, testing::ValuesIn(allCases()), Answerless::name);
