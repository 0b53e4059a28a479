/*
 * Loads the building types and keeps the ids that may be built in a separate list, which callers
 * walk by index.
 */
#include "Config/BuildInfoManager.h"

bool BuildInfoManager::Load(std::string_view path) {
    // Loading appends, so old ids must go first.
    buildableIds.clear();
    return buildings.load(path, [this](const BuildInfo& building) {
        if (building.buildable == BuildInfo::kMayBeBuilt && building.id != BuildInfo::kFirstSpecialId)
            buildableIds.push_back(building.id);
    });
}

int BuildInfoManager::getCreateBuildIdForIndex(int index) const {
    if (index < 0 || index >= getCreateBuildNum())
        return 0;
    return buildableIds[static_cast<size_t>(index)];
}
