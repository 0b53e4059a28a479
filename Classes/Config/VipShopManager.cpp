/*
 * Loading splits the entries into one table per type, so the same id may occur once in each type.
 */
#include "Config/VipShopManager.h"

#include <algorithm>

bool VipShopManager::Load(std::string_view path) {
    return loadRows<VipShopInfo>(path, [this](std::unique_ptr<VipShopInfo> entry) {
        if (!isType(entry->type))
            return;
        // The slot is worked out before `entry` is moved away.
        const auto slot = static_cast<size_t>(entry->type) - 1;
        byType[slot].insert(std::move(entry));
    });
}

const VipShopInfo* VipShopManager::FindInfoForIndexForType(int type, int index) const {
    if (!isType(type))
        return nullptr;
    // An index past the last entry gives null.
    return ofType(static_cast<VipShopInfo::Type>(type)).atIndex(std::max(index, 0));
}

VipShopManager::Entries VipShopManager::copyOf(const Entry& table) {
    Entries entries;
    for (const auto& [id, entry] : table.all())
        entries.emplace(id, entry.get());
    return entries;
}
