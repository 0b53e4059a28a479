/*
 * Resolves a whole fight and records it as events. resolveFight prunes the report, lays both lists
 * out on nine slots and hands them to Fighting, which alternates the sides turn by turn, A before
 * B. For a turn, actorOf names the slot, TeamActIng chooses targets on the other side, and the
 * actor's Acting changes the fighters and appends the hits. The sides are worn down as the fight
 * runs, so they must be placed anew for another one.
 */
#include "Fight/Rules/FightManager.h"

#include "Config/HeroInfoManager.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

using namespace FightGrid;

constexpr int kRearRank = kSlots - kLines; // slots 6-8
constexpr int kFrontLine = 0, kMiddleLine = 1, kOuterLine = 2;

bool livingAt(const FightSide& side, int slot) {
    // The range and null checks come first, so callers may pass a slot off the grid or an empty
    // one.
    return slot >= 0 && slot < std::ssize(side) && side[size_t(slot)] && side[size_t(slot)]->alive();
}

bool anyAlive(const FightSide& side) {
    return std::ranges::any_of(side, [](const auto& fighter) { return fighter && fighter->alive(); });
}

// From a rear-rank slot the search goes on at the front of another line: 0 leads to 1; 1 to 0 while
// line 0 holds someone alive, else to 2; 2 to 1 likewise, else to 0.
int nextLine(const FightManager& manager, const FightSide& side, int line) {
    switch (line) {
    case kFrontLine: return kMiddleLine;
    case kMiddleLine: return manager.IsCanActVertical(side, kFrontLine) ? kFrontLine : kOuterLine;
    default: return manager.IsCanActVertical(side, kMiddleLine) ? kMiddleLine : kFrontLine;
    }
}

// The fighter whose turn it is: the side's occupied slot numbered `turn`, dead ones counted. -1 when
// that slot's fighter is dead or there is none.
int actorOf(const FightSide& side, int turn) {
    int occupied = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!side[size_t(slot)])
            continue;
        // With slots 0, 4 and 7 occupied, turn 1 belongs to slot 4. If that fighter is dead the
        // result is -1, not slot 7, so a death never shifts the turns of the others.
        if (occupied++ == turn)
            return side[size_t(slot)]->alive() ? slot : -1;
    }
    return -1;
}

} // namespace

bool FightManager::Fighting(FightSide& sideA, FightSide& sideB, My_FightReportInfo& out,
                            const protocol::Msg_FightReportInfo& report, FightDeadNum& lost) const {
    // actorOf indexes all nine slots without a check of its own, so this test must come first.
    if (sideA.size() != kSlots || sideB.size() != kSlots)
        return false;
    FightRun run{report, out, lost};
    for (int round = 0; round < kRounds; ++round) {
        for (int turn = 0; turn < kTurns; ++turn) {
            // The highest tick is 10 x 14 + 4, plus 5 for side B, which is 149 and fits the
            // event's 8 bits.
            const int tick = kTicksPerRound * round + turn;
            // A dead fighter keeps its turn, which passes; a side with nobody left to act has lost.
            if (const int actor = actorOf(sideA, turn); actor >= 0)
                TeamActIng(actor, sideA, sideB, uint8_t(tick), run);
            else if (!anyAlive(sideA))
                return true;
            // Side B is looked up after side A has acted, so a fighter killed a moment ago no
            // longer acts. If that was its last one, actorOf finds nobody and the fight ends here.
            if (const int actor = actorOf(sideB, turn); actor >= 0)
                TeamActIng(actor, sideB, sideA, uint8_t(tick + kSideBTick), run);
            else if (!anyAlive(sideB))
                return true;
        }
    }
    // The rounds can run out with both sides still standing; that also counts as a fight carried
    // out.
    return true;
}

bool FightManager::TeamActIng(int slot, FightSide& own, FightSide& other, uint8_t tick, FightRun& run) const {
    if (!livingAt(own, slot))
        return false;
    FightingHeroInfo& actor = *own[size_t(slot)];
    // This call also counts the actor's timed effects down, so it must run once per turn. A
    // stunned fighter leaves no event at all for its tick.
    if (!actor.OnRoundStartEvent())
        return false;
    // Tick 37 is round 3, side B, turn 2: the actor's position gets 10 added and its targets'
    // positions nothing.
    const bool sideBActs = tick % kTicksPerRound >= kSideBTick;
    const int actorOffset = sideBActs ? kSideBPosition : 0;
    const int targetOffset = sideBActs ? 0 : kSideBPosition;

    const bool skill = actor.rage >= FightingHeroInfo::kSkillRage;
    const FightActType act = skill ? FightActType::Skill : FightActType::NormalAttack;
    FightTargetType targetType = actor.normalTarget;
    if (skill && actor.hero)
        targetType = FightTargetType(actor.hero->skillTarget);

    const uint8_t first = FindActPos(other, slot);
    const std::vector<uint8_t> targets = FindActList(other, targetType, first);
    const auto actorPos = uint8_t(slot + actorOffset);
    // The actor's event goes out before the hits and ActionEnd after them, all with one tick, so
    // that readOrder can take the action as one run.
    run.events.push_back(
        {tick, actorPos, skill ? My_FightType::Skill : My_FightType::NormalAttack, int32_t(targetType), 0});
    // Armed once per action: the first skill hit with a random event uses it up in Acting.
    actor.rageTransferPending = true;
    // The targets were fixed before the first hit. The check skips slot 0 when FindActPos returned
    // it only because nobody is alive.
    for (const uint8_t target : targets)
        if (livingAt(other, target))
            actor.Acting(*other[target], act, tick, uint8_t(target + targetOffset), run);
    // The cost is paid after the hits, so rage gained during the skill is in the sum before the
    // floor at 0 applies.
    if (skill)
        actor.rage = uint16_t(std::max(actor.rage - FightingHeroInfo::kSkillRage, 0));
    run.events.push_back({tick, actorPos, My_FightType::ActionEnd, actor.hp, actor.rage});
    return true;
}

