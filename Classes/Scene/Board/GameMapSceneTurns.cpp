// The order of play in a round. After the player's move the server sends every other pawn's batch, each
// closed by an end-of-move push; the pawns play their batches one at a time in list order, a pawn only
// once every pawn before it has finished, and after the last the board goes back to the player.

#include "Net/NetManager.h"
#include "Scene/Board/GameMapScene.h"
#include "Scene/Pawn/BaseActor.h"
#include "Scene/Pawn/PlayerActor.h"
#include "Widget/UIManager.h"

namespace {

constexpr int kLocalCamp = 1;
constexpr float kMillisecondsPerSecond = 1000;

} // namespace

void GameMapScene::OnObjectMoveEnd(const protocol::World2ClientObjectMoveEnd& record) {
    const int index = GetIndexForCamp(record.camp);
    if (index < 0)
        return;
    BaseActor& pawn = *actors[static_cast<size_t>(index)];
    pawn.moveEndReceived = true;
    if (record.camp != kLocalCamp)
        acceptOverWasSequence(record.camp);
    const auto next = static_cast<size_t>(index) + 1;
    actingCamp = next < actors.size() ? actors[next]->camp : kLocalCamp;
    // The player's end of move opens the round; any later one shows it is running.
    roundRunning = true;
    roundAwaited = false;
    advanceTurns();
}

void GameMapScene::acceptOverWasSequence(int camp) {
    if (BaseActor* pawn = GetActorForCamp(camp))
        rules::acceptOverWasSequence(pawn->actionQueueForReorder());
}

void GameMapScene::advanceTurns() {
    if (!roundRunning)
        return;
    // What the player's own queue holds (a state that ended or began) plays first.
    if (BaseActor* player = playerActor(); player && !player->isActing && !player->getActionQueue().empty()) {
        bool anyActing = false;
        for (const auto& pawn : actors)
            anyActing = anyActing || pawn->isActing;
        if (!anyActing) {
            player->actionIndex = 0;
            player->actorChangeState();
            return;
        }
    }
    std::vector<rules::PawnTurn> turns;
    turns.reserve(actors.size());
    for (const auto& pawn : actors)
        turns.push_back({pawn->isActing, pawn->moveEndReceived});
    if (const auto next = rules::nextToPlay(turns)) {
        startPawn(*next);
        return;
    }
    for (const rules::PawnTurn& turn : turns)
        if (turn.acting)
            return;
    if (actingCamp == kLocalCamp)
        SetNPCHaseOver(static_cast<int>(actors.size()));
}

void GameMapScene::startPawn(size_t index) {
    SetNPCHaseOver(static_cast<int>(index));
}

void GameMapScene::SetNPCHaseOver(int index) {
    if (index >= 0 && index < static_cast<int>(actors.size())) {
        BaseActor& pawn = *actors[static_cast<size_t>(index)];
        MoveViewToSprite(pawn.camp);
        if (pawn.camp != kLocalCamp) {
            if (!pawn.moveEndReceived && !cardPlayRunning)
                return;
            pawn.actionIndex = 0;
            pawn.actorChangeState();
            return;
        }
    } else {
        MoveViewToSprite(kLocalCamp);
    }
    handBack(true);
}

void GameMapScene::pawnFinished(BaseActor& pawn) {
    (void)pawn;
    // Outside a round (the player's own card or state) the board goes straight back to the player; with
    // the round still to come, the round hands it back.
    if (!roundRunning) {
        if (!roundAwaited)
            handBack(false);
        return;
    }
    advanceTurns();
}

void GameMapScene::handBack(bool afterRound) {
    roundRunning = false;
    PlayerActor* player = playerActor();
    if (player) {
        player->moveEndReceived = false;
        // The states count down once a round, when the round is over.
        if (afterRound)
            player->isHeroAutoAction();
    }
    cardPlayRunning = false;
    if (!movePending)
        UIManager::Instance()->setSysUILayerEnable(true);
    // A state that plays the player's turn plays now.
    if (player && !player->isActing && !player->getActionQueue().empty()) {
        player->actionIndex = 0;
        player->actorChangeState();
    }
}

void GameMapScene::removeActorAt(size_t index) {
    if (index >= actors.size())
        return;
    const int camp = actors[index]->camp;
    actors.erase(actors.begin() + static_cast<std::ptrdiff_t>(index));
    if (tickIndex > index)
        --tickIndex;
    // The turn that was to follow the removed pawn's follows the pawn now in its place.
    if (actingCamp == camp)
        actingCamp = index < actors.size() ? actors[index]->camp : kLocalCamp;
    advanceTurns();
}

void GameMapScene::waitForRound(float seconds) {
    if (!roundAwaited)
        return;
    // A round that never comes (its end of move went unanswered) would leave the dice dead for good: after
    // as long as any answer may take, the player may roll again, and the server says whose turn it is.
    roundAwaitedFor += seconds;
    if (roundAwaitedFor * kMillisecondsPerSecond >= NetManager::kReplyTimeoutMs)
        moveEndRefused();
}

bool GameMapScene::isQuiet() const {
    if (roundRunning || roundAwaited || movePending || playerMoveOpen || pawnWalking)
        return false;
    for (const auto& pawn : actors)
        if (pawn->isActing)
            return false;
    return true;
}

void GameMapScene::playPlayerQueueSoon() {
    playerQueueWaiting = true;
}

void GameMapScene::playWaitingPlayerQueue() {
    if (!playerQueueWaiting)
        return;
    playerQueueWaiting = false;
    PlayerActor* player = playerActor();
    if (!player || player->isActing || player->getActionQueue().empty())
        return;
    if (roundRunning) {
        advanceTurns();
        return;
    }
    for (const auto& pawn : actors)
        if (pawn->isActing)
            return;
    player->actionIndex = 0;
    player->actorChangeState();
}
