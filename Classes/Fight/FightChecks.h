#pragma once

// What the start buttons of the launch and challenge pages check before an attack goes out. The server
// decides again; these only spare the player a request that it would refuse.

namespace engine {
class Node;
}

/// The first check that failed, in the order the pages make them.
enum class FightRefusal { None, MovePoints, NoLineUp, NoChallenges, NoTroops };

/// An attack costs this many move points.
inline constexpr unsigned kFightMovePoints = 20;

/// Move points, line-up, challenges left (for a ranking challenge only), troops.
FightRefusal checkFightStart(bool rankingChallenge);
/// The refusal's one floating message, on `parent`.
void showFightRefusal(FightRefusal refusal, engine::Node* parent);
