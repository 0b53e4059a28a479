// The link cut right after the server answered a request, on the login road, in a round, in a fight and
// in a purchase of land or of the shop's goods: the lost-link box shows, and logging in again by its
// button brings a board that agrees with the server.

#include "Net/InGame/InGame.h"
#include "board/OneStepBefore.h"

#include "Game/GameData.h"
#include "Game/Player/Player.h"
#include "Net/Senders/Formation.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/BoardGeometry.h"
#include "Scene/Board/Rules/DiceWalk.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/ExitMenu.h"

#include <fmt/format.h>

#include <sstream>

namespace {

/// Where the cut request is sent from.
enum class Road {
    Login,    // the road from the launch to the first board
    Round,    // a roll onto a free lot, left
    Purchase, // a roll onto a free lot, bought
    Fight,    // a roll onto a city, attacked
    FightEnd, // a roll onto a city, attacked, and the fight played to its result page and closed
    Shop,     // the shop's first goods, bought with jade
};

struct Cut {
    const char* what;
    uint16_t after; // the request whose answer goes out last
    Road road;
    /// The lost-link box shows; with false the client had left that link itself.
    bool lostLink = true;
};

// The road in the order a new player's client sends it, one cut each.
const Cut kCuts[] = {
    {"the platform login", 0x4241, Road::Login},
    {"the server list", 0x4201, Road::Login},
    {"the server choice", 0x4205, Road::Login, false},
    {"the gate login", 0x4206, Road::Login},
    {"the player list", 0x4207, Road::Login},
    {"the extended values", 0x421f, Road::Login},
    {"the heroes", 0x4214, Road::Login},
    {"the laid-off heroes", 0x4215, Road::Login},
    {"the temporary items", 0x421b, Road::Login},
    {"the item bags", 0x421a, Road::Login},
    {"the server time", 0x4229, Road::Login},
    {"the user info", 0x422a, Road::Login},
    {"the queues", 0x4218, Road::Login},
    {"the technologies", 0x422f, Road::Login},
    {"the passed maps", 0x4235, Road::Login},
    {"the naming", 0x4237, Road::Login},
    {"the map", 0x420a, Road::Login},
    {"the opponents", 0x4231, Road::Login},
    {"the map state", 0x4234, Road::Login},
    {"the battle points", 0x422b, Road::Login},
    {"the pawn states", 0x4233, Road::Login},
    {"the entry's end of action", 0x4232, Road::Login},
    {"the announcements", 0x4243, Road::Login},
    {"the roll", 0x4209, Road::Round},
    {"the round's end of action", 0x4232, Road::Round},
    {"the land purchase", 0x4211, Road::Purchase},
    {"the purchase's end of action", 0x4232, Road::Purchase},
    {"the attack", 0x422c, Road::Fight},
    {"the fight's end of action", 0x4232, Road::FightEnd},
    {"the shop purchase", 0x421e, Road::Shop},
};

constexpr uint32_t kSeed = 20261229;
constexpr int kStartTile = 153;
constexpr int kStraightAhead = 3; // from the start tile to map 2's first free lot
/// Reed Marsh, past the tutorial, with cities on its ring.
constexpr int kCityMap = 3;
constexpr int kLostLinkFrames = 80;
constexpr int kRecoveryFrames = 4000;
/// A fight of one hero against a city's garrison, played to its result page.
constexpr int kFightFrames = 6000;
/// Enough jade for any of the shop's goods.
constexpr int kJade = 1000;

/// The server's side of the player, from its `show` control.
struct Held {
    int gold = 0;
    int money = 0;
    int map = 0;
    int tile = 0;
    struct Lot {
        int number, owner, building;
    };
    std::vector<Lot> lots;
};

Held parseHeld(std::string text) {
    std::ranges::replace(text, '"', ' ');
    std::ranges::replace(text, ':', ' ');
    std::istringstream in(text);
    Held held;
    std::string word;
    in >> word >> held.gold >> word >> held.money >> word >> held.map >> word >> held.tile >> word;
    for (Held::Lot lot{}; in >> lot.number >> lot.owner >> lot.building;)
        held.lots.push_back(lot);
    return held;
}

} // namespace

