#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A battle formation: which of the nine grid slots it uses, and its bonus per formation level.
struct QueueInfo {
    /// Slot = 3 x depth + side position, depth 0 the front.
    static constexpr int kSlots = 9;

    int32_t id = 0; // its technology has the same id
    std::string name;
    std::string text;
    std::array<int32_t, kSlots> slots{}; // positive: the slot belongs to the formation
    float forceBonus = 0, witBonus = 0, armorBonus = 0, seeBonus = 0;
    float column17 = 0;

    void columns(auto& io) {
        io(id, name, text, slots, forceBonus, witBonus, armorBonus, seeBonus, column17);
    }
};

class QueueInfoManager : public ServerCommon::Singleton<QueueInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/QueueInfo.csv";

    bool Load(std::string_view path) { return formations.load(path); }
    const QueueInfo* FindQueueInfo(int id) const { return formations.find(static_cast<TableKey>(id)); }
    /// How many of a formation's marked slots are open at a formation level.
    static int getQueueOpenNum(int level) {
        if (level < kSecondSlotLevel)
            return 1;
        return (level - kSecondSlotLevel) / kLevelsPerSlot + 2;
    }

private:
    static constexpr int kSecondSlotLevel = 10;
    static constexpr int kLevelsPerSlot = 5;

    Table<QueueInfo> formations;
};
