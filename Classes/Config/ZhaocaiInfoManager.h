#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string_view>

/// The daily money-for-gold exchange at one player level.
struct ZhaocaiInfo {
    static constexpr int kPricedExchanges = 5;

    int32_t id = 0; // the player level
    /// The money cost of the 1st to 5th exchange of the day; every later one costs as much as the 5th.
    std::array<int32_t, kPricedExchanges> exchangeCosts{};
    int32_t goldPerExchange = 0;

    void columns(auto& io) { io(id, exchangeCosts, goldPerExchange); }

    /// The cost of the next exchange after `madeToday` of them.
    int64_t nextExchangeCost(int madeToday) const;
    /// The cost of `count` exchanges more after `madeToday` of them.
    int64_t costOfExchanges(int madeToday, int count) const;
};

class ZhaocaiInfoManager : public ServerCommon::Singleton<ZhaocaiInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/MoneyToGold.csv";

    bool Load(std::string_view path) { return levels.load(path); }
    const ZhaocaiInfo* FindZhaocaiInfo(int level) const { return levels.find(static_cast<TableKey>(level)); }

private:
    Table<ZhaocaiInfo> levels;
};
