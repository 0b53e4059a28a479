// The board with opponents in the whole game, against the practice server: two opponents and a thief over
// three rounds, their batches sent in one write and sent a second apart; and the player's cards of every
// kind of target, played by taps.

#include "board/OneStepBefore.h"
#include "shell/ShellFixture.h"
#include "support/Occurrences.h"

#include "Config/AirTalkManager.h"
#include "Config/MapInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/Player/Player.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Board/Rules/DiceWalk.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Scene/UILayer/MapUILayer/CardTargeting.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Widget/VoLabelTTF.h"
#include "engine/base/Random.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/tilemap/TileMap.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>

namespace {

constexpr int kRivalsMap = 3;
/// The game's and the server's chance, the same in every run.
constexpr uint32_t kSeed = 1;
constexpr int kPastTheTutorial = 9;
constexpr int kFirstRival = 2;
constexpr int kRounds = 3;
constexpr int kStateTurns = 3;
constexpr int kDiceFaces = 6;
constexpr int kRoundFrames = 3000;
/// Squares whose landing needs no answer from the player: gold, hero points, no event, plain, card bag.
constexpr int kQuietSquares[] = {10, 11, 12, 15, 16};
constexpr int kLandLot = 2;
constexpr int kRandomEvent = 3;
constexpr int kMonsterSquare = 13;

} // namespace

class RivalsStage : public ShellFixture {
protected:
    /// A new player, moved past the tutorial onto a map with opponents.
    void reachRivals(int map = kRivalsMap) {
        engine::pinChanceSeed(kSeed);
        ASSERT_NO_FATAL_FAILURE(reachBoard());
        ASSERT_EQ(serverCommand(fmt::format("set 1 stage {}", kPastTheTutorial)), "true");
        ASSERT_EQ(serverCommand(fmt::format("set 1 map {}", map)), "true");
        game().changeState(GameMain::GAMESTATE_GETMAPINFO);
        ASSERT_TRUE(runUntil([&] { return state() != GameMain::GAMESTATE_GAMEMAP; }));
        ASSERT_TRUE(reachState(GameMain::GAMESTATE_GAMEMAP));
        ASSERT_TRUE(runUntil([&] { return imageAt("btndice.png").has_value() && board().isQuiet(); }));
        session->frames(40);
    }
    GameMapScene& board() { return *GameMapScene::board(); }
    PlayerActor& player() { return *board().playerActor(); }
    bool diceWorks() {
        auto* dice = UIManager::Instance()->layer<SysGoLayer>(UITYPE_SYS_GO);
        return dice && dice->getButtonPoint()->isEnabled() && board().isQuiet();
    }

    /// The first face that ends the pawn's walk on a square that `fits`, by the board's own walk rule.
    std::optional<int> faceOnto(const BaseActor& pawn, const std::function<bool(int tile)>& fits) {
        const rules::BoardShape& shape = board().shape();
        rules::WalkBoard road;
        road.width = shape.columns;
        road.height = shape.rows;
        road.road = [&](rules::TilePoint at) { return rules::hasRoad(board().getCells(), shape, at); };
        for (int face = 1; face <= kDiceFaces; ++face) {
            const rules::WalkStep end = rules::walkEnd(
                road, {pawn.tileX, pawn.tileY}, static_cast<rules::Facing>(pawn.getActorDirection()), face);
            if (fits(shape.indexOf(end.tile)))
                return face;
        }
        return std::nullopt;
    }
    /// A road tile and a facing from which a walk of one ends on `tile`.
    std::optional<std::pair<int, int>> oneStepBefore(int tile) { return ::oneStepBefore(board(), tile); }
    /// The square kind at a tile index; -1 off the board (a cell off the road has no tile).
    int kindOf(int tile) {
        const outdata* cell = board().cellAt(tile);
        return cell ? cell->blockType : -1;
    }
    /// A square whose landing needs no answer from the player and plays no event.
    bool quiet(int tile) {
        return std::ranges::count(kQuietSquares, kindOf(tile)) && !board().hasMapState(tile);
    }

