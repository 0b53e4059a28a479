// A round: the player's roll and walk, with all that the landing reads pushed before the move; then, on
// the end-of-action report, the rest of the round in one write: the player's states, its end of move,
// and the batch of every other pawn in the board's order, each closed by its own end of move.

#include "practice/Round.h"

#include "practice/Changes.h"
#include "practice/Missions.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/States.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

constexpr int kFirstMap = 2;
constexpr uint32_t kMovePointsPerRoll = 1;
constexpr uint32_t kMovePointsBought = 20;
/// Heroes get over a fight's weariness round by round.
constexpr int16_t kHealthPerRound = 10;

/// The rest of the round after the player's action.
void closeRound(Context& context, const Board& board) {
    PlayerState& player = context.player();
    Session& session = context.session();
    for (Msg_PlayerHeroInfo& hero : player.heroes)
        if (hero.health < Msg_PlayerHeroInfo::kFullHealth) {
            hero.health = std::min<int16_t>(hero.health + kHealthPerRound, Msg_PlayerHeroInfo::kFullHealth);
            pushHero(context, hero, Update::Change);
        }
    endUsedStates(context, kPlayerCamp);
    endBatch(context, kPlayerCamp);
    for (const Msg_ObjectStateInfo& state : session.laterStates)
        context.send(
            World2ClientUpdateObjectStateInfo{static_cast<uint8_t>(Update::Add), kPlayerCamp, 0, state});
    session.laterStates.clear();

    std::vector<uint8_t> order;
    for (const Msg_MapNpcInfo& rival : player.rivals)
        order.push_back(rival.camp);
    for (const Wanderer& wanderer : player.wanderers)
        order.push_back(wanderer.camp);
    for (uint8_t camp : order) {
        if (player.rival(camp))
            playRival(context, board, camp);
        else if (player.wanderer(camp))
            playWanderer(context, board, camp);
    }
    if (const auto arrived = wandererArrives(context, board))
        endBatch(context, *arrived);
}

} // namespace

void endBatch(Context& context, uint8_t camp) {
    context.send(World2ClientObjectMoveEnd{camp});
}

void addRoundRules(Handlers& handlers) {
    handlers.on<Client2WorldPlayerMove>(Where::Player, [](Context& context, const auto&) {
        Session& session = context.session();
        PlayerState& player = context.player();
        // The other pawns still have their turns in the round while its batches are on their way.
        if (session.roundOpen || context.server.holdsBatchesFor(context.link))
            return context.refuse(Refusal::NotYourTurn);
        const Board* board = context.server.board(player.mapId);
        if (!board || !board->road(player.tile))
            return context.refuse(Refusal::Failed);
        // A hold on its last turn runs out as the action starts: that roll is the player's own and costs
        // a point like any other.
        if (!heldThisAction(player, kPlayerCamp) && player.value(UserInfo::MovePoints) < kMovePointsPerRoll)
            return context.refuse(Refusal::NoMovePoints);

        // The start of the player's action: its states lose a turn, as the client counts them.
        countDown(context, kPlayerCamp);
        int face = 0, steps = 0;
        if (!held(player, kPlayerCamp)) {
            face = player.loadedRoll != 0 ? player.loadedRoll : rollDice(context);
            player.loadedRoll = 0;
            steps = hasState(player, kPlayerCamp, CardState::Slowed) ? (face + 1) / 2 : face;
            setInfo(context, UserInfo::MovePoints, player.value(UserInfo::MovePoints) - kMovePointsPerRoll);
            missionEvent(context, Goal::Rolls);
        }
        const Walk walk = walkFrom(player, *board, player.tile, player.facing, steps);
        player.tile = walk.tile;
        player.facing = walk.facing;
        if (isSpecialMap(player.mapId) && player.roundsLeft > 0)
            --player.roundsLeft;
        context.save();
        session.roundOpen = true;
        session.upgradedHere = false;
        session.landingBattlePoint = 0;
        session.laterStates.clear();
        session.wandererLeft = false;
        if (steps > 0)
            landPlayer(context, *board, walk);
        // The move ends where the walk ends, whatever the landing did with the pawn (the stocks hold it
        // on the jail's tile): the client lands on that square and plays what it holds.
        context.send(World2ClientPlayerMoveResult{
            ResultCode::Success, kPlayerCamp, static_cast<uint8_t>(face), static_cast<uint8_t>(walk.steps),
            walk.tile, walk.facing, static_cast<int16_t>(player.roundsLeft)});
    });

    handlers.on<Client2WorldEndCurrentAct>(Where::Player, [](Context& context, const auto&) {
        Session& session = context.session();
        PlayerState& player = context.player();
        context.send(World2ClientEndCurrentActResult{ResultCode::Success});
        if (session.entryReportDue) {
            session.entryReportDue = false;
            // The report that ends the board's entry starts no round; but one that comes while a roll's
            // round is open ends that round, or the round would stay open and every roll be refused.
            if (!session.roundOpen)
                return;
        }
        if (!session.roundOpen) {
            // A dazed pawn's turn ends without a move, and the round runs all the same.
            if (!hasState(player, kPlayerCamp, CardState::Dazed))
                return;
            countDown(context, kPlayerCamp);
        }
        session.roundOpen = false;
        session.landingBattlePoint = 0;
        if (isSpecialMap(player.mapId) && player.roundsLeft == 0) {
            // The special map's rounds are used up: the client leaves it and asks for the map by itself.
            moveToMap(context, player.returnMapId > 0 ? player.returnMapId : kFirstMap);
            return;
        }
        if (const Board* board = context.server.board(player.mapId))
            closeRound(context, *board);
    });

    handlers.on<Client2WorldChangeDir>(
        Where::Player, [](Context& context, const auto&) { context.send(World2ClientChangeDirResult{}); });

    handlers.on<Client2WorldBuyMobilePoint>(Where::Player, [](Context& context, const auto&) {
        PlayerState& player = context.player();
        const auto price = static_cast<int32_t>(player.value(UserInfo::MovePointPrice));
        if (player.value(UserInfo::MovePoints) >= kMaxMovePoints)
            return context.refuse(Refusal::MaxLevel);
        if (player.base.money < price)
            return context.refuse(Refusal::NoMoney);
        changeBase(context, BaseProperty::Money, -price);
        setInfo(context, UserInfo::MovePoints,
                std::min(kMaxMovePoints, player.value(UserInfo::MovePoints) + kMovePointsBought));
        context.send(World2ClientBuyMobilePointResult{ResultCode::Success});
    });
}

} // namespace practice
