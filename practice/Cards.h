#pragma once

// Cards: what each card of the card table does to its user, a pawn, a lot or the board, for the player
// and the rivals alike. A shield or a mirror on the target, or invincibility, stops a card.

#include "Net/Protocol/Messages.h"
#include "practice/Board.h"

#include <cstdint>
#include <optional>

namespace practice {

struct Context;

/// What a card did, as its use push tells the board.
struct CardPlay {
    int16_t target = 0; // a camp, or a land key for a land card
    uint16_t blockingCard = 0;
    protocol::ResultCode result = protocol::ResultCode::Success;
};

/// Plays a card: its effect's pushes go out; nothing when the card cannot be played on that argument
/// (a tile index for the board's cards, a camp, a dice face, or 0).
std::optional<CardPlay> playCard(Context& context, const Board& board, uint8_t user, int32_t card,
                                 int32_t argument);
void pushCardUse(Context& context, int32_t card, uint8_t user, const CardPlay& play);

/// Uses up an item of the general bag.
void useItem(Context& context, const protocol::Client2WorldUseItem& request);

/// The argument a rival plays a card of its hand with, when it has a use for it now.
std::optional<int32_t> rivalArgument(Context& context, const Board& board, uint8_t rival, int32_t card);

} // namespace practice