    /// The player's roll by a tap, then the round to its end, watching that no two pawns ever play at
    /// once; the camps in the order they started to play. The player's roll is one onto a quiet square,
    /// unless the test gives it.
    std::vector<int> playRound(const std::vector<int>& othersRolls = {},
                               std::optional<int> playersRoll = {}) {
        const auto face =
            playersRoll ? playersRoll : faceOnto(player(), [&](int tile) { return quiet(tile); });
        EXPECT_TRUE(face) << "no quiet square within a roll";
        std::string rolls = fmt::format("roll {}", face.value_or(1));
        for (int other : othersRolls)
            rolls += fmt::format(" {}", other);
        EXPECT_EQ(serverCommand(rolls), "true");
        closeLevelUpBox();
        EXPECT_TRUE(tapImage("btndice.png"));
        std::vector<int> started;
        std::set<int> playing;
        bool roundSeen = false;
        for (int frame = 0; frame < kRoundFrames; ++frame) {
            session->frames(1);
            roundSeen = roundSeen || board().isRoundRunning();
            int busy = 0;
            for (const auto& pawn : board().getActors()) {
                const bool plays = pawn->camp != 1 && (pawn->isActing || pawn->isMoving);
                if (!plays) {
                    playing.erase(pawn->camp);
                    continue;
                }
                ++busy;
                if (playing.insert(pawn->camp).second) {
                    started.push_back(pawn->camp);
                    queues[pawn->camp] = pawn->getActionQueue();
                    const auto& all = board().getActors();
                    nextReady[pawn->camp] = &pawn != &all.back() && (&pawn + 1)->get()->moveEndReceived;
                }
            }
            EXPECT_LE(busy, 1) << "two pawns play at once";
            // Between two pawns' batches, too: a roll then would walk beside the next pawn.
            const std::optional<drive::ShownImage> shown = diceImage();
            if (!board().isQuiet() && shown && !shown->dimmed)
                diceLiveAt.push_back(frame);
            if (roundSeen && board().isQuiet() && busy == 0)
                break;
        }
        EXPECT_TRUE(diceLiveAt.empty()) << "the dice lives while the round goes on, from frame "
                                        << (diceLiveAt.empty() ? 0 : diceLiveAt.front());
        diceLiveAt.clear();
        EXPECT_TRUE(roundSeen && board().isQuiet()) << "the round never handed the board back";
        session->frames(10);
        return started;
    }
    /// The dice as the screen shows it.
    std::optional<drive::ShownImage> diceImage() const {
        for (const drive::ShownImage& image : session->look().images)
            if (image.name == "btndice.png")
                return image;
        return std::nullopt;
    }
    /// The frames of a round at which the dice showed itself ready.
    std::vector<int> diceLiveAt;
    /// What each pawn that played last had in its queue when it started.
    std::map<int, std::vector<int32_t>> queues;
    /// For each pawn that played last, whether the next pawn's batch was in when it started.
    std::map<int, bool> nextReady;
    /// The camps of the pawns after the player's, in the board's order.
    std::vector<int> othersInOrder() {
        std::vector<int> camps;
        for (const auto& pawn : board().getActors())
            if (pawn->camp != 1)
                camps.push_back(pawn->camp);
        return camps;
    }
    std::string roundsShown(int camp) {
        BaseActor* pawn = board().GetActorForCamp(camp);
        engine::Node* icon = pawn ? pawn->getSprite()->childByTag(BaseActor::kStateIconTag) : nullptr;
        auto* label = icon ? dynamic_cast<VoLabelTTF*>(icon->childByTag(1)) : nullptr;
        return label ? label->getString() : "no icon";
    }
};

class PracticeOpponents : public RivalsStage, public ::testing::WithParamInterface<int> {};

