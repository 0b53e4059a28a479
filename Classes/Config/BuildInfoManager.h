#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A building type: what may stand on land, what it upgrades into, its price, toll and range.
struct BuildInfo {
    /// Ids from here on form a group of their own, shown with troops instead of range and bonus.
    static constexpr int32_t kFirstSpecialId = 1000;
    static constexpr int32_t kMayBeBuilt = 1;

    int32_t id = 0;
    std::string name;
    int32_t buildable = 0;   // kMayBeBuilt: offered on free land
    std::string image;       // sprite frame without ".png"
    std::string description; // three "%s" places: toll, range, bonus
    float bonus = 0;
    int32_t range = 0;
    int32_t toll = 0;
    int32_t price = 0;    // gold
    int32_t garrison = 0; // shown, with troops, for ids from kFirstSpecialId on
    int32_t troops = 0;
    int32_t upgradeId = 0; // 0 = no further level
    int32_t column13 = 0, column14 = 0, column15 = 0, column16 = 0, column17 = 0;

    void columns(auto& io) {
        io(id, name, buildable, image, description, bonus, range, toll, price, garrison, troops, upgradeId,
           column13, column14, column15, column16, column17);
    }
};

class BuildInfoManager : public ServerCommon::Singleton<BuildInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/BuildInfo.csv";

    /// Also lists the buildable ids in file order, afresh on every load.
    bool Load(std::string_view path);
    const BuildInfo* FindBuildInfo(int id) const { return buildings.find(static_cast<TableKey>(id)); }
    int getCreateBuildNum() const { return static_cast<int>(buildableIds.size()); }
    /// The index-th buildable id, or 0 outside the list.
    int getCreateBuildIdForIndex(int index) const;

private:
    Table<BuildInfo> buildings;
    std::vector<int32_t> buildableIds;
};
