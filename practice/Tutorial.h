#pragma once

// Where the tutorial stands: the client plays a chapter for each pair of stage and map, and while one
// runs the server keeps quiet about what a chapter does not expect.

#include "practice/PlayerState.h"

namespace practice {

/// Whether the client plays a tutorial chapter at the player's stage on the player's map.
bool chapterRunning(const PlayerState& player);
/// Whether the tutorial is still to be finished.
bool inTutorial(const PlayerState& player);

/// The hero the tutorial leads, which stays the first of the line-up until it ends.
inline constexpr int32_t kTutorialHero = 7;

} // namespace practice