TEST_P(PracticeOpponents, TwoOpponentsAndAThiefMoveSinglyAndInOrderOverThreeRounds) {
    reachRivals();
    ASSERT_EQ(serverCommand(fmt::format("pace {}", GetParam())), "true");
    ASSERT_EQ(othersInOrder(), (std::vector<int>{kFirstRival, kFirstRival + 1}));
    ASSERT_EQ(serverCommand(fmt::format("state 1 {} {} {}", kFirstRival, static_cast<int>(CARDSTATE_SEALED),
                                        kStateTurns)),
              "true");
    ASSERT_EQ(serverCommand("arrive thief"), "true");
    std::vector<std::string> shown;
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<int> order = othersInOrder();
        std::vector<int> othersRolls;
        int lot = -1;
        if (round == 0) {
            // The first opponent onto a random event, the second onto a free lot, with a card to play.
            const auto onEvent = faceOnto(*board().GetActorForCamp(kFirstRival),
                                          [&](int tile) { return kindOf(tile) == kRandomEvent; });
            const auto onLot = faceOnto(*board().GetActorForCamp(kFirstRival + 1), [&](int tile) {
                lot = tile;
                return kindOf(tile) == kLandLot && board().cellAt(tile)->camp == 0;
            });
            ASSERT_TRUE(onEvent && onLot);
            othersRolls = {*onEvent, *onLot};
            ASSERT_EQ(serverCommand("cards always"), "true");
        }
        const size_t logBefore = logged.size();
        const int ended = movesEnded(logged);
        const std::vector<int> started = playRound(othersRolls);
        EXPECT_EQ(movesEnded(logged), ended + 1) << "only the player's own move ends; round " << round;
        // Every pawn that played did so after the ones before it in the list, and once.
        std::vector<int> expected;
        for (int camp : order)
            if (std::ranges::count(started, camp))
                expected.push_back(camp);
        EXPECT_EQ(started, expected) << "round " << round;
        EXPECT_GE(started.size(), 1u) << "round " << round;
        shown.push_back(roundsShown(kFirstRival));
        if (round == 0) {
            const std::string_view during = std::string_view(logged).substr(logBefore);
            EXPECT_EQ(occurrences(during, "runRandomEventActionOver"), 1) << "the event plays once";
            const auto& second = queues[kFirstRival + 1];
            EXPECT_EQ(std::ranges::count(second, static_cast<int32_t>(ActorActionType::UseCard)), 1);
            EXPECT_EQ(std::ranges::count(second, static_cast<int32_t>(ActorActionType::Building)), 1)
                << "the purchase";
            EXPECT_EQ(board().getCells()[static_cast<size_t>(lot)].camp, kFirstRival + 1);
            ASSERT_EQ(serverCommand("cards sometimes"), "true");
            EXPECT_EQ(nextReady[kFirstRival], GetParam() == 0) << "the second's batch came with the first's";
        }
        if (round == 0) {
            EXPECT_EQ(othersInOrder().size(), 3u) << "the thief came at the round's end";
        }
    }
    EXPECT_EQ(shown[0], "2");
    EXPECT_EQ(shown[1], "1");
    auto* dice = UIManager::Instance()->layer<SysGoLayer>(UITYPE_SYS_GO);
    ASSERT_TRUE(dice);
    EXPECT_TRUE(dice->getButtonPoint()->isEnabled()) << "the dice is the player's again";
}

INSTANTIATE_TEST_SUITE_P(OneWriteAndASecondApart, PracticeOpponents, ::testing::Values(0, 1000));

TEST_F(RivalsStage, AGeneralWhoArrivesJoinsTheBoardAtTheRoundsEnd) {
    reachRivals();
    const size_t others = othersInOrder().size();
    ASSERT_EQ(serverCommand("arrive general"), "true");
    playRound();
    EXPECT_EQ(othersInOrder().size(), others + 1);
    auto* dice = UIManager::Instance()->layer<SysGoLayer>(UITYPE_SYS_GO);
    ASSERT_TRUE(dice);
    EXPECT_TRUE(dice->getButtonPoint()->isEnabled()) << "the dice is the player's again";
}

