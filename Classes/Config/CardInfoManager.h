#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A card that players play on the board. Card items find theirs by item id modulo kItemIdsPerCard.
struct CardInfo {
    static constexpr int kItemIdsPerCard = 100;

    int32_t id = 0;
    std::string icon; // sprite frame without ".png"
    std::string name;
    std::string description;
    int32_t range = 0;    // tiles within which a target must stand; above 0 also allows building tiles
    int32_t useType = 0;  // which target checks apply
    int32_t category = 0; // 0-10, chooses the animation when its use is reported
    std::array<int32_t, 3> valuesA{}, valuesB{};
    std::string column14;
    int32_t effectId = 0; // its animation in the effect table
    int32_t column16 = 0;

    void columns(auto& io) {
        io(id, icon, name, description, range, useType, category);
        for (size_t i = 0; i < valuesA.size(); ++i)
            io(valuesA[i], valuesB[i]);
        io(column14, effectId, column16);
    }
};

class CardInfoManager : public ServerCommon::Singleton<CardInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/cardInfo.csv";

    bool Load(std::string_view path) { return cards.load(path); }
    const CardInfo* FindCardInfo(int id) const { return cards.find(static_cast<TableKey>(id)); }

private:
    Table<CardInfo> cards;
};
