/*
 * Does the arithmetic of the battle scene and cuts the resolved event list into single actions.
 * For an action, FightOrder::begin sets the tick and frees the targets, then readOrder consumes
 * the events carrying that tick and moves the caller's cursor past them. Event positions lead to a
 * fighter's card and hero row through fighterIndex, so the shown sides must be in the same order
 * as the report's lists.
 */
#include "Fight/FightStage.h"

#include "Config/HeroInfoManager.h"

namespace FightStage {
namespace {
// The grid: three ranks of three lines; the front rank stands nearest the middle of the screen.
constexpr float kLeftFrontX = 204;
constexpr float kRightFrontX = 48;
constexpr float kRankStep = 108;
constexpr float kTopLineY = 234;
constexpr float kLineStep = 118;
constexpr float kFullRage = 100;
} // namespace

engine::Point gridPoint(bool left, int slot) {
    const float rank = float(slot / FightGrid::kLines);
    const float line = float(slot % FightGrid::kLines);
    const float x = left ? kLeftFrontX - kRankStep * rank : kRightFrontX + kRankStep * rank;
    return {x, kTopLineY - kLineStep * line};
}

engine::Color nameColor(int grade, bool left) {
    constexpr engine::Color kBlue{0, 0, 255};
    constexpr int kRed = 3;
    constexpr int kUngraded = -1;
    switch (grade) {
    case int(BaseHeroInfo::Grade::Purple): return {217, 74, 192};
    case int(BaseHeroInfo::Grade::Gold): return {255, 255, 0};
    case kRed: return {247, 80, 45};
    // Only here does the side matter; a grade without a case of its own is blue on both sides.
    case kUngraded: return left ? kBlue : engine::kWhite;
    default: return kBlue;
    }
}

engine::Color nameRingColor(engine::Color name) {
    constexpr engine::Color kLightRing{255, 250, 235};
    constexpr engine::Color kDarkRing{40, 20, 12};
    // Relative brightness (ITU-R BT.601 weights, out of 1000 per channel step).
    constexpr int kRedWeight = 299, kGreenWeight = 587, kBlueWeight = 114;
    constexpr int kHalfBright = 128 * 1000;
    // Gold gives 76245 + 149685 = 225930 and a dark ring; blue gives 29070 and a light one. The
    // red of nameColor, at 125943, falls just short of the limit and gets the light ring.
    const int bright = kRedWeight * name.r + kGreenWeight * name.g + kBlueWeight * name.b;
    return bright >= kHalfBright ? kDarkRing : kLightRing;
}

float mpBarRatio(int32_t rage) {
    return float(rage) > kFullRage ? 1.0f : float(rage) / kFullRage;
}

bool losesFirstSoldiers(int32_t hp, int32_t maxHp) {
    // With a maximum of 101 the half is 50, so 50 hit points keep the group and 49 lose it.
    return hp < maxHp / 2;
}

bool losesSecondSoldiers(int32_t hp) {
    return hp < 1;
}
} // namespace FightStage

void FightOrder::begin(int newTick) {
    tick = newTick;
    actor = -1;
    for (FightTargetEntry& target : targets) {
        target.position = -1;
        target.hpAfter = 0;
    }
}

int fighterIndex(const protocol::Msg_FightReportInfo& report, int position) {
    const bool left = position <= FightGrid::kSideBPosition - 1;
    // Position 12 becomes slot 2 of BTeam; side A's slots are below 10 and pass the remainder
    // unchanged.
    return getIndexWithPos(left ? report.ATeam : report.BTeam, position % FightGrid::kSideBPosition);
}

namespace {
ShownFighter* shownAt(const protocol::Msg_FightReportInfo& report, int position, ShownSide& sideA,
                      ShownSide& sideB) {
    const int index = fighterIndex(report, position);
    if (index < 0)
        return nullptr;
    ShownSide& side = position <= FightGrid::kSideBPosition - 1 ? sideA : sideB;
    // getIndexWithPos looks no further than kShownFighters entries, so the index fits the array.
    return &side[size_t(index)];
}

const BaseHeroInfo* heroAt(const protocol::Msg_FightReportInfo& report, int position) {
    const int index = fighterIndex(report, position);
    if (index < 0)
        return nullptr;
    const auto& list = position <= FightGrid::kSideBPosition - 1 ? report.ATeam : report.BTeam;
    return HeroInfoManager::Instance()->FindHeroInfo(list[size_t(index)].Id);
}
} // namespace

void readOrder(const My_FightReportInfo& events, size_t& next, FightOrder& order,
               const protocol::Msg_FightReportInfo& report, ShownSide& sideA, ShownSide& sideB) {
    // If the event at `next` has another tick, nothing is read and the cursor stays, so begin must
    // have been given that event's tick.
    for (; next < events.size() && events[next].tick == order.tick; ++next) {
        const My_FightEventInfo& event = events[next];
        switch (event.type) {
        case My_FightType::NormalAttack:
        case My_FightType::Skill:
            order.actor = event.position;
            order.actorKind = event.type;
            if (const BaseHeroInfo* hero = heroAt(report, event.position))
                order.effectGroup = event.type == My_FightType::Skill ? uint16_t(hero->skillEffect)
                                                                      : FightStage::kNormalAttackGroup;
            break;
        case My_FightType::NormalHit:
        case My_FightType::SkillHit:
            order.hitKind = event.type;
            for (FightTargetEntry& target : order.targets) {
                // Filling the first free entry keeps the targets in the order they were hit.
                if (target.position != -1)
                    continue;
                target = {event.position, event.value, event.value2, event.special};
                break;
            }
            break;
        case My_FightType::ActionEnd:
            if (ShownFighter* actor = shownAt(report, event.position, sideA, sideB)) {
                // Only the actor's values reach the shown sides here; those of the targets wait in
                // the order's entries.
                actor->hp = event.value;
                actor->rage = event.value2;
            }
            break;
        }
    }
}