namespace {

/// How a card is aimed once it is chosen in the bag.
enum class Aim { Nothing, Rival, Tile, Face };

struct CardCase {
    int32_t card;
    const char* icon;
    Aim aim;
};

constexpr CardCase kCardCases[] = {
    {21001, "card_01.png", Aim::Nothing}, // gold rain, on oneself
    {21013, "card_13.png", Aim::Nothing}, // outrider, along the road ahead
    {21022, "card_22.png", Aim::Rival},   // curse, on an opponent in range
    {21009, "card_09.png", Aim::Rival},   // slow horse, on anyone
    {21006, "card_06.png", Aim::Tile},    // stone road, on a square of the road
    {21004, "card_04.png", Aim::Tile},    // scout, which reveals a marker
    {21023, "card_23.png", Aim::Tile},    // leap, which moves the pawn
    {21024, "card_24.png", Aim::Face},    // loaded dice
};

} // namespace

class PracticeCards : public RivalsStage {
protected:
    int cardsInBag(int32_t card) {
        int count = 0;
        for (const auto& [guid, item] :
             Player::Instance()->getPlayerItemList()->getItemListForType(protocol::ItemPacketType::Cards))
            count += item.baseId == card ? item.count : 0;
        return count;
    }
    /// Opens the bag from the heads-up display, picks the card and uses it.
    void useFromTheBag(const CardCase& play) {
        // The gain's floating message shows the card too; the bag's is the one to tap.
        ASSERT_TRUE(runUntil([&] { return imageAt("btncard.png") && !imageAt("messageback1.png"); }));
        ASSERT_TRUE(tapImage("btncard.png"));
        ASSERT_TRUE(runUntil([&] { return isOpen(UITYPE_CARD_BAG) && imageAt(play.icon).has_value(); }))
            << play.icon;
        session->frames(10);
        ASSERT_TRUE(tapImage(play.icon));
        session->frames(4);
        ASSERT_TRUE(tapImage("btnok.png"));
        session->frames(10);
        switch (play.aim) {
        case Aim::Nothing: break;
        case Aim::Rival:
            ASSERT_TRUE(runUntil([&] { return imageAt("btnSelectPlayer.png").has_value(); }));
            session->frames(10);
            ASSERT_TRUE(tapImage("btn2Ok.png"));
            break;
        case Aim::Face:
            ASSERT_TRUE(runUntil([&] { return imageAt("btnSelectDice.png").has_value(); }));
            session->frames(10);
            ASSERT_TRUE(tapImage("btnSelectDice.png"));
            break;
        case Aim::Tile: {
            ASSERT_TRUE(cardTargeting().isTargeting());
            ASSERT_FALSE(cardTargeting().targets().empty());
            const TilePlace tile = cardTargeting().targets().front();
            const rules::BoardShape& shape = board().shape();
            const engine::Point centre = board().getTileMap()->position() +
                                         (board().tileToPosition(tile.column, tile.row) +
                                          engine::Point{shape.tileWidth / 2, shape.tileHeight / 2}) *
                                             board().zoom();
            session->tap(centre);
            session->frames(4);
            ASSERT_TRUE(cardTargeting().targetBox());
            ASSERT_TRUE(tapImage("btn2Ok.png"));
            break;
        }
        }
    }
};

TEST_F(PracticeCards, EveryKindOfCardIsPlayedByTapsAndARefusedOneLeavesTheDiceWorking) {
    reachRivals();
    const int entries = movesEnded(logged);
    for (const CardCase& play : kCardCases) {
        ASSERT_EQ(serverCommand(fmt::format("give 1 {}", play.card)), "true");
        session->frames(4);
        const int before = cardsInBag(play.card);
        ASSERT_GE(before, 1);
        useFromTheBag(play);
        // The outrider's ride along a long straight road outlasts the other cards.
        ASSERT_TRUE(
            runUntil([&] { return cardsInBag(play.card) == before - 1 && diceWorks(); }, kRoundFrames))
            << play.icon << " was not played";
        EXPECT_EQ(movesEnded(logged), entries) << "a card ends no move";
    }
    // A refused card stays in the bag and the board goes on.
    ASSERT_EQ(serverCommand("refuse 0x4223"), "true");
    const CardCase& refused = kCardCases[0];
    ASSERT_EQ(serverCommand(fmt::format("give 1 {}", refused.card)), "true");
    session->frames(4);
    const int before = cardsInBag(refused.card);
    useFromTheBag(refused);
    session->frames(80);
    EXPECT_EQ(cardsInBag(refused.card), before);
    ASSERT_TRUE(isOpen(UITYPE_CARD_BAG)) << "the bag stays open for another choice";
    ASSERT_TRUE(tapImage("btnclose.png"));
    session->frames(4);
    ASSERT_TRUE(diceWorks());
    ASSERT_TRUE(tapImage("btndice.png"));
    EXPECT_TRUE(runUntil([&] { return player().isMoving; })) << "the dice rolls";
}

