#pragma once

#include <cstdint>

class FightingHeroInfo;

/// The kinds of timed effect. The resolution itself only ever creates the stun.
enum class FightBuffType : int16_t {
    LowerADC = 1001,
    LowerAPC = 1002,
    LowerADF = 1003,
    LowerMF = 1004,
    Stun = 1005, // while it has rounds left its fighter loses its turn
    RaiseADC = 1500,
    RaiseAPC = 1501,
    RaiseADF = 1502,
    RaiseMF = 1503,
    RaiseExtra1 = 1504,
    RaiseExtra2 = 1515,
};

/// Whether a buff's value counts at every recount of its fighter.
enum class FightStateType : uint8_t { None = 0, Counted = 8 };

/// One timed effect on a fighter; only `value` is read.
struct FightBuffInfo {
    uint8_t roundsLeft = 0;
    FightBuffType kind{};
    FightStateType state{};
    int16_t value = 0, value2 = 0, value3 = 0, value4 = 0;

    /// Adds a counted effect's value to its fighter's bonuses, which the recount has just zeroed. A
    /// lowering wraps below 0.
    void OnStateEvent_CountPro(FightingHeroInfo& fighter) const;

    // The other moments of a fight at which an effect may act: its start, a hit, a skill used, a skill,
    // a physical or a magic skill taken, a hit taken, a cure. No kind of effect acts at them yet, and
    // the fight raises none of them.
    void OnStateEvent_Start(FightingHeroInfo&) const {}
    void OnStateEvent_Hit(FightingHeroInfo&) const {}
    void OnStateEvent_UseSkill(FightingHeroInfo&) const {}
    void OnStateEvent_BeSkill(FightingHeroInfo&) const {}
    void OnStateEvent_BeADCSkill(FightingHeroInfo&) const {}
    void OnStateEvent_BeAPCSkill(FightingHeroInfo&) const {}
    void OnStateEvent_BeHit(FightingHeroInfo&) const {}
    void OnStateEvent_BeTreat(FightingHeroInfo&) const {}
};
