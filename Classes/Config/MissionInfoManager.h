#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A mission and how its goal is described and counted.
struct MissionInfo {
    static constexpr int kGoals = 7;

    int32_t id = 0; // 0 or less is kept as kAbsentRowId
    std::string name;
    int32_t countsFirst = 0; // 1: goalValue also counts in the progress display
    int32_t goalValue = 0;
    std::array<int32_t, kGoals> goals{}; // columns 5 to 11, used when goalKind is 0
    int32_t goalKind = 0; // 1-11: "mission7" to "mission17" with goalValue; 12: goalBattle; 0: goals
    int32_t goalBattle = 0;
    int32_t column14 = 0;

    void columns(auto& io) { io(id, name, countsFirst, goalValue, goals, goalKind, goalBattle, column14); }
};

class MissionInfoManager : public ServerCommon::Singleton<MissionInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/Mission.csv";

    bool Load(std::string_view path) {
        return missions.load(path, [](MissionInfo& mission) {
            if (mission.id <= 0)
                mission.id = kAbsentRowId;
        });
    }
    const MissionInfo* FindMissionInfo(int id) const { return missions.find(id); }
    const MissionInfo* FindMissionInfoForIndex(int index) const { return missions.atIndex(index); }

private:
    Table<MissionInfo, int32_t> missions;
};
