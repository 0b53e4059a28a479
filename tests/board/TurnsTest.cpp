// The rounds of play on the board: the player's roll, walk and landing, then the other pawns' batches,
// played one pawn at a time in list order, each action once, and the board handed back to the player.

#include "board/BoardStage.h"
#include "support/Occurrences.h"

#include "Net/Protocol/Land.h"
#include "Scene/Pawn/OtherActor.h"
#include "Scene/UILayer/SysUILayer/SysGoLayer.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/tilemap/TileMap.h"

#include <set>

using protocol::MsgId;

namespace {

constexpr uint8_t kPlayer = 1;
constexpr uint8_t kFirst = 2;
constexpr uint8_t kSecond = 3;
constexpr uint8_t kThief = 4;
constexpr int16_t kFirstTile = 70;   // column 10, row 4
constexpr int16_t kSecondTile = 160; // column 10, row 10
constexpr int16_t kThiefTile = 63;   // column 3, row 4
constexpr int32_t kGoldRain = 21001; // a card played on oneself
constexpr int16_t kDazed = 3;
constexpr uint8_t kAdd = 1;

} // namespace

class Turns : public BoardStage {
protected:
    void enterWithRivals() {
        GameData& data = *GameData::Instance();
        data.npcListInfo.npcs = {opponent(kFirst, kFirstTile), opponent(kSecond, kSecondTile)};
        data.npcListInfo.thieves = {thief(kThief, kThiefTile)};
        enter();
        seconds(6); // the thief's arrival
        requests();
    }

    /// Plays frames, watching that never two pawns play at once, and notes each pawn as it starts.
    void watch(int count) {
        for (int frame = 0; frame < count; ++frame) {
            frames(1);
            int playing = 0;
            for (const auto& each : board->getActors())
                if (each->isActing || each->isMoving) {
                    ++playing;
                    if (acting.insert(each->camp).second)
                        started.push_back(each->camp);
                }
            EXPECT_LE(playing, 1) << "two pawns play at once";
            for (auto it = acting.begin(); it != acting.end();) {
                const BaseActor* still = board->GetActorForCamp(*it);
                it = still && (still->isActing || still->isMoving) ? std::next(it) : acting.erase(it);
            }
        }
    }
    /// Plays until the round is over; the camps in the order they started playing.
    std::vector<int> playRound(int limit = 2000) {
        watch(2);
        for (int frame = 0; frame < limit && board->isRoundRunning(); ++frame)
            watch(1);
        EXPECT_FALSE(board->isRoundRunning()) << "the round never handed the board back";
        return std::exchange(started, {});
    }

    std::vector<int> started;
    std::set<int> acting;

    std::string roundsShown(int camp) {
        engine::Node* icon = pawn(camp).getSprite()->childByTag(BaseActor::kStateIconTag);
        auto* label = icon ? dynamic_cast<VoLabelTTF*>(icon->childByTag(1)) : nullptr;
        return label ? label->getString() : "no icon";
    }
};

TEST_F(Turns, ARollOfThreeShowsTheDiceWalksThreeTilesAndEndsTheMoveOnce) {
    enter();
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 1) << "the board's entry reports once";
    // From column 3, row 10 heading right: a lot, a random event, then the lot at column 6.
    send(walk(kPlayer, 3));
    frames(2);
    EXPECT_TRUE(player().isMoving);
    bool diceShown = false;
    // The pawn's place at each frame from its first step on: it is on tile k of the road k x 0.32 s later.
    const engine::Point start = player().GetPosition();
    std::vector<engine::Point> path;
    for (int frame = 0; frame < 400 && player().isMoving; ++frame) {
        frames(1);
        diceShown = diceShown || player().getDiceSprite()->isVisible();
        if (!path.empty() || player().GetPosition() != start)
            path.push_back(player().GetPosition());
    }
    EXPECT_TRUE(diceShown);
    for (int step = 1; step <= 3; ++step) {
        const auto at = static_cast<size_t>(step * 0.32f / kFrame) - 1;
        ASSERT_LT(at, path.size());
        const engine::Point tile = player().GetSpritePosition(3 + step, 10);
        EXPECT_NEAR(path[at].x, tile.x, 12) << "step " << step;
        EXPECT_NEAR(path[at].y, tile.y, 12) << "step " << step;
    }
    EXPECT_EQ(player().GetSpriteIndexForTile(), 156);
    // The lot is free: the buy-land dialog holds the end of the move until it closes.
    ASSERT_TRUE(isOpen(UITYPE_BUY_LAND));
    frames(20);
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0);
    UIManager::Instance()->removeUI(UITYPE_BUY_LAND);
    frames(5);
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 1);
    frames(100);
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0);
}

