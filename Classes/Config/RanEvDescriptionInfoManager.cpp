/*
 * Rows are gathered in file order into blocks of four, and a row is then looked up by its block's
 * key and its position.
 */
#include "Config/RanEvDescriptionInfoManager.h"

bool RanEvDescriptionInfoManager::Load(std::string_view path) {
    Group group;
    size_t filled = 0;
    return loadRows<RanEvDescriptionInfo>(path, [&](std::unique_ptr<RanEvDescriptionInfo> row) {
        group[filled++] = std::move(row);
        if (filled < group.size())
            return;
        const auto key = static_cast<TableKey>(group.back()->groupId);
        groups.try_emplace(key, std::move(group));
        // try_emplace leaves `group` as it was when the key is taken, so this reset also discards
        // the rows of a dropped group.
        group = Group();
        filled = 0;
    });
}

const RanEvDescriptionInfo* RanEvDescriptionInfoManager::FindRanEvDescriptionInfoForIndex(int key,
                                                                                          int index) const {
    const auto found = groups.find(static_cast<TableKey>(key));
    if (found == groups.end() || index < 0 || index >= kGroupSize)
        return nullptr;
    return found->second[static_cast<size_t>(index)].get();
}