class PracticePrison : public RivalsStage {};

TEST_F(PracticePrison, ALoginInPrisonLeavesTheBoardTouchableAndThePrisonPlaysThePlayersTurns) {
    reachRivals();
    constexpr int kPrisonTurns = 2;
    ASSERT_EQ(serverCommand(fmt::format("state 1 1 {} {}", static_cast<int>(CARDSTATE_PRISON), kPrisonTurns)),
              "true");
    loginAgain();
    ASSERT_TRUE(player().isHeroHasState(CARDSTATE_PRISON)) << "the state came with the login";
    ASSERT_TRUE(runUntil([&] { return diceWorks(); })) << "a state found on entry leaves the board touchable";
    const int before = movesEnded(logged);
    // Every roll the same, onto a square that asks the player nothing when the prison lets the pawn walk.
    const auto face = faceOnto(player(), [&](int tile) { return quiet(tile); });
    ASSERT_TRUE(face);
    std::string rolls = "roll";
    for (int roll = 0; roll < kRounds * 3; ++roll)
        rolls += fmt::format(" {}", *face);
    ASSERT_EQ(serverCommand(rolls), "true");
    // One tap: the jailed turn, the round, then the prison's own turn, until it lets the pawn go.
    ASSERT_TRUE(tapImage("btndice.png"));
    ASSERT_TRUE(runUntil([&] { return !player().isHeroHasState(CARDSTATE_PRISON) && diceWorks(); },
                         kRoundFrames * kPrisonTurns));
    EXPECT_EQ(movesEnded(logged) - before, kPrisonTurns) << "each jailed turn ends once";
    EXPECT_TRUE(player().getSprite()->isVisible()) << "the pawn is back on its square";
}

class PracticeMonster : public RivalsStage {};

TEST_F(PracticeMonster, AMonsterSquareWithoutAFormationCostsGoldAndEndsTheMoveOnce) {
    reachRivals();
    const auto& cells = board().getCells();
    const auto monster = std::ranges::find(cells, kMonsterSquare, &outdata::blockType);
    ASSERT_NE(monster, cells.end());
    const auto before = oneStepBefore(monster->tileIndex);
    ASSERT_TRUE(before);
    ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", before->first, before->second)), "true");
    loginAgain();
    const int ended = movesEnded(logged);
    const int32_t gold = Player::Instance()->getPlayerBaseInfo().gold;
    // A new player's formation is empty: the server takes gold in place of the fight.
    ASSERT_EQ(serverCommand("roll 1"), "true");
    ASSERT_TRUE(tapImage("btndice.png"));
    bool told = false;
    ASSERT_TRUE(runUntil(
        [&] {
            const int32_t lost = gold - Player::Instance()->getPlayerBaseInfo().gold;
            told = told || (lost > 0 && showsText(formatText(uiText("fightnoqueue"), lost)));
            return movesEnded(logged) == ended + 1 && board().isQuiet();
        },
        kRoundFrames));
    EXPECT_TRUE(told) << "the refusal names the gold lost";
    EXPECT_LT(Player::Instance()->getPlayerBaseInfo().gold, gold);
    session->frames(80);
    EXPECT_EQ(movesEnded(logged), ended + 1);
    EXPECT_FALSE(isOpen(UITYPE_FIGHT));
}

