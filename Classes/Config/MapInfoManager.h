#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A map of the world: its name, prices, level cap, the maps around it and its music.
struct MapInfo {
    /// Maps up to this id are the ones of the world page.
    static constexpr int32_t kLastWorldMapId = 999;

    int32_t id = 0;
    std::string column2;
    std::string text;
    int32_t column4 = 0, column5 = 0, column6 = 0, column7 = 0;
    std::string name;
    int32_t battleId = 0;
    int32_t column10 = 0;
    int32_t landPrice = 0; // gold per land square
    int32_t column12 = 0, column13 = 0;
    int32_t drillGold = 0;
    int32_t column15 = 0, column16 = 0, column17 = 0;
    int32_t levelCap = 0;
    std::array<int32_t, 2> arrayA{}, arrayB{}, arrayC{};
    int32_t buildingPos5 = 0; // the tile of the function building of kind 5
    int32_t buildingPos6 = 0; // the tile of the function building of kind 6
    int32_t column27 = 0;
    int32_t nextMap = 0;
    int32_t requiredMap = 0; // must have been passed before this one may be entered
    int32_t refreshId = 0;   // the tavern's stock
    int32_t column31 = 0, column32 = 0, column33 = 0, column34 = 0, column35 = 0;
    std::string music; // "res/music/%s.mp3"

    void columns(auto& io) {
        io(id, column2, text, column4, column5, column6, column7, name, battleId, column10, landPrice,
           column12, column13, drillGold, column15, column16, column17, levelCap);
        for (size_t i = 0; i < arrayA.size(); ++i)
            io(arrayA[i], arrayB[i], arrayC[i]);
        io(buildingPos5, buildingPos6, column27, nextMap, requiredMap, refreshId, column31, column32,
           column33, column34, column35, music);
    }
};

class MapInfoManager : public ServerCommon::Singleton<MapInfoManager> {
public:
    static constexpr std::string_view kPath = "client/map/map.csv";

    /// Also counts the rows read with an id up to kLastWorldMapId, repeats included, afresh each load.
    bool Load(std::string_view path);
    const MapInfo* FindMapInfo(int id) const { return maps.find(static_cast<TableKey>(id)); }
    const MapInfo* FindMapInfoForIndex(int index) const { return maps.atIndex(index); }
    int getMapNum() const { return worldMapCount; }

private:
    Table<MapInfo> maps;
    int worldMapCount = 0;
};