uint8_t FightManager::FindActPos(const FightSide& other, int actorSlot) const {
    int slot = actorSlot % kLines;
    // Nine looks cover three lines of three ranks. An actor in slot 4 looks at 1, 4, 7, then at 0,
    // 3, 6 if someone lives there, otherwise at 2, 5, 8.
    for (int look = 0; look < kSlots; ++look) {
        if (livingAt(other, slot))
            return uint8_t(slot);
        slot = slot < kRearRank ? slot + kLines : nextLine(*this, other, slot % kLines);
    }
    return 0;
}

bool FightManager::IsCanActVertical(const FightSide& side, int line) const {
    if (side.size() != kSlots)
        return false;
    for (int slot = line % kLines; slot < kSlots; slot += kLines)
        if (livingAt(side, slot))
            return true;
    return false;
}

std::vector<uint8_t> FightManager::FindActList(const FightSide& other, FightTargetType type,
                                               uint8_t first) const {
    // The first target goes in without a check for life; TeamActIng makes that check.
    std::vector<uint8_t> targets{first};
    const auto addLiving = [&](int slot) {
        if (livingAt(other, slot))
            targets.push_back(uint8_t(slot));
    };
    // Not the front-most living fighter of the other lines: their front-rank slots.
    const auto frontRank = [&] {
        const int line = first % kLines;
        for (const int offset : {1, -1, 2, -2})
            if (line + offset >= 0 && line + offset < kLines)
                addLiving(line + offset);
    };
    const auto behind = [&] {
        for (int slot = first + kLines; slot < kSlots; slot += kLines)
            addLiving(slot);
    };
    // A type without a case adds nothing, so just the first target is hit.
    switch (type) {
    case FightTargetType::First: break;
    case FightTargetType::Line: behind(); break;
    case FightTargetType::FrontRank: frontRank(); break;
    case FightTargetType::FrontRankAndLine:
        frontRank();
        behind();
        break;
    case FightTargetType::All:
        for (int slot = 0; slot < kSlots; ++slot)
            if (slot != first)
                addLiving(slot);
        break;
    }
    return targets;
}

FightSide getFightHeroInfo(const std::vector<protocol::Msg_FightHeroInfo>& list) {
    FightSide side;
    auto next = list.begin();
    for (int slot = 0; slot < kSlots; ++slot) {
        // Positions 0, 4, 2, 7 place the first two, then the walk waits in vain for slot 2, which
        // has passed. Empty entries are still added so that the side has the nine Fighting
        // demands.
        if (next == list.end() || next->Pos != slot) {
            side.emplace_back();
            continue;
        }
        auto fighter = std::make_unique<FightingHeroInfo>();
        fighter->SetFightInfo(*next++);
        side.push_back(std::move(fighter));
    }
    return side;
}

void dropFightersWithoutHero(protocol::Msg_FightReportInfo& report) {
    const auto unknown = [](const protocol::Msg_FightHeroInfo& fighter) {
        if (HeroInfoManager::Instance()->FindHeroInfo(fighter.Id))
            return false;
        engine::logWarning("fighter {} in slot {} has no hero row and stays out of the fight", fighter.Id,
                           fighter.Pos);
        return true;
    };
    // Erasing keeps the rest in order, as getFightHeroInfo needs, and changes the report itself,
    // so list indexes taken from it later match the fighters who fought.
    std::erase_if(report.ATeam, unknown);
    std::erase_if(report.BTeam, unknown);
}

FightResolution resolveFight(protocol::Msg_FightReportInfo& report) {
    // Must precede the placing: a fighter without a hero row would otherwise occupy one of the
    // five turns.
    dropFightersWithoutHero(report);
    FightSide sideA = getFightHeroInfo(report.ATeam);
    FightSide sideB = getFightHeroInfo(report.BTeam);
    FightResolution resolution;
    resolution.fought =
        FightManager::Instance()->Fighting(sideA, sideB, resolution.events, report, resolution.lost);
    return resolution;
}