TEST_F(Turns, OpponentsAndAThiefSentInOneWriteMoveSinglyAndInOrder) {
    enterWithRivals();
    send(protocol::World2ClientEndCurrentActResult{protocol::ResultCode::Success}, moveEnd(kPlayer),
         walk(kFirst, 2), moveEnd(kFirst), walk(kSecond, 3), moveEnd(kSecond), walk(kThief, 1),
         moveEnd(kThief));
    EXPECT_EQ(playRound(), (std::vector<int>{kFirst, kSecond, kThief}));
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0) << "the opponents' turns send nothing";
}

TEST_F(Turns, BatchesSentASecondApartPlayInOrderAndTheBoardComesBackAfterTheLast) {
    enterWithRivals();
    send(protocol::World2ClientEndCurrentActResult{protocol::ResultCode::Success}, moveEnd(kPlayer),
         walk(kFirst, 4), moveEnd(kFirst));
    watch(40);
    // The second's batch arrives while the first still walks: it waits.
    EXPECT_TRUE(pawn(kFirst).isActing);
    send(walk(kSecond, 1), moveEnd(kSecond));
    watch(40);
    send(walk(kThief, 2), moveEnd(kThief));
    EXPECT_EQ(playRound(), (std::vector<int>{kFirst, kSecond, kThief}));
    EXPECT_EQ(board->getObjectLayer()->position(), board->getTileMap()->position());
}

TEST_F(Turns, ACardAPurchaseAndARandomEventEachPlayOnceAndTheRoundGoesOn) {
    enterWithRivals();
    for (int round = 0; round < 3; ++round) {
        protocol::World2ClientUpdateUseCardInfo card{kGoldRain, kFirst, kFirst, 0,
                                                     protocol::ResultCode::Success};
        protocol::World2ClientUpdateBuildInfo bought;
        bought.kind = 1;
        bought.lot = {static_cast<uint16_t>(kMap * 1000 + 4 + round), 0, 0, kFirst};
        protocol::World2ClientUpdateRandEventResult event;
        event.camp = kFirst;
        event.kind = 1;
        event.firstValue = 50;
        send(protocol::World2ClientEndCurrentActResult{protocol::ResultCode::Success}, moveEnd(kPlayer),
             walk(kFirst, 1), card, bought, event);
        frames(60);
        EXPECT_FALSE(pawn(kFirst).isActing) << "a card waits for its pawn's turn";
        const size_t before = logged.size();
        send(moveEnd(kFirst), walk(kSecond, 1), moveEnd(kSecond), walk(kThief, 1), moveEnd(kThief));
        EXPECT_EQ(playRound(), (std::vector<int>{kFirst, kSecond, kThief})) << "round " << round;
        const std::string_view during = std::string_view(logged).substr(before);
        EXPECT_EQ(occurrences(during, "runRandomEventActionOver"), 1) << "the event plays once";
        const auto lot = board->GetIndexForBuilderInfoMsg(kMap * 1000 + 4 + round);
        ASSERT_GE(lot, 0);
        EXPECT_EQ(board->getCells()[static_cast<size_t>(lot)].camp, kFirst) << "the purchase played";
        EXPECT_TRUE(pawn(kFirst).getActionQueue().empty());
        EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 0) << "an opponent's event ends no move";
    }
}

TEST_F(Turns, AStateOfThreeRoundsCountsDownOnceARound) {
    enterWithRivals();
    std::vector<std::string> shown;
    for (int round = 0; round < 3; ++round) {
        send(protocol::World2ClientEndCurrentActResult{protocol::ResultCode::Success}, moveEnd(kPlayer));
        if (round == 0)
            send(state(kAdd, kFirst, kDazed, 3));
        send(walk(kFirst, 1), moveEnd(kFirst), walk(kSecond, 1), moveEnd(kSecond), moveEnd(kThief));
        playRound();
        EXPECT_EQ(pawn(kFirst).getObjectStates().size(), 1u);
        shown.push_back(roundsShown(kFirst));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "1", "0"}));
}

