// A round: the player's roll and walk, then, on the end-of-action report, the round closes for every
// pawn. The walk ends where the board's walk rule says, turning back at cities won.

#include "practice/Rules.h"
#include "practice/Server.h"

namespace practice {

namespace {

using namespace protocol;

constexpr int kDiceFaces = 6;
constexpr uint8_t kPlayerCamp = 1;
constexpr int kLastOrdinaryMap = 1000;
constexpr int kFirstMap = 2;

int roll(Context& context) {
    const auto fixed = context.server.controls().takeFixedRoll();
    if (fixed && *fixed >= 1 && *fixed <= kDiceFaces)
        return *fixed;
    return context.server.chance().below(kDiceFaces) + 1;
}

rules::WalkBoard walkBoard(const Board& board, const PlayerState& player) {
    rules::WalkBoard walk;
    walk.width = board.width();
    walk.height = board.height();
    walk.road = [&board](rules::TilePoint at) { return board.road(board.tileOf(at)); };
    walk.turnsBack = [&board, &player](rules::TilePoint at) {
        const BoardSquare& square = board.square(board.tileOf(at));
        return square.kind == Square::City && player.hasWon(square.battlePoint);
    };
    return walk;
}

} // namespace

void addRoundRules(Handlers& handlers) {
    handlers.on<Client2WorldPlayerMove>(Where::Player, [](Context& context, const auto&) {
        Session& session = context.session();
        PlayerState& player = context.player();
        if (session.roundOpen)
            return context.refuse(Refusal::NotYourTurn);
        const Board* board = context.server.board(player.mapId);
        if (!board || !board->road(player.tile))
            return context.refuse(Refusal::Failed);
        const int face = roll(context);
        const rules::WalkStep end = rules::walkEnd(walkBoard(*board, player), board->pointOf(player.tile),
                                                   static_cast<rules::Facing>(player.facing % 4), face);
        player.tile = static_cast<int16_t>(board->tileOf(end.tile));
        player.facing = static_cast<uint8_t>(end.facing);
        if (player.mapId > kLastOrdinaryMap && player.roundsLeft > 0)
            --player.roundsLeft;
        context.save();
        session.roundOpen = true;
        context.send(World2ClientPlayerMoveResult{
            ResultCode::Success, kPlayerCamp, static_cast<uint8_t>(face), static_cast<uint8_t>(face),
            player.tile, player.facing, static_cast<int16_t>(player.roundsLeft)});
    });

    handlers.on<Client2WorldEndCurrentAct>(Where::Player, [](Context& context, const auto&) {
        Session& session = context.session();
        context.send(World2ClientEndCurrentActResult{ResultCode::Success});
        if (!session.roundOpen)
            return; // the report that ends the board's entry starts no round
        session.roundOpen = false;
        PlayerState& player = context.player();
        if (player.mapId > kLastOrdinaryMap && player.roundsLeft == 0) {
            // The special map's rounds are used up: the client leaves it and asks for the map by itself.
            moveToMap(context, player.returnMapId > 0 ? player.returnMapId : kFirstMap);
            return;
        }
        // Only the player's own end moves the board on to the other pawns; there are none yet.
        context.send(World2ClientObjectMoveEnd{kPlayerCamp});
    });
}

} // namespace practice
