#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A campaign battle and, filled when its points load, the ids of its points in file order.
struct BattleInfo {
    uint16_t id = 0;
    std::string name;
    uint16_t background = 0; // "fight/fightbackground%d.png"
    std::vector<int32_t> pointIds;

    void columns(auto& io) { io(id, name, background); }
};

/// One point of a battle; each fights one monster team.
struct BattlePointInfo {
    static constexpr int32_t kBossKind = 4;

    uint16_t id = 0;
    uint16_t battleId = 0;
    int32_t kind = 0; // also the icon: "battleicon%d.png"
    int32_t monTeamId = 0;
    int32_t column5 = 0;

    void columns(auto& io) { io(id, battleId, kind, monTeamId, column5); }
};

class BattleInfoManager : public ServerCommon::Singleton<BattleInfoManager> {
public:
    static constexpr std::string_view kBattlePath = "client/csv/BattleInfo.csv";
    static constexpr std::string_view kPointPath = "client/csv/BattlePointInfo.csv";

    bool LoadBattleInfo(std::string_view path);
    /// Needs the battles loaded: each point joins its battle's list.
    bool LoadBattlePointInfo(std::string_view path);

    const BattleInfo* FindBattleInfo(uint16_t id) const { return battles.find(id); }
    const BattlePointInfo* FindBattlePointInfo(uint16_t id) const { return points.find(id); }
    /// Battle rows with an id other than 0, repeats included.
    int getBattleMax() const { return battleCount; }
    int getBattleNum(uint16_t id) const;

private:
    Table<BattlePointInfo> points;
    Table<BattleInfo> battles;
    int battleCount = 0;
};
