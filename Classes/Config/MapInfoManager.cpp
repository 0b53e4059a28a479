/*
 * Loads the maps, counting world-page rows in a callback that only adds, hence the reset first.
 */
#include "Config/MapInfoManager.h"

bool MapInfoManager::Load(std::string_view path) {
    worldMapCount = 0;
    return maps.load(path, [this](const MapInfo& map) {
        if (map.id <= MapInfo::kLastWorldMapId)
            ++worldMapCount;
    });
}
