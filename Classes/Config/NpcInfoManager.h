#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <cstdint>
#include <string>
#include <string_view>

/// A computer opponent.
struct NpcInfo {
    int32_t id = 0;
    std::string name;
    int32_t number = 0;     // shown beside the name
    int32_t figureCode = 0; // tens: a player figure; units: the pawn's own figure
    int32_t column5 = 0, column6 = 0;

    void columns(auto& io) { io(id, name, number, figureCode, column5, column6); }
};

class NpcInfoManager : public ServerCommon::Singleton<NpcInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/npcInfo.csv";

    bool Load(std::string_view path) { return npcs.load(path); }
    const NpcInfo* FindNpcInfo(int id) const { return npcs.find(static_cast<TableKey>(id)); }

private:
    Table<NpcInfo> npcs;
};
