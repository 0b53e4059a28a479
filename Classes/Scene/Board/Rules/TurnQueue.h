#pragma once

// The order of play on the board. During a round the server sends each pawn's batch of events, closed by
// an end-of-move message; the pawns then play their batches one at a time, in list order, and the board
// goes back to the player after the last. Each pawn keeps its batch as a queue of actions.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rules {

/// What a pawn plays on its turn, one entry per event of its batch.
enum class ActorActionType : int32_t {
    ObjectStates = 1,
    Walk = 2,
    Building = 3, // a land or building effect
    UseCard = 4,
    RandomEvent = 5,
    MapState = 6, // a marker
};

/// A card is played before the latest state, building or marker action queued ahead of it: that action
/// moves up behind the card, or changes place with it when it stands just before.
void acceptOverWasSequence(std::vector<int32_t>& queue);

/// Where a pawn stands in the round.
struct PawnTurn {
    bool acting = false; // playing its queue
    bool ready = false;  // its batch is complete and it has not played it yet
};

/// The pawn that plays next: none while any pawn plays; otherwise the first, after the player's (index 0),
/// whose batch is complete. So a pawn starts only when every pawn before it has finished.
std::optional<size_t> nextToPlay(std::span<const PawnTurn> pawns);

} // namespace rules
