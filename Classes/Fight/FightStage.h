#pragma once

// The arithmetic of the battle scene: where the cards stand, how their names are coloured, how full
// their bars are, and how the playback reads one action out of the resolved events.

#include "Fight/Rules/FightCards.h"
#include "Fight/Rules/FightEvents.h"
#include "Net/Protocol/FightReport.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace FightStage {
/// Each side's cards stand in a layer of this size, scaled to half the window's width.
inline constexpr engine::Size kFormationSize{400, 430};
inline constexpr engine::Size kCardSize{150, 160};
/// The effect group of a plain attack, and the one whose last phase is the stun.
inline constexpr uint16_t kNormalAttackGroup = 1023;
inline constexpr uint16_t kStunGroup = 1013;

/// Where the card of `slot` stands in its side's formation layer (its lower left corner).
engine::Point gridPoint(bool left, int slot);
/// The colour of a hero's name on its card, by its hero row's colour grade.
engine::Color nameColor(int grade, bool left);
/// The ring drawn round a name so that it reads over sky, ground and figures alike: dark round the
/// light colours (gold, white, pink), light round the dark ones (blue).
engine::Color nameRingColor(engine::Color name);
/// How full a rage bar is drawn: a full bar from 100 on.
float mpBarRatio(int32_t rage);
/// A card shows its first soldier group while its fighter keeps half its hit points (integer half)...
bool losesFirstSoldiers(int32_t hp, int32_t maxHp);
/// ...and its second while it lives.
bool losesSecondSoldiers(int32_t hp);
} // namespace FightStage

/// What the playback shows of one fighter: the values the events last gave it. The playback never
/// computes damage.
struct ShownFighter {
    int32_t maxHp = 0;
    int32_t hp = 0;
    int32_t rage = 0;
};
/// A side's shown fighters, by their index in the side's list of the report.
using ShownSide = std::array<ShownFighter, kShownFighters>;

/// The kind that marks "no event of this sort in the action", and the random event of a free target.
inline constexpr My_FightType kNoFightType = static_cast<My_FightType>(6);
inline constexpr My_FightEventType kNoSpecial = static_cast<My_FightEventType>(4);

/// One target of an action and the values its hit carries.
struct FightTargetEntry {
    int position = -1; // -1: a free entry
    int32_t hpAfter = 0;
    int32_t rageAfter = 0;
    My_FightEventType special = kNoSpecial;
};

/// The action being played: its actor, its targets and the effect group that decorates it. The events
/// of one action are consecutive and share a tick, so one read takes exactly one action.
struct FightOrder {
    int tick = 0;
    int actor = -1; // position: slot on side A, slot + 10 on side B
    My_FightType actorKind = kNoFightType;
    My_FightType hitKind = kNoFightType;
    /// Kept from the action before when the actor has no hero row.
    uint16_t effectGroup = 0;
    std::array<FightTargetEntry, kShownFighters> targets{};

    /// A new action starts at `tick`: no actor, free targets. Their rage and random events stay until
    /// a hit overwrites them.
    void begin(int newTick);
    bool actorOnLeft() const { return actor <= FightGrid::kSideBPosition - 1; }
};

/// The list index of the fighter at `position` on its side (A for positions up to 9), or -1.
int fighterIndex(const protocol::Msg_FightReportInfo& report, int position);

/// Reads the events of the action at `next` (those sharing `order.tick`) into `order`, and the actor's
/// end-of-action values into the shown sides; leaves `next` at the following action. A hit beyond the
/// fifth is dropped.
void readOrder(const My_FightReportInfo& events, size_t& next, FightOrder& order,
               const protocol::Msg_FightReportInfo& report, ShownSide& sideA, ShownSide& sideB);
