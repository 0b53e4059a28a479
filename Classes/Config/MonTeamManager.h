#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A team of monsters that a battle point fights.
struct MonTeamInfo {
    static constexpr int kHeroes = 5;
    static constexpr int kDrops = 2;

    int32_t id = 0; // 0 is kept as kAbsentRowId
    std::string name;
    int32_t level = 0;
    int32_t figureIndex = 0; // which of the heroes stands for the team on the board
    int32_t queueId = 0;     // its formation
    int32_t column6 = 0;
    std::string talk;
    std::array<int32_t, kHeroes> heroes{}; // on the formation's marked slots in order; 0 or less: none
    int32_t dropHero = 0;
    int32_t column14 = 0;
    std::array<int32_t, kDrops> dropItems{};
    int32_t column17 = 0, column18 = 0, column19 = 0;

    void columns(auto& io) {
        io(id, name, level, figureIndex, queueId, column6, talk, heroes, dropHero, column14, dropItems,
           column17, column18, column19);
    }

    /// The hero whose figure stands for the team: the one `figureIndex` names, or the first when that
    /// place is empty or outside the team.
    int32_t figureHeroId() const {
        if (figureIndex < 0 || figureIndex >= kHeroes || heroes[static_cast<size_t>(figureIndex)] == 0)
            return heroes[0];
        return heroes[static_cast<size_t>(figureIndex)];
    }
};

class MonTeamManager : public ServerCommon::Singleton<MonTeamManager> {
public:
    static constexpr std::string_view kPath = "client/csv/MonTeamInfo.csv";

    bool Load(std::string_view path) {
        return teams.load(path, [](MonTeamInfo& team) {
            if (team.id == 0)
                team.id = kAbsentRowId;
        });
    }
    /// Only ids 0 to 65,535 can be asked for, so a team kept as kAbsentRowId is never found.
    const MonTeamInfo* FindMonTeamInfo(uint16_t id) const { return teams.find(id); }

private:
    Table<MonTeamInfo, int32_t> teams;
};
