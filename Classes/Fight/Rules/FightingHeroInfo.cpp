/*
 * Carries one fighter through a fight: its values from the report and hero row, its hits, its rage
 * and its timed effects. Acting is the way in for a hit: it takes the defence shares, lets
 * normalHit or skillHit work out the damage, applies it through the target's SubHp and then
 * records the resulting values. Adding or removing an effect recounts the bonuses from zero, so
 * those brought by the report last only until the first such change.
 */
#include "Fight/Rules/FightingHeroInfo.h"

#include "Config/HeroInfoManager.h"

#include <algorithm>

// Every real number here is single precision, each step rounded in the order the rule is written, so
// that a server resolving the same report gets the same fight.

namespace {

using protocol::Msg_FightEventInfo;
using Troop = BaseHeroInfo::Troop;

constexpr float kPercent = 100.0f;
constexpr float kOne = 1.0f;
// A normal attack hits harder the larger the attacker's share of both fighters' hit points.
constexpr float kHpShareWeight = 0.7f;
constexpr float kHpShareFloor = 0.3f;
// Infantry fare badly against cavalry, archers against infantry, cavalry against archers.
constexpr float kTroopPenalty = 0.85f;
constexpr float kNoPenalty = 1.0f;
// Defence share: (50 x level + 200) / (50 x level + 200 + defence).
constexpr int kDefenceLevelWeight = 50;
constexpr int kDefenceBase = 200;
constexpr int kCriticalFactor = 2;
constexpr uint8_t kStunRounds = 1;

int64_t trunc(float value) {
    return static_cast<int64_t>(value);
}

int troopOf(const BaseHeroInfo* hero) {
    return hero ? hero->troop : 0;
}

float troopFactor(int attacker, int target) {
    // The penalty runs one way: infantry attacking cavalry gets 0.85, while cavalry attacking
    // infantry gets 1.0 and no bonus.
    const auto is = [&](Troop a, Troop t) { return attacker == int(a) && target == int(t); };
    const bool weak = is(Troop::Infantry, Troop::Cavalry) || is(Troop::Archers, Troop::Infantry) ||
                      is(Troop::Cavalry, Troop::Archers);
    return weak ? kTroopPenalty : kNoPenalty;
}

// attack x (bonus% + 1) x defence share x ratio% x hit-point share, cut, then the troop factor, cut.
int64_t normalPart(uint16_t attack, uint16_t bonus, float share, uint16_t ratio, float hpShare, float troop) {
    // Attack 200, bonus 50, share 0.75, ratio 100, hit-point share 0.65 and troop factor 0.85 give
    // 300, 225, 225, then 146.25 cut to 146, then 124.1 cut to 124.
    float t = float(attack) * (float(bonus) / kPercent + kOne);
    t = t * share;
    t = t * float(ratio);
    t = t / kPercent;
    t = t * hpShare;
    return trunc(float(trunc(t)) * troop);
}

// attack x ((bonus + skill bonus)% + 1), cut; x defence share, cut; x ratio%, cut.
int64_t skillPart(uint16_t attack, uint16_t bonus, uint16_t skillBonus, float share, uint16_t ratio) {
    // Attack 200 with bonuses 10 and 40 gives 300; a share of 0.75 makes it 225; a ratio of 150
    // makes 337.5, cut to 337. The bonuses are added as int, so their sum cannot wrap at 16 bits.
    const int64_t a = trunc(float(attack) * (float(int(bonus) + int(skillBonus)) / kPercent + kOne));
    const int64_t b = trunc(float(a) * share);
    return trunc(float(int64_t(ratio) * b) / kPercent);
}

// An event value outside the named ones neither stuns nor doubles, yet Acting still lets it
// trigger the rage transfer.
bool stuns(My_FightEventType special) {
    return special == My_FightEventType::Stun || special == My_FightEventType::StunAndCritical;
}

bool doubles(My_FightEventType special) {
    return special == My_FightEventType::Critical || special == My_FightEventType::StunAndCritical;
}

// Two of the server's events on one hit count as both.
My_FightEventType specialOf(const std::vector<Msg_FightEventInfo>& randomEvents, uint8_t tick, uint8_t pos) {
    auto special = My_FightEventType::None;
    for (const Msg_FightEventInfo& event : randomEvents) {
        // The report's Round is compared with the tick, not the round number, and Heropos with the
        // full position. A hit on side B's slot 4 by side A in round 3, turn 2 needs Round 32 and
        // Heropos 14.
        if (event.Round != tick || event.Heropos != pos)
            continue;
        special = special == My_FightEventType::None ? My_FightEventType(event.EventType)
                                                     : My_FightEventType::StunAndCritical;
    }
    return special;
}

} // namespace