class CutLink : public InGame, public testing::WithParamInterface<Cut> {
public:
    static std::string name(const testing::TestParamInfo<Cut>& info) {
        std::string text = info.param.what;
        std::ranges::replace_if(
            text, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return fmt::format("{}_{:x}", text, info.param.after);
    }

protected:
    GameMapScene& board() { return *GameMapScene::board(); }
    PlayerActor& pawn() { return *board().playerActor(); }
    bool lostLinkShown() {
        const ExitMenu* box = findOnStage<ExitMenu>();
        return box && box->kind() == ExitMenu::BOX_CONNECTION_LOST;
    }

    /// On the board, the dice shown, nothing waited for and nothing in the way.
    bool atTheDice() {
        return state() == GameMain::GAMESTATE_GAMEMAP && GameMapScene::board() && board().isQuiet() &&
               imageAt("btndice.png").has_value() && !imageAt("btnclose.png") && !imageAt("btn2Ok.png") &&
               !isOpen(UITYPE_CONNECT_BLANK) && !findOnStage<ExitMenu>();
    }

    /// What a player taps from wherever the game is to a board with the dice: the lost-link box's
    /// reconnect, the server list's entry, the naming's go, and the announcements' close.
    bool playToTheDice(int limit = kRecoveryFrames) {
        constexpr int kStep = 10;
        for (int frame = 0; frame < limit; frame += kStep) {
            if (atTheDice())
                return true;
            if (state() == GameMain::GAMESTATE_CREATE)
                serverCommand("set 1 stage 7"); // short of the announcements' tutorial end
            // The entry and the naming's go are tapped only on their own scenes, once a step.
            const char* entry = state() == GameMain::GAMESTATE_MAINMENU ? "btngotogame1.png"
                                : state() == GameMain::GAMESTATE_CREATE ? "btngo1.png"
                                                                        : "btnclose.png";
            for (const char* button : {"btn_lj.png", entry, "btnclose.png"})
                if (tapImage(button))
                    break;
            session->frames(kStep);
        }
        return atTheDice();
    }

    /// Whether the board shows what the server holds: gold, jade, map, tile and the owner and building of
    /// every lot the server lists.
    void expectBoardAgrees() {
        const Held held = parseHeld(serverCommand("show 1"));
        EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().gold, held.gold);
        EXPECT_EQ(Player::Instance()->getPlayerBaseInfo().money, held.money);
        EXPECT_EQ(GameData::Instance()->mapId, held.map);
        EXPECT_EQ(pawn().GetSpriteIndexForTile(), held.tile);
        int mine = 0;
        for (const Held::Lot& lot : held.lots) {
            const outdata* cell = board().cellAt(board().GetIndexForBuilderInfoMsg(lot.number));
            ASSERT_NE(cell, nullptr) << lot.number;
            EXPECT_EQ(cell->camp, lot.owner) << "lot " << lot.number;
            EXPECT_EQ(cell->buildId, lot.building) << "lot " << lot.number;
            mine += lot.owner == 1;
        }
        EXPECT_EQ(std::ranges::count(board().getCells(), 1, &outdata::camp), mine)
            << "no lot is the player's that the server does not list";
    }

    /// A road tile and a facing from which a walk of one ends on `tile`.
    std::optional<std::pair<int, int>> oneStepBefore(int tile) { return ::oneStepBefore(board(), tile); }

    /// Rolls `face` by a tap and plays until the pawn has landed.
    void rollByTap(int face) {
        ASSERT_EQ(serverCommand(fmt::format("roll {}", face)), "true");
        ASSERT_TRUE(tapImage("btndice.png"));
        ASSERT_TRUE(runUntil([&] { return pawn().isMoving || lostLinkShown(); }));
        runUntil([&] { return !pawn().isMoving || lostLinkShown(); });
        session->frames(20);
    }

    /// The player logs in again by the game's own road, now standing on `tile` facing `facing`.
    void standAt(int tile, int facing) {
        ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", tile, facing)), "true");
        game().changeState(GameMain::GAMESTATE_LOGO);
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        ASSERT_TRUE(playToTheDice());
    }

    /// A new player's formation is empty, and an empty one fights nobody: the first hero takes its front.
    void lineUpTheFirstHero() {
        Player& player = *Player::Instance();
        const protocol::Msg_PlayerQueueHeroInfo* queue = player.getQueueInfo(player.getQueueSelectID());
        const protocol::Msg_PlayerHeroInfo* hero = player.getPlayerHeroList()->FindHeroInfoForIndex(0);
        ASSERT_TRUE(queue && hero);
        protocol::Client2WorldSaveQueueInfo formation{player.getQueueSelectID(), *queue};
        formation.queue.heroIds[0] = hero->heroId;
        NetSaveQueueInfo(formation);
        session->frames(10);
    }

    void armTheCut(const Cut& cut) {
        ASSERT_EQ(serverCommand(fmt::format("cut {:#06x}", cut.after)), "true");
    }

