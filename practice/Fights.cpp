/*
 * Builds the two sides of a fight, plays it out and applies the outcome to the player. playerSide
 * and teamSide turn a formation into fighters with figures, hit points and slots; resolve works on
 * copies of them and returns a report with what is left. It changes no player, so the caller
 * applies the result: takeLosses writes back move points, troops and health. fightOnSquare joins
 * these steps for a monster square, where a refusal or a defeat costs gold and a victory goes
 * through winAgainst.
 */
#include "practice/Fights.h"

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/World.h"

#include "Config/HeroInfoManager.h"
#include "Config/ItemInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/QueueInfoManager.h"
#include "Config/SkillInfoManager.h"
#include "Fight/Rules/FightManager.h"
#include "Game/Rules/HeroGrowth.h"

#include <algorithm>
#include <limits>
#include <map>

namespace practice {

namespace {

using namespace protocol;

/// Chances, in a hundred, of a random event on a skill hit.
constexpr int kStunPercent = 10;
constexpr int kCriticalPercent = 15;
// Draws are made below this, so a chance of 15 holds for the draws 0 to 14.
constexpr int kPercent = 100;
/// The report's result: 1-4 is the attacker's defeat, anything else its victory.
constexpr int16_t kDefeat = 1;
constexpr int16_t kVictory = 5;
/// Stars by the share of the attacker's hit points that the fight cost.
constexpr int kMostStars = 3;
// Each full third of the attacker's hit points lost takes one star away.
constexpr int kStarShares = 3;
/// What a monster square costs on a refusal, per level of its team.
constexpr int32_t kSquareGoldPerLevel = 20;
// Used both for the check in whyNoFight and for the charge in takeLosses, so the two agree.
constexpr uint32_t kMovePointsPerFight = 5;

/// The slots a formation marks, in its position order.
std::vector<uint8_t> markedSlots(int queueId) {
    // Stays empty for an unknown formation. With slots 0, 4 and 5 marked, position 1 stands in
    // slot 4; only the sign of a mark counts, not its value.
    std::vector<uint8_t> slots;
    if (const QueueInfo* queue = QueueInfoManager::Instance()->FindQueueInfo(queueId))
        for (uint8_t slot = 0; slot < QueueInfo::kSlots; ++slot)
            if (queue->slots[slot] > 0)
                slots.push_back(slot);
    return slots;
}

// Holds a figure at the ends of 16 bits instead of letting it wrap: 70000 becomes 65535 and -5
// becomes 0.
uint16_t clampedFigure(int64_t value) {
    return static_cast<uint16_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<uint16_t>::max()));
}

Msg_FightHeroInfo fighterOf(const BaseHeroInfo& row, int level, const HeroFigures& figures, uint16_t hp,
                            uint16_t maxHp, uint8_t slot) {
    Msg_FightHeroInfo fighter;
    fighter.Id = row.id;
    fighter.Hp = hp;
    fighter.MaxHp = maxHp;
    // The report keeps the level in one byte, so 300 goes in as 255, and a level below 1 as 1.
    fighter.Lv = static_cast<uint8_t>(std::clamp(level, 1, int{std::numeric_limits<uint8_t>::max()}));
    fighter.Pos = slot;
    fighter.ADC = clampedFigure(figures.force);
    fighter.DF = clampedFigure(figures.armor);
    fighter.APC = clampedFigure(figures.wit);
    fighter.MF = clampedFigure(figures.insight);
    return fighter;
}

/// A hero's figures with what it wears and the formation's bonus at its level.
HeroFigures figuresOf(const PlayerState& player, const Msg_PlayerHeroInfo& hero, const BaseHeroInfo& row,
                      const Msg_PlayerQueueHeroInfo& queue) {
    std::vector<WornPiece> worn;
    for (int64_t guid : hero.equipment) {
        const auto piece = std::ranges::find(player.equipment, guid, &Msg_PlayerItemInfo::guid);
        // Skips empty slots and guids with no piece behind them. The iterator must not be read
        // before this test.
        if (guid <= 0 || piece == player.equipment.end())
            continue;
        worn.push_back(
            {piece->baseId, ItemInfoManager::Instance()->FindItemInfo(piece->baseId), piece->level});
    }
    // Pieces without an item row are dropped, so heroFigures gets no null item.
    std::erase_if(worn, [](const WornPiece& piece) { return piece.item == nullptr; });
    std::vector<const SkillInfo*> skills;
    for (int32_t skill : row.skills) {
        const SkillInfo* found = SkillInfoManager::Instance()->FindSkillInfo(skill);
        // The first id without a skill row ends the list; ids after it are not looked at.
        if (!found)
            break;
        skills.push_back(found);
    }
    HeroFigures figures = heroFigures(row, hero.level, worn, skills);
    // The bonus comes on top of the finished figures and depends on the formation's level, not the
    // hero's.
    if (const QueueInfo* formation = QueueInfoManager::Instance()->FindQueueInfo(queue.queueId)) {
        figures.force += formationBonus(formation->forceBonus, queue.level);
        figures.wit += formationBonus(formation->witBonus, queue.level);
        figures.armor += formationBonus(formation->armorBonus, queue.level);
        figures.insight += formationBonus(formation->seeBonus, queue.level);
    }
    return figures;
}

} // namespace

