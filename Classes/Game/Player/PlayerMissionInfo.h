#pragma once

#include "Config/Singleton.h"
#include "Net/Protocol/Mission.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// One mission as the quest page shows it.
struct strMissionInfo {
    uint16_t zero = 0;
    int32_t missionId = 0; // mission table key
    int16_t change = 0;    // the state change it last came with
    uint8_t type = 0;
    std::vector<int32_t> values; // progress
    std::vector<protocol::Msg_PrizeInfo> prizes;
    uint8_t done = 0; // 1 once completed
};

/// What a mission push asks the interface to show. The open quest page redraws after every push.
struct MissionNotice {
    /// Take down the waiting blanket that the prize request put up.
    bool removeBlanket = false;
    /// Floating messages of these texts on the board scene, in order.
    std::vector<std::string> boardTexts;
};

/// The player's missions, by mission type: 1, 2 (the daily tab) and 3 (the main tab).
class PlayerMissionInfo : public ServerCommon::Singleton<PlayerMissionInfo> {
public:
    enum class State : int16_t { Published = 1, Progress = 2, Completed = 3, Removed = 4 };
    static constexpr uint8_t kFirstType = 1;
    static constexpr uint8_t kDailyType = 2;
    static constexpr uint8_t kMainType = 3;

    PlayerMissionInfo() = default;

    /// `boardShown`: the board scene is the one running, so main missions may be announced there.
    MissionNotice UpdateMissionInfo(const protocol::World2ClientPublishMission& push, bool boardShown);
    int GetMissionCountForType(int type) const;
    /// A negative index gives the first mission.
    const strMissionInfo* FindMissionInfoForIndex(int type, int index) const;
    const strMissionInfo* FindMissionInforVec(int type, int id) const;
    /// A new login starts without missions.
    void releaseContent();

private:
    using Missions = std::map<int32_t, strMissionInfo>;

    Missions* missionsOf(int type);
    const Missions* missionsOf(int type) const;

    std::array<Missions, 3> byType;
};
