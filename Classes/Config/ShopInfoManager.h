/*
 * Keeps rows of an id and eleven numbers, found by id.
 */
#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string_view>

/// Loaded with the other tables; nothing reads it.
struct ShopInfo {
    int32_t id = 0;
    std::array<int32_t, 11> values{};

    // The array takes the eleven cells after the id; a row that ends early leaves its last values
    // at 0.
    void columns(auto& io) { io(id, values); }
};

class ShopInfoManager : public ServerCommon::Singleton<ShopInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/ShopInfo.csv";

    bool Load(std::string_view path) { return shops.load(path); }
    const ShopInfo* FindShopInfo(int id) const { return shops.find(static_cast<TableKey>(id)); }

private:
    Table<ShopInfo> shops;
};
