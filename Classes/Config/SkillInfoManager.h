#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A skill that a hero lists; an equipment-set skill changes the hero's figures while the set is worn.
struct SkillInfo {
    static constexpr int32_t kEquipmentSet = 2;
    static constexpr int kSetPieces = 5;

    int32_t id = 0;
    std::string name;
    std::string text;
    int32_t kind = 0;
    std::array<int32_t, kSetPieces> setItems{};                     // 0 = none
    int32_t forceRate = 0, witRate = 0, armorRate = 0, seeRate = 0; // percent; 0 leaves the figure alone

    void columns(auto& io) { io(id, name, text, kind, setItems, forceRate, witRate, armorRate, seeRate); }
};

class SkillInfoManager : public ServerCommon::Singleton<SkillInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/skillInfo.csv";

    bool Load(std::string_view path) { return skills.load(path); }
    const SkillInfo* FindSkillInfo(int id) const { return skills.find(static_cast<TableKey>(id)); }

private:
    Table<SkillInfo> skills;
};