class PracticeStocks : public RivalsStage {
protected:
    /// The first map with a jail, whose tile the map table gives.
    static constexpr int kJailMap = 5;
    static constexpr uint8_t kStocksEvent = 7;
    static constexpr int kStocksTalk = 1007;
    static constexpr int kStocksTurnsShown = 3;

    /// The stocks box's text for a pawn of that name, as the talk table has it.
    static std::string stocksText(const std::string& name) {
        const AirTalkManager& talk = *AirTalkManager::Instance();
        const TalkTrigger* trigger = talk.FindTalkTrigger(kStocksTalk);
        const TalkRandomText* group = trigger ? talk.FindTalkRandomText(trigger->groupIds[0]) : nullptr;
        const GameTextInfo* line = group ? talk.FindGameTextInfo(group->sentenceIds[0]) : nullptr;
        return line ? formatText(line->text, name, kStocksTurnsShown) : std::string();
    }
    /// The tile the server holds the player on.
    static int serverTile() {
        const std::string shown = serverCommand("show 1");
        const size_t at = shown.find("tile ");
        return at == std::string::npos ? -1 : std::atoi(shown.c_str() + at + 5);
    }
    int jailTile() { return MapInfoManager::Instance()->FindMapInfo(kJailMap)->buildingPos6; }
    /// A text on the screen besides the name label that names the pawn.
    bool namesThePawn(const std::string& name) const {
        const auto texts = session->look().texts;
        return std::ranges::any_of(texts, [&](const std::string& text) {
            return text != name && text.find(name) != std::string::npos;
        });
    }
};

TEST_F(PracticeStocks, ThePlayersStocksShowTheirBoxThenHoldThePawnOnTheJailAndGiveTheDiceBack) {
    reachRivals(kJailMap);
    const auto& cells = board().getCells();
    const auto event = std::ranges::find(cells, kRandomEvent, &outdata::blockType);
    ASSERT_NE(event, cells.end());
    const int eventTile = event->tileIndex;
    const auto before = oneStepBefore(eventTile);
    ASSERT_TRUE(before);
    ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", before->first, before->second)), "true");
    loginAgain();
    const std::string text = stocksText(player().name());
    ASSERT_FALSE(text.empty());
    const int ended = movesEnded(logged);
    const size_t logBefore = logged.size();
    ASSERT_EQ(serverCommand(fmt::format("event {}", kStocksEvent)), "true");
    ASSERT_EQ(serverCommand("roll 1"), "true");
    ASSERT_TRUE(tapImage("btndice.png"));

    // The walk ends on the event's square, where the box plays, closes by itself and ends the move.
    ASSERT_TRUE(runUntil([&] { return movesEnded(logged) == ended + 1; }, kRoundFrames));
    EXPECT_EQ(player().GetSpriteIndexForTile(), eventTile) << "the move ends where the walk does";
    EXPECT_EQ(occurrences(std::string_view(logged).substr(logBefore), "runRandomEventActionOver"), 1)
        << "the landing played the event";
    EXPECT_FALSE(showsText(text)) << "the box closed";
    EXPECT_EQ(serverTile(), jailTile()) << "the server holds the pawn on the jail";

    // The held turns play by themselves; then the dice is the player's again, on the jail's tile, where
    // the server has the pawn.
    // Each of them says so by the pawn's name.
    ASSERT_TRUE(runUntil([&] { return player().isHeroHasState(CARDSTATE_PRISON); }, kRoundFrames));
    int heldBoxes = 0;
    bool named = false;
    ASSERT_TRUE(runUntil(
        [&] {
            const bool now = namesThePawn(player().name());
            heldBoxes += now && !named;
            named = now;
            return diceWorks();
        },
        kRoundFrames * kStocksTurnsShown * 2));
    EXPECT_EQ(heldBoxes, kStocksTurnsShown);
    EXPECT_EQ(movesEnded(logged) - ended, 1 + kStocksTurnsShown) << "each held turn ends once";
    EXPECT_EQ(player().GetSpriteIndexForTile(), jailTile());
    EXPECT_EQ(serverTile(), jailTile());
    const auto face = faceOnto(player(), [&](int tile) { return quiet(tile); });
    ASSERT_TRUE(face);
    ASSERT_EQ(serverCommand(fmt::format("roll {}", *face)), "true");
    ASSERT_TRUE(tapImage("btndice.png"));
    ASSERT_TRUE(runUntil([&] { return player().isMoving; }));
    EXPECT_TRUE(player().getSprite()->isVisible()) << "the pawn walks out in sight";
    ASSERT_TRUE(
        runUntil([&] { return !player().isHeroHasState(CARDSTATE_PRISON) && diceWorks(); }, kRoundFrames));
    EXPECT_TRUE(player().getSprite()->isVisible());
    EXPECT_EQ(player().GetSpriteIndexForTile(), serverTile());
}