FightSide playerSide(const PlayerState& player) {
    FightSide side;
    // Filled in before the early return, so even a side without fighters names its leader.
    side.leader = {static_cast<int32_t>(player.base.playerId), player.base.figure, player.base.level,
                   player.selectedQueue, player.base.name};
    const auto queue =
        std::ranges::find(player.queues, player.selectedQueue, &Msg_PlayerQueueHeroInfo::queueId);
    if (queue == player.queues.end())
        return side;
    const std::vector<uint8_t> slots = markedSlots(queue->queueId);
    // Both limits apply: with 5 slots marked and 3 open at this level, only positions 0 to 2 take
    // part.
    const int open =
        std::min<int>(static_cast<int>(slots.size()), QueueInfoManager::getQueueOpenNum(queue->level));
    for (int position = 0; position < open; ++position) {
        const int32_t heroId = queue->heroIds[static_cast<std::size_t>(position)];
        const auto hero = std::ranges::find(player.heroes, heroId, &Msg_PlayerHeroInfo::heroId);
        const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(heroId);
        // The test for a missing hero has to stand before the read of its health. A position left
        // out here stays empty, and the others keep their slots.
        if (heroId <= 0 || hero == player.heroes.end() || !row || hero->health <= 0)
            continue;
        const uint16_t full = fullSoldiers(player, *hero);
        // Hit points follow health: at half of full health, 301 soldiers give 150. Multiplying
        // before dividing keeps the fraction from being lost.
        const auto hp =
            static_cast<uint16_t>(full * std::min<int>(hero->health, Msg_PlayerHeroInfo::kFullHealth) /
                                  Msg_PlayerHeroInfo::kFullHealth);
        // A hero with any health enters with at least 1 hit point, even when the division gives 0.
        side.fighters.push_back(fighterOf(*row, hero->level, figuresOf(player, *hero, *row, *queue),
                                          std::max<uint16_t>(hp, 1), full,
                                          slots[static_cast<std::size_t>(position)]));
    }
    std::ranges::sort(side.fighters, {}, &Msg_FightHeroInfo::Pos);
    return side;
}

// The monsters' counterpart of playerSide. Heroes take the team's level, wear nothing and start
// with all their soldiers.
FightSide teamSide(const MonTeamInfo& team) {
    FightSide side;
    const BaseHeroInfo* face = HeroInfoManager::Instance()->FindHeroInfo(team.figureHeroId());
    side.leader = {0, static_cast<uint16_t>(face ? face->id : 0), static_cast<uint16_t>(team.level),
                   static_cast<uint8_t>(team.queueId), team.name};
    const std::vector<uint8_t> slots = markedSlots(team.queueId);
    // Bounded by both lists, as a team may name more or fewer heroes than its formation has slots.
    for (std::size_t position = 0; position < slots.size() && position < team.heroes.size(); ++position) {
        const BaseHeroInfo* row = HeroInfoManager::Instance()->FindHeroInfo(team.heroes[position]);
        if (team.heroes[position] <= 0 || !row)
            continue;
        const auto soldiers = clampedFigure(soldiersAt(*row, team.level));
        side.fighters.push_back(fighterOf(*row, team.level, heroFiguresAt(*row, team.level), soldiers,
                                          soldiers, slots[position]));
    }
    std::ranges::sort(side.fighters, {}, &Msg_FightHeroInfo::Pos);
    return side;
}

