#pragma once

// Fights: both sides are built from the tables and the player's formation, the server rolls the random
// events, and the client's own battle resolution decides who won and how many stars, so that what the
// battle scene plays is what the server pays out.

#include "Net/Protocol/Messages.h"
#include "practice/PlayerState.h"
#include "practice/Refusal.h"

#include "Fight/Rules/FightEvents.h"
#include "engine/base/Random.h"

#include <array>
#include <optional>
#include <vector>

struct MonTeamInfo;

namespace practice {

struct Context;

/// A fight of any kind as the report names it; the board plays only battle points and ranked fights
/// at once, a monster square's fight when its landing ends.
enum class FightKind : int16_t { BattlePoint = 0, Pvp = 1, Square = 2 };

/// One side: who leads it and its fighters in ascending slots.
struct FightSide {
    protocol::Msg_FightPlayerInfo leader;
    std::vector<protocol::Msg_FightHeroInfo> fighters;
};

/// The player's side: the heroes of the selected formation on its marked slots.
FightSide playerSide(const PlayerState& player);
/// A monster team's side: its heroes at the team's level on its formation's slots.
FightSide teamSide(const MonTeamInfo& team);

struct FightResult {
    protocol::Msg_FightReportInfo report;
    bool won = false;
    FightDeadNum lost;
    std::array<int, FightGrid::kSlots> attackerLeft{}; // hit points left by slot
};

/// Rolls the random events on the skill hits in the order they happen and resolves the fight as the
/// client will; the report carries the result and the stars.
FightResult resolve(engine::Random& chance, FightKind kind, const FightSide& attacker,
                    const FightSide& defender);

/// Why the player cannot fight now, if it cannot.
std::optional<Refusal> whyNoFight(const PlayerState& player);
/// What a fight leaves on the player's side: troops lost, heroes wearied.
void takeLosses(Context& context, const FightResult& fight);

/// The spoils of beating a monster team: gold, experience, souls, its drops and its hero.
std::vector<protocol::Msg_FightDropInfo> winAgainst(Context& context, const MonTeamInfo& team);

/// A monster square: its fight goes out as a report the landing plays, or the landing is refused with
/// a loss of gold whose source tells the client why.
void fightOnSquare(Context& context, int32_t monsterTeam);

} // namespace practice
