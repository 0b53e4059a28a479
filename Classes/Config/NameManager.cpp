/*
 * Loads name parts, tallying them by type, and finds one by id with a fallback.
 */
#include "Config/NameManager.h"

bool NameManager::Load(std::string_view path) {
    typeCounts.fill(0);
    return names.load(path, [this](const RandomName& part) {
        // The range check keeps other types from indexing outside the array; type 1 counts at
        // index 0.
        if (part.type >= 1 && part.type <= RandomName::kTypes)
            ++typeCounts[static_cast<size_t>(part.type) - 1];
    });
}

const RandomName* NameManager::FindNameInfo(int id) const {
    const RandomName* found = names.find(static_cast<TableKey>(id));
    return found ? found : names.find(0);
}
