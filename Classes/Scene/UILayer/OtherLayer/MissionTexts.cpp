#include "Scene/UILayer/OtherLayer/MissionTexts.h"

#include "Config/BattleInfoManager.h"
#include "Config/MonTeamManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

namespace mission {

namespace {

// The goal kinds whose texts follow one another from "mission7": kind 1 is "mission7", 11 "mission17".
constexpr int32_t kFirstCountedKind = 1;
constexpr int32_t kLastCountedKind = 11;
constexpr int kFirstCountedText = 7;
constexpr int32_t kBattleKind = 12;
constexpr std::string_view kBattleText = "mission18";

// Goals without a kind, by the first goal column set (1 = column 5).
enum class Goal : int { MonsterTeam = 1, FirstTarget = 2, LastTarget = 5, Parameter = 6 };
constexpr std::string_view kMonsterTeamText = "mission1";
constexpr std::string_view kParameterText = "mission6";
constexpr size_t kParameterColumn = 5; // goals[5] and goals[6]: columns 10 and 11
constexpr size_t kParameterTargetColumn = 6;

// Progress: the first goal column set among columns 4 to 12, as its place (column 4 = place 0).
constexpr int kNotCounted[] = {0, 1, 8};
constexpr int kParameterPlace = 6;
constexpr size_t kParameterProgress = 7;
constexpr int32_t kCountsFirst = 1;

std::string textKey(int number) {
    return fmt::format("mission{}", number);
}

/// The columns 5 to 12 in file order; the first one set gives its number from 1.
std::optional<int> firstGoal(const MissionInfo& row) {
    for (size_t column = 0; column < row.goals.size(); ++column)
        if (row.goals[column] != 0)
            return static_cast<int>(column) + 1;
    if (row.goalKind != 0)
        return static_cast<int>(row.goals.size()) + 1;
    return std::nullopt;
}

/// The columns 4 to 12 as places from 0; column 4 only counts when the row says so.
std::optional<int> firstCountedPlace(const MissionInfo& row) {
    if (row.countsFirst == kCountsFirst && row.goalValue != 0)
        return 0;
    const std::optional<int> goal = firstGoal(row);
    return goal;
}

/// The value of a place: column 4 for place 0, the goal columns after it, the kind for place 8.
int32_t placeValue(const MissionInfo& row, int place) {
    if (place == 0)
        return row.goalValue;
    const auto column = static_cast<size_t>(place - 1);
    return column < row.goals.size() ? row.goals[column] : row.goalKind;
}

int32_t progressValue(const strMissionInfo& mission, size_t place) {
    return place < mission.values.size() ? mission.values[place] : 0;
}

std::string counted(bool done, int32_t value, int32_t target) {
    return formatText("%d/%d", done ? target : value, target);
}

} // namespace

std::string description(const MissionInfo& row) {
    if (row.goalKind >= kFirstCountedKind && row.goalKind <= kLastCountedKind)
        return formatText(uiText(textKey(kFirstCountedText + row.goalKind - kFirstCountedKind)),
                          row.goalValue);
    if (row.goalKind == kBattleKind) {
        const BattleInfo* battle =
            BattleInfoManager::Instance()->FindBattleInfo(static_cast<uint16_t>(row.goalBattle));
        return battle ? formatText(uiText(kBattleText), battle->name) : std::string();
    }
    if (row.goalKind != 0)
        return {};
    const std::optional<int> goal = firstGoal(row);
    if (!goal)
        return {};
    if (*goal == static_cast<int>(Goal::MonsterTeam)) {
        const MonTeamInfo* team =
            MonTeamManager::Instance()->FindMonTeamInfo(static_cast<uint16_t>(row.goals[0]));
        return formatText(uiText(kMonsterTeamText), team ? std::string_view(team->name) : std::string_view());
    }
    if (*goal >= static_cast<int>(Goal::FirstTarget) && *goal <= static_cast<int>(Goal::LastTarget))
        return formatText(uiText(textKey(*goal)), row.goals[static_cast<size_t>(*goal - 1)]);
    if (*goal == static_cast<int>(Goal::Parameter))
        return formatText(uiText(kParameterText), row.goals[kParameterColumn],
                          row.goals[kParameterTargetColumn]);
    return {};
}

std::string progress(const MissionInfo& row, const strMissionInfo& mission) {
    const bool done = mission.done != 0;
    const std::optional<int> place = firstCountedPlace(row);
    if (!place || std::ranges::find(kNotCounted, *place) != std::end(kNotCounted))
        return done ? "1/1" : "0/1";
    if (*place == kParameterPlace)
        return counted(done, progressValue(mission, kParameterProgress), row.goals[kParameterTargetColumn]);
    return counted(done, progressValue(mission, static_cast<size_t>(*place)), placeValue(row, *place));
}

std::vector<int32_t> completedFirst(const std::vector<const strMissionInfo*>& missions) {
    std::vector<int32_t> ids;
    ids.reserve(missions.size());
    for (const strMissionInfo* entry : missions)
        ids.push_back(entry->missionId);
    for (size_t open = 0; open < missions.size(); ++open) {
        if (missions[open]->done != 0)
            continue;
        for (size_t later = open + 1; later < missions.size(); ++later)
            if (missions[later]->done != 0) {
                std::swap(ids[open], ids[later]);
                break;
            }
    }
    return ids;
}

} // namespace mission