    /// From the board with the dice, arms the cut and sends the case's request by taps. (A fight's cut
    /// waits for the login that puts the pawn before the city, which sends an end of action of its own.)
    void sendByTaps(const Cut& cut) {
        if (cut.road != Road::Fight && cut.road != Road::FightEnd) {
            ASSERT_NO_FATAL_FAILURE(armTheCut(cut));
        }
        switch (cut.road) {
        case Road::Login: return;
        case Road::Round:
            rollByTap(1); // onto a free lot, whose dialog holds the end of the move until it is closed
            if (isOpen(UITYPE_BUY_LAND))
                tapImage("btn2Cancel.png");
            return;
        case Road::Purchase:
            rollByTap(kStraightAhead);
            ASSERT_TRUE(isOpen(UITYPE_BUY_LAND)) << "the free lot's dialog";
            ASSERT_TRUE(tapImage("btn2Ok.png"));
            return;
        case Road::Shop:
            for (const char* button : {"btnshop.png", "btnbuy.png", "btn2Ok.png"}) {
                ASSERT_TRUE(runUntil([&] { return imageAt(button).has_value(); })) << button << "\n"
                                                                                   << sight();
                session->frames(kSettleFrames);
                ASSERT_TRUE(tapImage(button)) << button;
            }
            return;
        case Road::Fight:
        case Road::FightEnd: {
            int city = -1;
            for (int index = 0; index < static_cast<int>(board().getCells().size()) && city < 0; ++index)
                if (const outdata* cell = board().cellAt(index);
                    cell->kind() == MapBlockType::City && cell->dataA != 0)
                    city = index;
            ASSERT_GE(city, 0);
            const auto before = oneStepBefore(city);
            ASSERT_TRUE(before);
            ASSERT_NO_FATAL_FAILURE(lineUpTheFirstHero());
            ASSERT_NO_FATAL_FAILURE(standAt(before->first, before->second));
            ASSERT_NO_FATAL_FAILURE(armTheCut(cut));
            rollByTap(1);
            ASSERT_TRUE(isOpen(UITYPE_FIGHT_PVE_TRIGGER)) << "the city's launch page";
            ASSERT_TRUE(tapImage("btnKaizhan.png"));
            if (cut.road == Road::FightEnd) {
                // A victory's page closes by its OK, a defeat's by its close button.
                const auto closer = [&] { return imageAt("btnok.png") || imageAt("btnclose.png"); };
                ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_FIGHT_END) && closer(); }, kFightFrames))
                    << "the result page\n"
                    << sight();
                session->frames(kSettleFrames);
                ASSERT_TRUE(tapImage("btnok.png") || tapImage("btnclose.png"));
            }
            return;
        }
        }
    }
};

TEST_P(CutLink, ShowsTheLostLinkBoxAndLoggingInAgainAgreesWithTheServer) {
    const Cut& cut = GetParam();
    SCOPED_TRACE(fmt::format("seed {} (BANNERS_SEED repeats it)", pinSeed(kSeed)));
    launch({800, 480});
    if (cut.road == Road::Login) {
        ASSERT_EQ(serverCommand(fmt::format("cut {:#06x}", cut.after)), "true");
    } else {
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_MAINMENU));
        ASSERT_TRUE(runUntil([&] { return tapImage("btngotogame1.png"); }));
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_CREATE));
        ASSERT_EQ(serverCommand("set 1 stage 7"), "true");
        if (cut.road == Road::Fight || cut.road == Road::FightEnd) {
            ASSERT_EQ(serverCommand(fmt::format("set 1 map {}", kCityMap)), "true");
        }
        if (cut.road == Road::Shop) {
            ASSERT_EQ(serverCommand(fmt::format("set 1 money {}", kJade)), "true");
        }
        ASSERT_TRUE(playToTheDice());
        ASSERT_EQ(pawn().GetSpriteIndexForTile(), kStartTile);
        ASSERT_EQ(serverCommand("record"), "true");
        ASSERT_NO_FATAL_FAILURE(sendByTaps(cut));
    }

    if (cut.lostLink) {
        bool shown = false;
        for (int frame = 0; frame < kRecoveryFrames && !shown; ++frame) {
            shown = lostLinkShown();
            if (!shown && cut.road == Road::Login)
                playToTheDice(10); // the road goes on by taps until the link is found cut
            else
                session->frames(1);
        }
        ASSERT_TRUE(shown) << "the lost-link box; the server saw " << serverCommand("requests") << "\n"
                           << sight();
        session->frames(kLostLinkFrames);
        EXPECT_TRUE(lostLinkShown()) << "it waits for the player";
        EXPECT_FALSE(isOpen(UITYPE_CONNECT_BLANK)) << "no blanket over it";
    }
    ASSERT_TRUE(playToTheDice()) << "the reconnect leads back to the dice";
    if (!cut.lostLink) {
        EXPECT_FALSE(findOnStage<ExitMenu>());
    }
    expectBoardAgrees();
    // And the board plays on: a roll goes out and the pawn walks.
    ASSERT_EQ(serverCommand("roll 1"), "true");
    ASSERT_TRUE(tapImage("btndice.png"));
    EXPECT_TRUE(runUntil([&] { return pawn().isMoving; })) << "a roll after the reconnect";
}

INSTANTIATE_TEST_SUITE_P(AfterEachAnswer, CutLink, testing::ValuesIn(kCuts), CutLink::name);