void FightingHeroInfo::SetFightInfo(const protocol::Msg_FightHeroInfo& record) {
    hp = record.Hp;
    level = record.Lv;
    ADC = record.ADC;
    DF = record.DF;
    APC = record.APC;
    MF = record.MF;
    // These bonuses are taken as they come, with no effect in `buffs` behind them, so a recount
    // cannot restore them.
    ADC_D = record.ADC_D;
    ADF_D = record.ADF_D;
    APC_D = record.APC_D;
    MF_D = record.MF_D;
    rage = 0;
    hero = HeroInfoManager::Instance()->FindHeroInfo(record.Id);
    // Without a hero row the ratios and skill bonuses keep the values they had, and Acting does
    // nothing for this fighter.
    if (!hero)
        return;
    physicalRatio = uint16_t(hero->physicalRatio);
    magicRatio = uint16_t(hero->magicRatio);
    skillPhysicalBonus = uint16_t(hero->skillPhysical);
    skillMagicBonus = uint16_t(hero->skillMagic);
}

void FightingHeroInfo::InitDInfo() {
    // Every recount starts here; without the zeroing, each effect still in the list would be added
    // again on top of its earlier share.
    ADC_D = ADF_D = APC_D = MF_D = 0;
    extraCounter1 = extraCounter2 = 0;
    normalTarget = FightTargetType::First;
}

float FightingHeroInfo::GetDFPro(int attackerLevel, int defence) {
    // An attacker of level 10 against a defence of 300 gets 700 / 1000 = 0.7 of its attack
    // through; against no defence it gets all of it. The level is the attacker's, so the same
    // defence counts for less against a higher one.
    const int resisted = kDefenceLevelWeight * attackerLevel + kDefenceBase;
    return float(resisted) / float(resisted + defence);
}

int64_t FightingHeroInfo::Acting(FightingHeroInfo& target, FightActType act, uint8_t tick, uint8_t targetPos,
                                 FightRun& run) {
    // Leaves before any damage, rage or event, so the action shows no hit.
    if (!hero)
        return 0;
    const float dfPro = GetDFPro(level, int(target.DF) + int(target.ADF_D));
    const float mfPro = GetMFPro(level, int(target.MF) + int(target.MF_D));
    // Losses are booked to the side of the target, not of the attacker.
    const bool onSideA = targetPos < FightGrid::kSideBPosition;

    if (act == FightActType::NormalAttack) {
        const int64_t damage = normalHit(target, dfPro, mfPro);
        target.SubHp(damage, act, onSideA, run.lost);
        rage = uint16_t(rage + uint16_t(hero->attackRage));
        // Recorded after SubHp, so the event carries the hit points left and the rage the target
        // gained from being hit.
        run.events.push_back({tick, targetPos, My_FightType::NormalHit, target.hp, target.rage});
        return damage;
    }

    const My_FightEventType special = specialOf(run.report.FightInfo, tick, targetPos);
    const int64_t damage = skillHit(target, dfPro, mfPro, special);
    target.SubHp(damage, act, onSideA, run.lost);
    // If a skill's second and third targets both have a random event, only the second is drained
    // and the attacker gains once.
    if (special != My_FightEventType::None && rageTransferPending) {
        const int drained = int16_t(hero->skillRageDrain);
        // A target with 30 rage and a drain of 50 ends at 0. The attacker's gain does not depend
        // on how much was really taken.
        target.rage = uint16_t(std::max(int(target.rage) - drained, 0));
        rage = uint16_t(rage + uint16_t(hero->skillRageGain));
        rageTransferPending = false;
    }
    run.events.push_back({tick, targetPos, My_FightType::SkillHit, target.hp, target.rage, special});
    return damage;
}

int64_t FightingHeroInfo::normalHit(const FightingHeroInfo& target, float dfPro, float mfPro) const {
    // The factor runs from just above 0.3 up to 1.0: equal hit points give 0.65, and 600 against
    // 200 gives 0.75 x 0.7 + 0.3 = 0.825. TeamActIng pairs only living fighters, which keeps the
    // divisor above 0.
    const float hpShare = float(hp) / float(int(hp) + int(target.hp)) * kHpShareWeight + kHpShareFloor;
    const float troop = troopFactor(troopOf(hero), troopOf(target.hero));
    int64_t damage = 0;
    if (physicalRatio != 0)
        damage += normalPart(ADC, ADC_D, dfPro, physicalRatio, hpShare, troop);
    // Each part is cut to a whole number on its own before the sum, so adding first and cutting
    // once could give a different result.
    if (magicRatio != 0)
        damage += normalPart(APC, APC_D, mfPro, magicRatio, hpShare, troop);
    return damage;
}

