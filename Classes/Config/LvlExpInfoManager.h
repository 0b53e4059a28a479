#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <cstdint>
#include <string_view>

/// What a level asks: the player's experience, and the base hero-soul cost of training a hero.
struct LvlExpInfo {
    int32_t level = 0;
    int32_t playerExp = 0;
    int32_t heroSoul = 0;

    void columns(auto& io) { io(level, playerExp, heroSoul); }
    int32_t keyId() const { return level; }
};

class LvlExpInfoManager : public ServerCommon::Singleton<LvlExpInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/LvlExp.csv";

    bool Load(std::string_view path) { return levels.load(path); }
    const LvlExpInfo* FindLvlExpInfo(int level) const { return levels.find(static_cast<TableKey>(level)); }

private:
    Table<LvlExpInfo> levels;
};
