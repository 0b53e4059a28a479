#pragma once

// The battle resolution: re-runs a whole fight from its report, deterministically, and lists what
// happens for the battle scene to play back. The server decides the outcome; this only shows it.

#include "Config/Singleton.h"
#include "Fight/Rules/FightEvents.h"
#include "Fight/Rules/FightingHeroInfo.h"
#include "Net/Protocol/FightReport.h"

#include <cstdint>
#include <memory>
#include <vector>

/// One formation: an entry per slot 0-8, empty where no fighter stands. It owns its fighters.
using FightSide = std::vector<std::unique_ptr<FightingHeroInfo>>;

/// The turn order and the choice of targets over the two formations. It holds no state.
class FightManager : public ServerCommon::Singleton<FightManager> {
public:
    /// Runs the whole fight, appending every event to `out` and adding the hit points lost to `lost`.
    /// False, with nothing done, unless both sides hold nine entries.
    bool Fighting(FightSide& sideA, FightSide& sideB, My_FightReportInfo& out,
                  const protocol::Msg_FightReportInfo& report, FightDeadNum& lost) const;
    /// One action of the fighter in `slot`; false when it does not act (empty, dead or stunned).
    bool TeamActIng(int slot, FightSide& own, FightSide& other, uint8_t tick, FightRun& run) const;
    /// The first target of an actor in `actorSlot`: the front-most living fighter of its line, else of
    /// the next line to look at; slot 0 when the side has nobody alive.
    uint8_t FindActPos(const FightSide& other, int actorSlot) const;
    /// Whether line `line` (taken mod 3) holds a living fighter.
    bool IsCanActVertical(const FightSide& side, int line) const;
    /// The slots an action of `type` hits, the first target always first.
    std::vector<uint8_t> FindActList(const FightSide& other, FightTargetType type, uint8_t first) const;
};

/// Places a report's list on the nine slots, walking slots and list together: a fighter out of slot
/// order, or repeating a slot, is not placed, nor is any after it.
FightSide getFightHeroInfo(const std::vector<protocol::Msg_FightHeroInfo>& list);

/// Takes out of both lists the fighters whose hero the hero table lacks, as if they had not come.
void dropFightersWithoutHero(protocol::Msg_FightReportInfo& report);

struct FightResolution {
    bool fought = false; // false when the sides were refused
    My_FightReportInfo events;
    FightDeadNum lost;
};

/// The whole resolution as the battle scene and the practice server run it: drops the fighters without
/// a hero from the report, places both lists and fights.
FightResolution resolveFight(protocol::Msg_FightReportInfo& report);
