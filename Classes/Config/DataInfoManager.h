#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

/// Four values of the art-of-war hall for reaching a level.
struct DataInfo {
    static constexpr int kValues = 4;

    int32_t id = 0; // the level
    std::array<int32_t, kValues> values{};

    void columns(auto& io) { io(id, values); }

    /// The row's column `index`, counted from 0 = the level itself, so 1 to 4 are the values; nothing
    /// outside the row. Other tables name a column by this index.
    std::optional<int32_t> valueAt(int index) const {
        if (index == 0)
            return id;
        if (index < 1 || index > kValues)
            return std::nullopt;
        return values[static_cast<size_t>(index - 1)];
    }
};

class DataInfoManager : public ServerCommon::Singleton<DataInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/DataInfo.csv";

    bool Load(std::string_view path) { return levels.load(path); }
    const DataInfo* FindDataInfo(int level) const { return levels.find(static_cast<TableKey>(level)); }

private:
    Table<DataInfo> levels;
};