TEST_F(Turns, PrisonPlaysThePlayersTurnsByItself) {
    enter();
    requests();
    protocol::World2ClientGetObjectStateInfoResult states;
    states.result = protocol::ResultCode::Success;
    states.camp = kPlayer;
    states.states.push_back({CARDSTATE_PRISON, 2, {}});
    send(states);
    frames(5);
    EXPECT_TRUE(player().isHeroHasState(CARDSTATE_PRISON));
    EXPECT_FALSE(player().getSprite()->isVisible()) << "the prisoner stands in the prison";
    auto* dice = UIManager::Instance()->layer<SysGoLayer>(UITYPE_SYS_GO);
    ASSERT_TRUE(dice);
    EXPECT_TRUE(dice->getButtonPoint()->isEnabled()) << "a state found on entry leaves the board touchable";
    // A round with no other pawn: the hand-back counts the state down and the state rolls for the player.
    send(protocol::World2ClientEndCurrentActResult{protocol::ResultCode::Success}, moveEnd(kPlayer));
    seconds(8);
    const auto asked = requests();
    EXPECT_EQ(countOf(asked, MsgId::PlayerMove), 1) << "the state asks for the move by itself";
    // The server answers a prisoner's roll with no steps; the landing ends the move.
    send(move(kPlayer, 0, 0, kStartTile));
    seconds(3);
    EXPECT_EQ(countOf(requests(), MsgId::EndCurrentAct), 1);
}

TEST_F(Turns, AThiefThatLeavesAtTheEndOfItsWalkLetsTheRoundGoOn) {
    enterWithRivals();
    protocol::World2ClientUpdateMapThiefInfo leaving;
    leaving.op = 2;
    leaving.leaving = 2; // only marked: it leaves when its walk ends
    leaving.thief = thief(kThief, kThiefTile);
    send(leaving);
    frames(2);
    ASSERT_TRUE(dynamic_cast<OtherActor&>(pawn(kThief)).removePending);
    send(protocol::World2ClientEndCurrentActResult{protocol::ResultCode::Success}, moveEnd(kPlayer),
         walk(kThief, 1), moveEnd(kThief));
    // The thief is the last pawn: the round ends with its going, and the board is the player's again.
    playRound();
    EXPECT_EQ(board->GetActorForCamp(kThief), nullptr);
    // The opponents play the next round as ever.
    send(protocol::World2ClientEndCurrentActResult{protocol::ResultCode::Success}, moveEnd(kPlayer),
         walk(kFirst, 1), moveEnd(kFirst), walk(kSecond, 1), moveEnd(kSecond));
    EXPECT_EQ(playRound(), (std::vector<int>{kFirst, kSecond}));
}

TEST_F(Turns, TwoThievesStruckOnTheLandingSquareBothLeaveAndTheRoundGoesOn) {
    constexpr int16_t kLandingTile = 154; // one step from the start: a lot
    constexpr uint8_t kOtherThief = kThief + 1;
    GameData& data = *GameData::Instance();
    data.npcListInfo.npcs = {opponent(kFirst, kFirstTile)};
    data.npcListInfo.thieves = {thief(kThief, kLandingTile), thief(kOtherThief, kLandingTile)};
    enter();
    seconds(12); // the thieves' arrivals
    requests();
    // The player's pawn lands on both: the server strikes them, marked to go, before the move, and plays
    // no more turns for them.
    for (const uint8_t camp : {kThief, kOtherThief}) {
        protocol::World2ClientUpdateMapThiefInfo struck;
        struck.op = 2;
        struck.leaving = 2;
        struck.thief = thief(camp, kLandingTile);
        send(struck);
    }
    send(walk(kPlayer, 1));
    for (int frame = 0; frame < 2000 && !isOpen(UITYPE_BUY_LAND); ++frame)
        frames(1);
    ASSERT_TRUE(isOpen(UITYPE_BUY_LAND));
    UIManager::Instance()->removeUI(UITYPE_BUY_LAND);
    frames(5);
    ASSERT_EQ(countOf(requests(), MsgId::EndCurrentAct), 1);
    send(protocol::World2ClientEndCurrentActResult{protocol::ResultCode::Success}, moveEnd(kPlayer),
         walk(kFirst, 1), moveEnd(kFirst));
    EXPECT_EQ(playRound(), (std::vector<int>{kFirst}));
    EXPECT_EQ(board->GetActorForCamp(kThief), nullptr);
    EXPECT_EQ(board->GetActorForCamp(kOtherThief), nullptr);
}
