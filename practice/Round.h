#pragma once

// The parts of a round that its families of rules play: the player's landing before the move goes out,
// and the batch of every other pawn after the player's action has ended.

#include "practice/Board.h"
#include "practice/World.h"

namespace practice {

struct Context;

/// What the player's square does before the move goes out: everything the walk or the landing reads.
void landPlayer(Context& context, const Board& board, const Walk& walk);
/// A random event for a pawn that stopped on its square.
void randomEvent(Context& context, const Board& board, uint8_t camp);

/// A rival's turn: its states, its walk and landing, a card now and then; closed by its end-of-move push.
void playRival(Context& context, const Board& board, uint8_t camp);
/// A thief's or a general's turn, which may be its last on the map.
void playWanderer(Context& context, const Board& board, uint8_t camp);
/// The player's walk ended on a wanderer: it is struck, and its rewards go to the player.
void strikeWanderers(Context& context, int16_t tile);
/// Now and then a thief or a general comes onto the map; it plays in the round it comes.
std::optional<uint8_t> wandererArrives(Context& context, const Board& board);

/// The end of a pawn's batch.
void endBatch(Context& context, uint8_t camp);

} // namespace practice
