#pragma once

// One fighter of a resolved fight: its state, its timed effects and its damage rules.

#include "Fight/Rules/FightBuffInfo.h"
#include "Fight/Rules/FightEvents.h"
#include "Net/Protocol/FightReport.h"

#include <cstdint>
#include <vector>

struct BaseHeroInfo;

enum class FightActType : uint8_t { NormalAttack = 1, Skill = 2 };

/// Whom an action hits besides its first target. Hero rows may hold other values; those hit the first
/// target only.
enum class FightTargetType : int32_t {
    First = 1,
    Line = 2,             // and the fighters behind it in its line
    FrontRank = 3,        // and the front-rank slots of the other lines
    FrontRankAndLine = 4, // both of the above
    All = 5,              // and every other slot
};

/// What one fight reads and writes besides its fighters.
struct FightRun {
    const protocol::Msg_FightReportInfo& report; // its random events
    My_FightReportInfo& events;
    FightDeadNum& lost;
};

class FightingHeroInfo {
public:
    /// Rage at which the next action is the skill; the skill spends as much.
    static constexpr int kSkillRage = 100;

    /// Takes hit points, level and the fight values from the record, and the hero row of its id.
    void SetFightInfo(const protocol::Msg_FightHeroInfo& record);
    /// The four bonuses and both extra counters to 0.
    void InitDInfo();

    bool alive() const { return hp > 0; }

    /// One hit on `target`, whose position is `targetPos`; returns the damage.
    int64_t Acting(FightingHeroInfo& target, FightActType act, uint8_t tick, uint8_t targetPos,
                   FightRun& run);
    /// Takes the damage in full, down to 0 hit points; the side's loss grows by what was left at most.
    void SubHp(int64_t damage, FightActType act, bool onSideA, FightDeadNum& lost);

    /// The share of physical or magic damage that gets through a defence.
    static float GetDFPro(int attackerLevel, int defence);
    static float GetMFPro(int attackerLevel, int defence) { return GetDFPro(attackerLevel, defence); }

    void AddBuff(FightBuffType kind, FightStateType state, uint8_t rounds, int16_t value, int16_t value2,
                 int16_t value3, int16_t value4);
    void RemoveBuff(FightBuffType kind);
    /// Ages the effects at the start of the fighter's action; false while it is stunned.
    bool OnRoundStartEvent();
    /// Recounts the bonuses from the effects. The first effect a fighter gets thus wipes the bonuses
    /// that came with the report, for good.
    void OnStateEvent_CountPro();
    /// The other moments of a fight, passed to every effect in order of addition.
    void OnStateEvent_Start() { raise<&FightBuffInfo::OnStateEvent_Start>(); }
    void OnStateEvent_Hit() { raise<&FightBuffInfo::OnStateEvent_Hit>(); }
    void OnStateEvent_UseSkill() { raise<&FightBuffInfo::OnStateEvent_UseSkill>(); }
    void OnStateEvent_BeSkill() { raise<&FightBuffInfo::OnStateEvent_BeSkill>(); }
    void OnStateEvent_BeADCSkill() { raise<&FightBuffInfo::OnStateEvent_BeADCSkill>(); }
    void OnStateEvent_BeAPCSkill() { raise<&FightBuffInfo::OnStateEvent_BeAPCSkill>(); }
    void OnStateEvent_BeHit() { raise<&FightBuffInfo::OnStateEvent_BeHit>(); }
    void OnStateEvent_BeTreat() { raise<&FightBuffInfo::OnStateEvent_BeTreat>(); }

    uint16_t hp = 0;
    uint16_t rage = 0;
    uint8_t level = 0;
    uint16_t ADC = 0, DF = 0, APC = 0, MF = 0;
    uint16_t physicalRatio = 0, magicRatio = 0;           // percent
    uint16_t skillPhysicalBonus = 0, skillMagicBonus = 0; // percent
    const BaseHeroInfo* hero = nullptr;                   // owned by its table
    uint16_t ADC_D = 0, ADF_D = 0, APC_D = 0, MF_D = 0;   // percent; a lowering wraps below 0
    uint16_t extraCounter1 = 0, extraCounter2 = 0;        // nothing reads them
    FightTargetType normalTarget = FightTargetType::First;
    bool rageTransferPending = false; // the action's first special skill hit moves rage
    std::vector<FightBuffInfo> buffs; // in order of addition

private:
    template <void (FightBuffInfo::*Hook)(FightingHeroInfo&) const>
    void raise() {
        for (const FightBuffInfo& buff : buffs)
            (buff.*Hook)(*this);
    }
    int64_t normalHit(const FightingHeroInfo& target, float dfPro, float mfPro) const;
    int64_t skillHit(FightingHeroInfo& target, float dfPro, float mfPro, My_FightEventType special) const;
};
