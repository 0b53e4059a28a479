#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

/// One row of a group of four random-event descriptions.
struct RanEvDescriptionInfo {
    int32_t id = 0;
    int32_t groupId = 0; // in a group's fourth row: the group's key
    std::string description;

    void columns(auto& io) { io(id, groupId, description); }
};

/// Groups of four description rows. It has no file of its own and nothing in the game reads it.
class RanEvDescriptionInfoManager : public ServerCommon::Singleton<RanEvDescriptionInfoManager> {
public:
    static constexpr int kGroupSize = 4;
    using Group = std::array<std::unique_ptr<RanEvDescriptionInfo>, kGroupSize>;

    /// Reads rows in fours; a group goes in under its fourth row's group id unless that is taken, and a
    /// short group at the end is dropped.
    bool Load(std::string_view path);
    /// Nothing fills the map of single rows, so this finds nothing.
    const RanEvDescriptionInfo* FindRanEvDescriptionInfo(int id) const {
        return rows.find(static_cast<TableKey>(id));
    }
    /// The index-th row (0 to 3) of the group under `key`, or null.
    const RanEvDescriptionInfo* FindRanEvDescriptionInfoForIndex(int key, int index) const;

private:
    Table<RanEvDescriptionInfo> rows;
    std::map<TableKey, Group> groups;
};
