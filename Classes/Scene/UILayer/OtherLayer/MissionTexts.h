#pragma once

#include "Config/MissionInfoManager.h"
#include "Game/Player/PlayerMissionInfo.h"

#include <cstdint>
#include <string>
#include <vector>

/// What the quest page writes about a mission: its description and its progress, both read from the
/// mission table row, and the order in which a tab lists its missions.
namespace mission {

/// The goal the row describes, filled from the interface texts "mission1" to "mission18"; empty when
/// the row names no goal that has a text.
std::string description(const MissionInfo& row);

/// "done/target" of the row's counted goal with the mission's progress; "0/1" or "1/1" for a goal that is
/// not counted.
std::string progress(const MissionInfo& row, const strMissionInfo& mission);

/// The ids of the missions, given in ascending id order, with completed ones moved up: every position
/// whose mission (in the given order) is still open swaps with the first completed one after it.
std::vector<int32_t> completedFirst(const std::vector<const strMissionInfo*>& missions);

} // namespace mission
