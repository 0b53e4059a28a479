#pragma once

// What the battle resolution produces: the ordered events the battle scene plays back, and the hit
// points each side lost.

#include <cstdint>
#include <vector>

/// The two formations and how positions and ticks name their fighters and actions.
namespace FightGrid {
inline constexpr int kSlots = 9; // slot = 3 x rank + line, rank 0 the front
inline constexpr int kLines = 3;
inline constexpr int kSideBPosition = 10; // a position is the slot on side A, slot + 10 on side B
inline constexpr int kRounds = 15;
inline constexpr int kTurns = 5; // so only a side's first five fighters ever act
inline constexpr int kTicksPerRound = 10;
inline constexpr int kSideBTick = 5; // tick = 10 x round + turn, plus 5 for side B
} // namespace FightGrid

/// The kind of a produced event.
enum class My_FightType : uint8_t {
    NormalAttack = 1, // the actor
    Skill = 2,        // the actor
    NormalHit = 3,    // a target
    SkillHit = 4,     // a target
    ActionEnd = 5,    // the actor
};

/// The server's random event on a skill hit. Other values may come from a report and are kept as they
/// came.
enum class My_FightEventType : int32_t { None = 0, Stun = 1, Critical = 2, StunAndCritical = 3 };

/// One produced event.
struct My_FightEventInfo {
    uint8_t tick{};     // the action it belongs to
    uint8_t position{}; // the actor (kinds 1, 2, 5) or the target (3, 4): slot, or slot + 10 on side B
    My_FightType type{};
    int32_t value{};  // actor events: the target type used; hits: hit points after; end: actor's hit points
    int32_t value2{}; // actor events: 0; hits: the target's rage after; end: the actor's rage
    My_FightEventType special{}; // skill hits only

    bool operator==(const My_FightEventInfo&) const = default;
};

using My_FightReportInfo = std::vector<My_FightEventInfo>;

/// The hit points each side lost in one fight; at most what its fighters had.
struct FightDeadNum {
    int32_t deadCountA = 0;
    int32_t deadCountB = 0;

    bool operator==(const FightDeadNum&) const = default;
};
