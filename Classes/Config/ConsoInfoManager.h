#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <cstdint>
#include <string_view>

/// What strengthening equipment to a level costs, and how likely it succeeds.
struct ConsoInfo {
    int32_t id = 0; // the strengthen level
    int32_t goldCost = 0;
    int32_t successPercent = 0;

    void columns(auto& io) { io(id, goldCost, successPercent); }
};

class ConsoInfoManager : public ServerCommon::Singleton<ConsoInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/ConsoInfo.csv";

    bool Load(std::string_view path) { return levels.load(path); }
    const ConsoInfo* FindConsoInfo(int level) const { return levels.find(static_cast<TableKey>(level)); }

private:
    Table<ConsoInfo> levels;
};