// A critical doubles the physical part only; a stun comes with the magic part, so an attacker without
// magic attack stuns nobody. The target's defence shares were taken before the stun wipes its bonuses.
int64_t FightingHeroInfo::skillHit(FightingHeroInfo& target, float dfPro, float mfPro,
                                   My_FightEventType special) const {
    int64_t physical = 0;
    if (physicalRatio != 0) {
        physical = skillPart(ADC, ADC_D, skillPhysicalBonus, dfPro, physicalRatio);
        // Doubling follows the cutting: 337.5 has already become 337, so a critical deals 674, not
        // 675.
        if (doubles(special))
            physical *= kCriticalFactor;
    }
    int64_t magic = 0;
    if (APC != 0) {
        magic = skillPart(APC, APC_D, skillMagicBonus, mfPro, magicRatio);
        if (stuns(special))
            target.AddBuff(FightBuffType::Stun, FightStateType::None, kStunRounds, 0, 0, 0, 0);
    }
    return physical + magic;
}

void FightingHeroInfo::SubHp(int64_t damage, FightActType act, bool onSideA, FightDeadNum& lost) {
    // The old hit points are kept because both lines below need them. With 120 left and damage of
    // 200, the side's loss grows by 120 and the fighter ends at 0.
    const int64_t before = hp;
    (onSideA ? lost.deadCountA : lost.deadCountB) += int32_t(std::min(damage, before));
    hp = uint16_t(std::max<int64_t>(before - damage, 0));
    // Being hit by a skill brings no rage; only a normal attack does.
    if (act == FightActType::NormalAttack && hero)
        rage = uint16_t(rage + uint16_t(hero->hitRage));
}

void FightingHeroInfo::AddBuff(FightBuffType kind, FightStateType state, uint8_t rounds, int16_t value,
                               int16_t value2, int16_t value3, int16_t value4) {
    // Effects of the same kind are not merged; each gets its own entry and its own countdown.
    buffs.push_back({rounds, kind, state, value, value2, value3, value4});
    OnStateEvent_CountPro();
}

void FightingHeroInfo::RemoveBuff(FightBuffType kind) {
    // Takes out every entry of the kind, then recounts so that their values leave the bonuses.
    std::erase_if(buffs, [kind](const FightBuffInfo& buff) { return buff.kind == kind; });
    OnStateEvent_CountPro();
}

bool FightingHeroInfo::OnRoundStartEvent() {
    bool canAct = true;
    for (auto buff = buffs.begin(); buff != buffs.end();) {
        // An entry is erased one call after its count reaches 0. A stun of 1 round drops to 0 and
        // costs this turn; at the next turn it is removed and the fighter acts.
        if (buff->roundsLeft == 0) {
            buff = buffs.erase(buff);
            continue;
        }
        --buff->roundsLeft;
        // Two stuns of 1 round each are both spent in this same pass, so they cost one turn, not
        // two.
        if (buff->kind == FightBuffType::Stun)
            canAct = false;
        ++buff;
    }
    return canAct;
}

void FightingHeroInfo::OnStateEvent_CountPro() {
    InitDInfo();
    for (const FightBuffInfo& buff : buffs)
        buff.OnStateEvent_CountPro(*this);
}

void FightBuffInfo::OnStateEvent_CountPro(FightingHeroInfo& fighter) const {
    if (state != FightStateType::Counted)
        return;
    // A negative value works through the wrap at 65536: raising a bonus of 20 by -5 adds 65531 and
    // leaves 15.
    const auto amount = uint16_t(value);
    const auto lower = [amount](uint16_t& bonus) { bonus = uint16_t(bonus - amount); };
    const auto raise = [amount](uint16_t& bonus) { bonus = uint16_t(bonus + amount); };
    switch (kind) {
    case FightBuffType::LowerADC: lower(fighter.ADC_D); break;
    case FightBuffType::LowerAPC: lower(fighter.APC_D); break;
    case FightBuffType::LowerADF: lower(fighter.ADF_D); break;
    case FightBuffType::LowerMF: lower(fighter.MF_D); break;
    case FightBuffType::RaiseADC: raise(fighter.ADC_D); break;
    case FightBuffType::RaiseAPC: raise(fighter.APC_D); break;
    case FightBuffType::RaiseADF: raise(fighter.ADF_D); break;
    case FightBuffType::RaiseMF: raise(fighter.MF_D); break;
    case FightBuffType::RaiseExtra1: raise(fighter.extraCounter1); break;
    case FightBuffType::RaiseExtra2: raise(fighter.extraCounter2); break;
    case FightBuffType::Stun: break;
    }
}
