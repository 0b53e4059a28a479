#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <cstdint>
#include <string>
#include <string_view>

/// A technology of the art-of-war hall: a formation to level, or the one city construction.
struct TechnologyInfo {
    enum class Kind : int32_t { Formation = 1, Construction = 2 };

    int32_t id = 0; // a formation technology's id is its formation's
    std::string name;
    int32_t kind = 0; // a Kind; others are ignored
    /// Construction: levy gold per level. A formation row holds here the technology id under which the
    /// player's record of it is kept.
    int32_t levyGold = 0;
    int32_t levySoldier = 0; // construction: levy troops per level
    int32_t column6 = 0;
    int32_t column7 = 0;
    /// Formation: which column of the next level's data row (0 = its level) is the upgrade price.
    int32_t priceColumn = 0;
    float priceRate = 0; // construction: percent of the next level's data column 3
    int32_t column10 = 0;
    int32_t openLevel = 0; // formation: the player level from which it may be levelled

    void columns(auto& io) {
        io(id, name, kind, levyGold, levySoldier, column6, column7, priceColumn, priceRate, column10,
           openLevel);
    }
    int32_t formationRecordId() const { return levyGold; }
};

class TechnologyInfoManager : public ServerCommon::Singleton<TechnologyInfoManager> {
public:
    static constexpr std::string_view kPath = "client/csv/TechnologyInfo.csv";

    bool Load(std::string_view path) { return technologies.load(path); }
    const TechnologyInfo* FindTechnologyInfo(int id) const {
        return technologies.find(static_cast<TableKey>(id));
    }
    const TechnologyInfo* FindTechnologyInfoForIndex(int index) const { return technologies.atIndex(index); }
    int getTechnologyLength() const { return technologies.size(); }

private:
    Table<TechnologyInfo> technologies;
};