TEST_F(PracticeStocks, AnOpponentLetGoFromTheStocksWalksOnFromTheSquareWhereItWasTaken) {
    reachRivals(kJailMap);
    // The player's rolls go from one step before a quiet square, wherever the last one left it: the
    // board puts the pawn where the server's move ends.
    const auto quietSquare = std::ranges::find_if(board().getCells(), [&](const outdata& cell) {
        return quiet(cell.tileIndex) && oneStepBefore(cell.tileIndex).has_value();
    });
    ASSERT_NE(quietSquare, board().getCells().end());
    const auto quietStart = *oneStepBefore(quietSquare->tileIndex);
    BaseActor& rival = *board().GetActorForCamp(kFirstRival);
    const auto onEvent = faceOnto(rival, [&](int tile) { return kindOf(tile) == kRandomEvent; });
    ASSERT_TRUE(onEvent);
    ASSERT_EQ(serverCommand(fmt::format("event {}", kStocksEvent)), "true");
    ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", quietStart.first, quietStart.second)), "true");
    const size_t logBefore = logged.size();
    playRound({*onEvent}, 1);
    // Its box came and went within its turn, and the round came back to the player.
    EXPECT_EQ(occurrences(std::string_view(logged).substr(logBefore), "runRandomEventActionOver"), 1);
    EXPECT_FALSE(showsText(stocksText(rival.name())));
    EXPECT_TRUE(diceWorks());
    ASSERT_TRUE(rival.isHeroHasState(CARDSTATE_PRISON));
    const int taken = rival.GetSpriteIndexForTile();
    EXPECT_EQ(kindOf(taken), kRandomEvent);

    // The held turns, then the turn that lets it go: it walks from where it was taken, and its walk by
    // the board's rule ends where the server says.
    const rules::BoardShape& shape = board().shape();
    rules::WalkBoard road;
    road.width = shape.columns;
    road.height = shape.rows;
    road.road = [&](rules::TilePoint at) { return rules::hasRoad(board().getCells(), shape, at); };
    bool letGo = false;
    for (int round = 0; round < kStocksTurnsShown + 2 && !letGo; ++round) {
        const rules::TilePoint from{rival.tileX, rival.tileY};
        const auto facing = static_cast<rules::Facing>(rival.getActorDirection());
        ASSERT_EQ(serverCommand(fmt::format("set 1 tile {} {}", quietStart.first, quietStart.second)),
                  "true");
        playRound({}, 1);
        letGo = !rival.isHeroHasState(CARDSTATE_PRISON);
        if (!letGo) {
            EXPECT_EQ(rival.GetSpriteIndexForTile(), taken) << "held in round " << round;
            continue;
        }
        EXPECT_EQ(shape.indexOf(from), taken);
        EXPECT_EQ(shape.indexOf(rules::walkEnd(road, from, facing, rival.lastMove.steps).tile),
                  rival.GetSpriteIndexForTile())
            << "the walk out of the stocks ends where it leads";
        EXPECT_TRUE(rival.getSprite()->isVisible());
    }
    EXPECT_TRUE(letGo);
    EXPECT_TRUE(diceWorks());
}
