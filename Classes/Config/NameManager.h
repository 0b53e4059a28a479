#pragma once

#include "Config/Singleton.h"
#include "Config/Table.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A part of a random character name. The file numbers its rows from 1, all type-1 parts first, then
/// the type-2 parts, then the type-3 parts.
struct RandomName {
    static constexpr int kTypes = 3;

    int32_t id = 0;
    int32_t type = 0; // 1, 2 or 3; other rows are kept but not counted
    std::string name;

    void columns(auto& io) { io(id, type, name); }
};

class NameManager : public ServerCommon::Singleton<NameManager> {
public:
    static constexpr std::string_view kPath = "client/csv/randomname.csv";
    using TypeCounts = std::array<int, RandomName::kTypes>;

    /// Counts the rows of each type, repeats included, afresh each load.
    bool Load(std::string_view path);
    /// The part of `id`, or else the part kept under id 0 where the file has one.
    const RandomName* FindNameInfo(int id) const;
    /// The row counts of types 1, 2 and 3, at indexes 0, 1 and 2.
    const TypeCounts& GetNameType() const { return typeCounts; }

private:
    Table<RandomName> names;
    TypeCounts typeCounts{};
};
