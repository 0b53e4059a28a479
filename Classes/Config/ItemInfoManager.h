#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <cstdint>
#include <string>
#include <string_view>

/// A kind of item: its looks, its price and the figures it adds when worn.
struct BaseItemInfo {
    enum class Quality : int32_t { White = 1, Green = 2, Blue = 3, Yellow = 4, Orange = 5 };

    int32_t id = 0;
    std::string name;
    std::string text;
    std::string icon;    // sprite frame without ".png"
    int32_t quality = 0; // a Quality
    int32_t price = 0;   // gold
    float saleShare = 0; // percent of the strengthening cost that counts toward the sale price
    int32_t addForce = 0;
    float addForceStep = 0; // per strengthening level
    int32_t addWit = 0;
    float addWitStep = 0;
    int32_t addArmor = 0;
    float addArmorStep = 0;
    int32_t addSee = 0;
    float addSeeStep = 0;
    int32_t addSoldier = 0;
    float addSoldierStep = 0;
    unsigned char column18 = 0;

    void columns(auto& io) {
        io(id, name, text, icon, quality, price, saleShare, addForce, addForceStep, addWit, addWitStep,
           addArmor, addArmorStep, addSee, addSeeStep, addSoldier, addSoldierStep, column18);
    }
};

class ItemInfoManager : public ServerCommon::Singleton<ItemInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/ItemInfo.csv";

    bool Load(std::string_view path) { return items.load(path); }
    const BaseItemInfo* FindItemInfo(int id) const { return items.find(static_cast<TableKey>(id)); }

private:
    Table<BaseItemInfo> items;
};
