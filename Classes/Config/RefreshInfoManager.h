/*
 * Each row pairs eight heroes with eight extras, and a row is found by its id.
 */
#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string_view>

/// What a map's tavern offers.
struct RefreshInfo {
    static constexpr int kOffers = 8;

    int32_t id = 0;
    int32_t column2 = 0;
    std::array<int32_t, kOffers> heroes{}; // 0 = none
    std::array<int32_t, kOffers> extras{};

    void columns(auto& io) {
        io(id, column2);
        // The cells alternate: heroes[0] comes from the third cell, extras[0] from the fourth,
        // heroes[1] from the fifth, so the arrays cannot be listed whole.
        for (size_t i = 0; i < heroes.size(); ++i)
            io(heroes[i], extras[i]);
    }
};

class RefreshInfoManager : public ServerCommon::Singleton<RefreshInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/RefreshInfo.csv";

    bool Load(std::string_view path) { return stocks.load(path); }
    const RefreshInfo* FindRefreshInfo(int id) const { return stocks.find(static_cast<TableKey>(id)); }

private:
    Table<RefreshInfo> stocks;
};