// The outcome depends on the two sides and the draws from chance, so the same generator state
// gives the same fight.
FightResult resolve(engine::Random& chance, FightKind kind, const FightSide& attacker,
                    const FightSide& defender) {
    Msg_FightReportInfo report;
    report.Type = static_cast<int16_t>(kind);
    report.APlayer = attacker.leader;
    report.BPlayer = defender.leader;
    report.ATeam = attacker.fighters;
    report.BTeam = defender.fighters;

    // The events: each skill hit in the order the fight plays them may stun or strike hard. An event
    // changes what follows it, so the fight is run again from each one; the hits before it stay the same.
    std::size_t decided = 0;
    // Holds the last run when the loop ends; decided counts the skill hits that have had their
    // draws. If the second of three hits is critical, decided is 2, and after the next run the
    // draws go on with the third hit.
    FightResolution resolution;
    for (;;) {
        // Each run gets a fresh copy, so only the events gathered in report carry over from one
        // run to the next.
        Msg_FightReportInfo run = report;
        resolution = resolveFight(run);
        std::vector<My_FightEventInfo> hits;
        for (const My_FightEventInfo& event : resolution.events)
            if (event.type == My_FightType::SkillHit)
                hits.push_back(event);
        bool added = false;
        while (decided < hits.size() && !added) {
            const My_FightEventInfo& hit = hits[decided++];
            // Both draws are made for each hit whatever the first one says, so a hit uses up two
            // draws and can be stunning and critical at once.
            const bool stun = chance.below(kPercent) < kStunPercent;
            const bool critical = chance.below(kPercent) < kCriticalPercent;
            if (stun)
                report.FightInfo.push_back(
                    {hit.tick, hit.position, static_cast<uint8_t>(FightEventType::Stun)});
            if (critical)
                report.FightInfo.push_back(
                    {hit.tick, hit.position, static_cast<uint8_t>(FightEventType::Critical)});
            added = stun || critical;
        }
        if (!added) {
            report = run; // without the fighters that have no hero row, as the client leaves them out
            break;
        }
    }

    // Who is left: each side's hit points as the hits leave them.
    FightResult result;
    // Keyed by position in the whole fight: side A by its slot, side B by its slot plus
    // kSideBPosition, the same numbering the events use.
    std::map<int, int> hp;
    for (const Msg_FightHeroInfo& fighter : report.ATeam)
        hp[fighter.Pos] = fighter.Hp;
    for (const Msg_FightHeroInfo& fighter : report.BTeam)
        hp[fighter.Pos + FightGrid::kSideBPosition] = fighter.Hp;
    // A hit event gives the hit points left, not the damage, so the last hit on a position
    // decides.
    for (const My_FightEventInfo& event : resolution.events)
        if (event.type == My_FightType::NormalHit || event.type == My_FightType::SkillHit)
            hp[event.position] = event.value;
    for (const Msg_FightHeroInfo& fighter : report.ATeam)
        if (fighter.Pos < result.attackerLeft.size())
            result.attackerLeft[fighter.Pos] = hp[fighter.Pos];
    const auto standing = [&](bool sideB) {
        return std::ranges::any_of(hp, [sideB](const auto& entry) {
            return (entry.first >= FightGrid::kSideBPosition) == sideB && entry.second > 0;
        });
    };
    // The attacker wins only with someone standing and nobody left on the other side. If both
    // sides still stand, or neither does, it is a defeat.
    result.won = standing(false) && !standing(true);
    result.lost = resolution.lost;
    int64_t attackerHp = 0;
    for (const Msg_FightHeroInfo& fighter : report.ATeam)
        attackerHp += fighter.Hp;
    report.Result = result.won ? kVictory : kDefeat;
    if (result.won && attackerHp > 0) {
        // Whole shares only: of 1000 hit points, losing 300 gives share 0 and 3 stars, losing 400
        // gives share 1 and 2 stars. A victory keeps at least one star.
        const int64_t share = resolution.lost.deadCountA * kStarShares / attackerHp;
        report.Stars = static_cast<int16_t>(std::max<int64_t>(1, kMostStars - share));
    }
    result.report = std::move(report);
    return result;
}

