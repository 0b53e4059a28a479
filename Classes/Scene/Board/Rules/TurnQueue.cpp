/*
 * Reorders the actions of one pawn's queue in place and picks which pawn plays its queue next. The
 * two functions share no state, and the choice of pawn leaves the flags as they are, so the caller
 * must update them.
 */
#include "Scene/Board/Rules/TurnQueue.h"

#include <utility>

namespace rules {

namespace {

// The action types a later card can displace.
bool movesBehindCards(int32_t action) {
    return action == static_cast<int32_t>(ActorActionType::ObjectStates) ||
           action == static_cast<int32_t>(ActorActionType::Building) ||
           action == static_cast<int32_t>(ActorActionType::MapState);
}

} // namespace

void acceptOverWasSequence(std::vector<int32_t>& queue) {
    // `latest` is where the latest such action was found; the moves below do not change it.
    std::ptrdiff_t latest = -1;
    // The index is signed because -1 in `latest` means none was found yet.
    for (std::ptrdiff_t i = 0; i < std::ssize(queue); ++i) {
        const int32_t action = queue[static_cast<size_t>(i)];
        if (movesBehindCards(action)) {
            latest = i;
            continue;
        }
        if (action != static_cast<int32_t>(ActorActionType::UseCard) || latest == -1)
            continue;
        // Neighbours simply change places: {3, 4} becomes {4, 3}.
        if (i == latest + 1) {
            std::swap(queue[static_cast<size_t>(latest)], queue[static_cast<size_t>(i)]);
        } else if (latest < i - 1) {
            for (std::ptrdiff_t at = latest; at < i - 1; ++at)
                std::swap(queue[static_cast<size_t>(at)], queue[static_cast<size_t>(at + 1)]);
        }
    }
}

std::optional<size_t> nextToPlay(std::span<const PawnTurn> pawns) {
    // A full pass of its own, since an acting pawn anywhere in the list, the player's included,
    // holds back the rest.
    for (const PawnTurn& pawn : pawns)
        if (pawn.acting)
            return std::nullopt;
    // The lowest ready index wins, so with 2 and 3 ready the answer is 2. Lists of none or one
    // give no pawn.
    for (size_t index = 1; index < pawns.size(); ++index)
        if (pawns[index].ready)
            return index;
    return std::nullopt;
}

} // namespace rules
