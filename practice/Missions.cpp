/*
 * Carries missions from opening through progress to a finished state in which the prize waits.
 * Events arrive through `missionEvent`, which reads a mission's goal from its table row, updates
 * one progress value, then saves and pushes the change. Taking the prize moves the id from
 * `missions` to `missionsDone`, and that list decides through `kPlans` which missions open next. A
 * mission therefore needs a table row to progress and a plan to be shown and paid. A mission must
 * be pushed as new before its later changes are pushed.
 */
#include "practice/Missions.h"

#include "practice/Changes.h"
#include "practice/Rules.h"
#include "practice/Server.h"
#include "practice/World.h"

#include "Config/MissionInfoManager.h"
#include "Config/TechnologyInfoManager.h"

#include <algorithm>

namespace practice {

namespace {

using namespace protocol;

/// The change kinds of a mission push.
enum class MissionChange : int16_t { New = 1, Progress = 2, Finished = 3, PrizeTaken = 4 };
/// The mission books: the campaign's missions and the side quests of the main tab.
enum class Book : uint8_t { Campaign = 1, Side = 3 };
/// The kinds of prize the quest page shows.
enum class PrizeKind : int16_t { Gold = 2, HeroPoints = 4, Item = 8 };

/// The progress values follow the mission table's columns 4 to 12.
constexpr std::size_t kProgressValues = 9;
constexpr std::size_t kCounterValue = 0; // not shown: the count of a mission of goal kinds 1-11
constexpr std::size_t kFirstGoalValue = 1;
constexpr std::size_t kHeroLevelValue = 7; // "reach level L with N heroes" shows this count
constexpr int32_t kCampaignGoal = 12;

// For an item prize `amount` is the item's id, and one piece is given; for the other kinds it is a
// quantity. An amount of 0 marks an unused place.
struct Prize {
    PrizeKind kind;
    int32_t amount;
};

// The prizes and the unlocking order live here, while the goal comes from the mission table under
// the same id. Unused prize places are filled with `kNone`.
struct MissionPlan {
    int32_t missionId;
    Book book;
    int32_t unlockedBy; // 0: the player starts with it
    std::array<Prize, 3> prizes;
};

// The empty prize is of the gold kind, so only the gold case of `givePrize` has to test for 0.
constexpr Prize kNone{PrizeKind::Gold, 0};

// The first prize is what the tutorial equips: an unworn weapon and armour.
constexpr MissionPlan kPlans[] = {
    {1, Book::Campaign, 0, {{{PrizeKind::Item, 1002}, {PrizeKind::Item, 3002}, {PrizeKind::Gold, 1000}}}},
    {13, Book::Campaign, 1, {{{PrizeKind::Item, 1005}, {PrizeKind::Gold, 3000}, kNone}}},
    {2, Book::Side, 1, {{{PrizeKind::Gold, 800}, kNone, kNone}}},
    {3, Book::Side, 1, {{{PrizeKind::Gold, 1000}, kNone, kNone}}},
    {4, Book::Side, 1, {{{PrizeKind::HeroPoints, 300}, kNone, kNone}}},
    {5, Book::Side, 1, {{{PrizeKind::Item, 2001}, kNone, kNone}}},
    {6, Book::Side, 1, {{{PrizeKind::Gold, 1500}, kNone, kNone}}},
    {7, Book::Side, 1, {{{PrizeKind::Item, 21024}, kNone, kNone}}},
    {8, Book::Side, 1, {{{PrizeKind::Gold, 1000}, kNone, kNone}}},
    {9, Book::Side, 1, {{{PrizeKind::Item, 3003}, kNone, kNone}}},
    {10, Book::Side, 1, {{{PrizeKind::Item, 21013}, kNone, kNone}}},
    {11, Book::Side, 1, {{{PrizeKind::HeroPoints, 500}, kNone, kNone}}},
    {12, Book::Side, 1, {{{PrizeKind::Item, 4002}, kNone, kNone}}},
    {14, Book::Side, 1, {{{PrizeKind::Gold, 2000}, kNone, kNone}}},
    {15, Book::Side, 1, {{{PrizeKind::HeroPoints, 400}, kNone, kNone}}},
    {16, Book::Side, 1, {{{PrizeKind::Item, 2002}, kNone, kNone}}},
    {17, Book::Side, 1, {{{PrizeKind::HeroPoints, 600}, kNone, kNone}}},
    {18, Book::Side, 1, {{{PrizeKind::Gold, 2500}, kNone, kNone}}},
    {19, Book::Side, 1, {{{PrizeKind::Gold, 1200}, kNone, kNone}}},
};

const MissionPlan* planOf(int32_t missionId) {
    const auto found = std::ranges::find(kPlans, missionId, &MissionPlan::missionId);
    return found == std::end(kPlans) ? nullptr : &*found;
}

// Leaves out the unused places, so a plan with one prize gives a list of one.
std::vector<Msg_PrizeInfo> prizesOf(const MissionPlan& plan) {
    std::vector<Msg_PrizeInfo> prizes;
    for (const Prize& prize : plan.prizes)
        if (prize.amount != 0)
            prizes.push_back({static_cast<int16_t>(prize.kind), prize.amount});
    return prizes;
}

// The change sent is the caller's and may differ from the one stored in the mission: a finished
// mission is first sent as new when all are listed. A mission without a plan is skipped silently.
void push(Context& context, const MissionState& mission, MissionChange change) {
    const MissionPlan* plan = planOf(mission.missionId);
    if (!plan)
        return;
    context.send(World2ClientPublishMission{mission.missionId, static_cast<int16_t>(change),
                                            static_cast<uint8_t>(plan->book), mission.progress,
                                            prizesOf(*plan)});
}

// All nine progress values start at 0, so any slot that `aimOf` names can be written.
MissionState opened(int32_t missionId) {
    return {missionId, static_cast<int16_t>(MissionChange::New), std::vector<int32_t>(kProgressValues, 0)};
}

/// What a mission row asks: its goal, the subject or amount, and where its count is kept.
struct Aim {
    // Decides how the progress value is worked out: counted up, read from the player, or not used
    // because a subject is matched.
    Goal goal;
    int32_t target;       // an amount to reach, or the subject to meet
    int32_t heroes = 0;   // with HeroLevels: how many heroes
    std::size_t slot = 0; // the progress value that counts
};

// Turns a table row into one aim. The goal kind is looked at first, and the goal columns only when
// it names nothing, so a row with both follows its kind. A row with neither gives no aim, and
// events then pass its mission by.
std::optional<Aim> aimOf(const MissionInfo& row) {
    constexpr Goal kKinds[] = {Goal::Level, Goal::Rolls,      Goal::Levies,     Goal::Strengthens,
                               Goal::Cards, Goal::Trainings,  Goal::RankedWins, Goal::Renown,
                               Goal::Gold,  Goal::Formations, Goal::Drills};
    // Kinds count from 1 and the array from 0: kind 3 picks index 2, `Levies`, with `goalValue` as
    // the number of levies. The array's order must match the table's numbering.
    if (row.goalKind >= 1 && row.goalKind <= static_cast<int32_t>(std::size(kKinds)))
        return Aim{kKinds[row.goalKind - 1], row.goalValue, 0, kCounterValue};
    if (row.goalKind == kCampaignGoal)
        return Aim{Goal::Campaign, row.goalBattle, 0, kCounterValue};
    constexpr Goal kColumns[] = {Goal::Monster, Goal::Lands,    Goal::Buildings,
                                 Goal::Battles, Goal::Recruits, Goal::HeroLevels};
    // The first column that is not 0 decides, and later ones are ignored. With 0 in the first
    // column and 5 in the second, the aim is `Lands` with target 5, kept in progress value 2.
    for (std::size_t i = 0; i < std::size(kColumns); ++i)
        if (row.goals[i] != 0) {
            // This goal spans two columns: the level at index 5 and the number of heroes at index
            // 6. Its count goes to value 7, where the general rule below would give 6.
            if (kColumns[i] == Goal::HeroLevels)
                return Aim{Goal::HeroLevels, row.goals[i], row.goals[i + 1], kHeroLevelValue};
            return Aim{kColumns[i], row.goals[i], 0, kFirstGoalValue + i};
        }
    return std::nullopt;
}

// Gives the amount the player has now, worked out afresh each time, so a missed event does no
// lasting harm. Goals that are counted or matched by subject are not handled here and give 0.
int32_t reached(PlayerState& player, const Aim& aim) {
    switch (aim.goal) {
    case Goal::Level: return player.base.level;
    case Goal::Renown: return player.base.renown;
    case Goal::Gold: return player.base.gold;
    case Goal::Formations: {
        const auto isFormation = [](const Msg_PlayerTechnologInfo& art) {
            const TechnologyInfo* row =
                TechnologyInfoManager::Instance()->FindTechnologyInfo(art.technologyId);
            // A technology counts when it has been learnt to at least level 1 and its table row
            // says it is a formation; one without a row is left out.
            return art.level > 0 && row && row->kind == static_cast<int32_t>(TechnologyInfo::Kind::Formation);
        };
        return static_cast<int32_t>(std::ranges::count_if(player.technologies, isFormation));
    }
    case Goal::Lands:
        return static_cast<int32_t>(std::ranges::count(player.lots, kPlayerCamp, &PlayerBuildInfo::owner));
    case Goal::HeroLevels: {
        // Here the target is a level, not an amount. For "level 10 with 3 heroes", heroes of
        // levels 12, 10 and 9 give 2, which `missionEvent` compares with the 3.
        const auto atLevel = [&](const auto& hero) { return hero.level >= aim.target; };
        return static_cast<int32_t>(std::ranges::count_if(player.heroes, atLevel) +
                                    std::ranges::count_if(player.reserve, atLevel));
    }
    default: return 0;
    }
}

// Tells whether each event adds one to the progress. The goals listed as false are read from the
// player or matched by subject; a goal added later counts as an event unless it is listed here.
bool counted(Goal goal) {
    switch (goal) {
    case Goal::Level:
    case Goal::Renown:
    case Goal::Gold:
    case Goal::Formations:
    case Goal::Lands:
    case Goal::HeroLevels:
    case Goal::Campaign:
    case Goal::Monster: return false;
    default: return true;
    }
}

// A mission is entered in this list when its prize is taken, not when it is finished.
bool prizeTaken(const PlayerState& player, int32_t missionId) {
    return std::ranges::find(player.missionsDone, missionId) != player.missionsDone.end();
}

/// Opens every mission whose unlocking prize was taken and that the player neither holds nor has done,
/// which also brings a stored player the missions added since; gives the ids opened.
std::vector<int32_t> openUnlocked(PlayerState& player) {
    std::vector<int32_t> added;
    for (const MissionPlan& plan : kPlans) {
        // One pass is enough, because opening a mission takes no prize and so cannot unlock
        // another.
        if (plan.unlockedBy == 0 || !prizeTaken(player, plan.unlockedBy) || player.mission(plan.missionId) ||
            prizeTaken(player, plan.missionId))
            continue;
        // Adding to the list can move its elements, so pointers to missions obtained before this
        // call must not be used after it.
        player.missions.push_back(opened(plan.missionId));
        added.push_back(plan.missionId);
    }
    return added;
}

/// Goals met by an amount held: a mission opened after the amount was reached is met at once, not at the
/// next gain.
void meetHeldAmounts(Context& context) {
    // These are the goals that `reached` can read; one added there belongs here too. An amount
    // short of the target is still pushed as progress if it is not 0.
    for (const Goal goal :
         {Goal::Level, Goal::Renown, Goal::Gold, Goal::Formations, Goal::Lands, Goal::HeroLevels})
        missionEvent(context, goal);
}

void givePrize(Context& context, const MissionPlan& plan) {
    for (const Prize& prize : plan.prizes) {
        switch (prize.kind) {
        case PrizeKind::Gold:
            if (prize.amount != 0)
                changeBase(context, BaseProperty::Gold, prize.amount, ChangeSource::GoldShown);
            break;
        case PrizeKind::HeroPoints: changeBase(context, BaseProperty::HeroPoints, prize.amount); break;
        case PrizeKind::Item:
            if (!addItem(context, prize.amount, 1, ItemReason::Silent)) {
                context.player().gifts.push_back(prize.amount); // a full bag keeps it as a gift
                context.send(World2ClientPublishGift{prize.amount});
            }
            break;
        }
    }
}

} // namespace

// Gives a new player the missions that nothing unlocks; the rest wait for a prize to be taken.
std::vector<MissionState> firstMissions() {
    std::vector<MissionState> missions;
    for (const MissionPlan& plan : kPlans)
        if (plan.unlockedBy == 0)
            missions.push_back(opened(plan.missionId));
    return missions;
}

// Applies one event to the missions with that goal. `subject` matters only for campaign and
// monster goals, where it must equal the target; the other goals ignore it. Several missions may
// share a goal, and each is judged by itself.
void missionEvent(Context& context, Goal goal, int32_t subject) {
    PlayerState& player = context.player();
    for (MissionState& mission : player.missions) {
        // A finished mission is frozen, so gold spent afterwards does not undo a gold goal that
        // was met.
        if (mission.change == static_cast<int16_t>(MissionChange::Finished))
            continue;
        const MissionInfo* row = MissionInfoManager::Instance()->FindMissionInfo(mission.missionId);
        const auto aim = row ? aimOf(*row) : std::nullopt;
        if (!aim || aim->goal != goal)
            continue;
        // A stored mission may hold fewer values than are used now; the added ones are 0, and the
        // slot below is certain to exist.
        mission.progress.resize(kProgressValues);
        int32_t& value = mission.progress[aim->slot];
        const int32_t before = value;
        bool done = false;
        if (goal == Goal::Campaign || goal == Goal::Monster) {
            done = subject == aim->target;
        } else if (counted(goal)) {
            // With a target of 3 and a value of 2, this event makes it 3 and finishes the mission.
            ++value;
            done = value >= aim->target;
        } else {
            value = reached(player, *aim);
            done = value >= (goal == Goal::HeroLevels ? aim->heroes : aim->target);
        }
        // Nothing is saved or sent when the event made no difference. A held amount that has
        // fallen does count as a change.
        if (!done && value == before)
            continue;
        mission.change = static_cast<int16_t>(done ? MissionChange::Finished : MissionChange::Progress);
        context.save();
        push(context, mission, done ? MissionChange::Finished : MissionChange::Progress);
    }
}

// Brings the client's whole mission list up to date when the player is loaded, after opening
// whatever the missions done allow.
void pushMissions(Context& context) {
    const bool caughtUp = !openUnlocked(context.player()).empty();
    if (caughtUp)
        context.save();
    for (const MissionState& mission : context.player().missions) {
        const bool finished = mission.change == static_cast<int16_t>(MissionChange::Finished);
        // A finished mission is sent twice, first to list it and then to mark its prize as ready.
        push(context, mission, MissionChange::New);
        if (finished)
            push(context, mission, MissionChange::Finished);
    }
    // This must follow the pushes above, so that the client knows a newly opened mission before
    // hearing that it has progressed or finished.
    if (caughtUp)
        meetHeldAmounts(context);
}

// Finishes a mission outright, whatever its goal and progress. It returns false when the player
// does not hold the mission or it is finished already, so a repeated call sends nothing.
bool finishMission(Context& context, int32_t missionId) {
    MissionState* mission = context.player().mission(missionId);
    if (!mission || mission->change == static_cast<int16_t>(MissionChange::Finished))
        return false;
    mission->change = static_cast<int16_t>(MissionChange::Finished);
    context.save();
    push(context, *mission, MissionChange::Finished);
    return true;
}

void addMissionRules(Handlers& handlers) {
    handlers.on<Client2WorldGetGift>(Where::Player, [](Context& context, const auto& request) {
        PlayerState& player = context.player();
        const auto gift = std::ranges::find(player.gifts, request.giftId);
        if (gift == player.gifts.end())
            return context.send(World2ClientGetGiftResult{request.giftId, resultOf(Refusal::NoItem)});
        // Room is checked before the gift is removed, so a full bag leaves it in the list for
        // another try.
        if (!hasRoomFor(player, request.giftId))
            return context.send(World2ClientGetGiftResult{request.giftId, resultOf(Refusal::BagFull)});
        // Removes a single entry; if the same item was kept twice, the other one can still be
        // collected.
        player.gifts.erase(gift);
        addItem(context, request.giftId);
        context.save();
        context.send(World2ClientGetGiftResult{request.giftId, ResultCode::Success});
    });

    handlers.on<Client2WorldGetMissionPrize>(Where::Player, [](Context& context, const auto& request) {
        PlayerState& player = context.player();
        const MissionPlan* plan = planOf(request.missionId);
        MissionState* mission = player.mission(request.missionId);
        // Refusals on this request travel in the prize reply itself, with an empty prize list, and
        // not through `context.refuse`.
        const auto reply = [&](Refusal refusal) {
            context.send(World2ClientMissionPrize{static_cast<int32_t>(resultOf(refusal)), {}});
        };
        if (!plan)
            return reply(Refusal::BadRequest);
        if (!mission) {
            // Taken already: the button sent twice.
            if (prizeTaken(player, request.missionId))
                return context.send(World2ClientMissionPrize{static_cast<int32_t>(ResultCode::Success), {}});
            return reply(Refusal::BadRequest);
        }
        // The prize can be taken only from the finished state; a mission still in progress is
        // refused and stays as it was.
        if (mission->change != static_cast<int16_t>(MissionChange::Finished))
            return reply(Refusal::Failed);
        givePrize(context, *plan);
        // The copy is needed because the erase below invalidates `mission`, while the push that
        // follows still sends its progress.
        const MissionState taken = *mission;
        std::erase_if(player.missions, [&](const auto& held) { return held.missionId == request.missionId; });
        // This must come before `openUnlocked`, which reads this list both to find what the prize
        // unlocks and to avoid opening this mission again.
        player.missionsDone.push_back(request.missionId);
        push(context, taken, MissionChange::PrizeTaken);
        // Each new mission is looked up by its id, since the list has changed. Taking the prize of
        // mission 1, for instance, opens mission 13 and the side quests.
        for (const int32_t added : openUnlocked(player))
            push(context, *player.mission(added), MissionChange::New);
        context.save();
        // Comes after the new missions were pushed, so one whose goal is already met is shown
        // first and then finished at once.
        meetHeldAmounts(context);
        context.send(World2ClientMissionPrize{static_cast<int32_t>(ResultCode::Success), prizesOf(*plan)});
    });
}

} // namespace practice