// Gives the first reason that applies, or nothing when the player may fight. The order decides
// what the client is told.
std::optional<Refusal> whyNoFight(const PlayerState& player) {
    const FightSide side = playerSide(player);
    const auto queue =
        std::ranges::find(player.queues, player.selectedQueue, &Msg_PlayerQueueHeroInfo::queueId);
    // An empty side alone does not say why it is empty. This tells a formation without any owned
    // hero from one whose heroes cannot fight at present.
    const bool anyone =
        queue != player.queues.end() && std::ranges::any_of(queue->heroIds, [&](int32_t heroId) {
            return heroId > 0 && std::ranges::any_of(player.heroes, [heroId](const auto& hero) {
                       return hero.heroId == heroId;
                   });
        });
    if (!anyone)
        return Refusal::NoFormation;
    if (side.fighters.empty())
        return Refusal::Fatigued;
    if (player.base.troops <= 0)
        return Refusal::NoTroops;
    if (player.value(UserInfoType::MovePoints) < kMovePointsPerFight)
        return Refusal::NoMovePoints;
    return std::nullopt;
}

// Has to run once per fight, after resolve. It does not look at who won, since a victory costs
// move points and soldiers too.
void takeLosses(Context& context, const FightResult& fight) {
    PlayerState& player = context.player();
    // The points are unsigned, so no more is taken than there is: from 3 points the charge is 3
    // and leaves 0.
    setInfo(context, UserInfoType::MovePoints,
            player.value(UserInfoType::MovePoints) -
                std::min(kMovePointsPerFight, player.value(UserInfoType::MovePoints)));
    // Limited in the same way: 80 dead with 50 troops left takes 50.
    changeBase(context, BaseProperty::Troops, -std::min(fight.lost.deadCountA, player.base.troops),
               ChangeSource::TroopsQuiet);
    // A hero comes out of a fight as weary as its soldiers are few.
    for (const Msg_FightHeroInfo& fighter : fight.report.ATeam) {
        Msg_PlayerHeroInfo* hero = player.hero(fighter.Id);
        if (!hero || fighter.MaxHp == 0)
            continue;
        // The share of the full count, not of the hit points at the start. With 250 of 1000
        // soldiers left, health is a quarter of full; with none left it is 0, and playerSide then
        // leaves the hero out.
        const auto health = static_cast<int16_t>(fight.attackerLeft[fighter.Pos] *
                                                 Msg_PlayerHeroInfo::kFullHealth / fighter.MaxHp);
        if (health == hero->health)
            continue;
        hero->health = health;
        pushHero(context, *hero, UpdateType::Update);
    }
}

// Ends in one of two messages: a gold loss with its reason, or the fight's report.
void fightOnSquare(Context& context, int32_t monsterTeam) {
    PlayerState& player = context.player();
    const MonTeamInfo* team = MonTeamManager::Instance()->FindMonTeamInfo(static_cast<uint16_t>(monsterTeam));
    if (!team)
        return; // the landing shows nothing without a team
    const auto lose = [&](ChangeSource source) {
        // A team of level 5 costs 100 gold, but a player with 60 loses only 60. Levels below 1
        // count as 1.
        const int32_t loss = std::min(player.base.gold, kSquareGoldPerLevel * std::max(1, team->level));
        if (loss <= 0)
            return false; // a loss of nothing tells the client nothing
        changeBase(context, BaseProperty::Gold, -loss, source);
        return true;
    };
    if (const auto refusal = whyNoFight(player)) {
        // Weary heroes and too few move points share the last reason.
        const ChangeSource source = *refusal == Refusal::NoFormation ? ChangeSource::NoFormation
                                    : *refusal == Refusal::NoTroops  ? ChangeSource::NoTroops
                                                                     : ChangeSource::HeroesWeary;
        // Returns only if gold was really taken. A player without gold goes on to the fight below,
        // so the client still gets an answer.
        if (lose(source))
            return;
    }
    FightResult fight =
        resolve(context.server.chance(), FightKind::Square, playerSide(player), teamSide(*team));
    // A defeat that cost gold is told by that loss alone, and no report is sent. The soldiers lost
    // still have to be written back before returning.
    if (!fight.won && lose(ChangeSource::FightLost)) {
        takeLosses(context, fight);
        return;
    }
    // Reached by a victory, or by a defeat with no gold to lose. The losses come before the
    // winnings, and drops stays empty unless the fight was won.
    takeLosses(context, fight);
    std::vector<Msg_FightDropInfo> drops;
    if (fight.won)
        drops = winAgainst(context, *team);
    context.send(World2ClientAttackBattlePointResult{ResultCode::Success, drops, fight.report});
}

} // namespace practice
