#pragma once

#include "Net/Protocol/UpdateType.h"

using protocol::isUpdateType;
using protocol::UpdateType;

/// Applies a list-changing push to a map of records: an add keeps a record already under the key, a delete
/// or an update of an absent key changes nothing, and any other kind nothing at all.
template <class Map>
void applyUpdate(Map& map, unsigned kind, const typename Map::key_type& key,
                 const typename Map::mapped_type& record) {
    switch (static_cast<UpdateType>(kind)) {
    case UpdateType::Add: map.try_emplace(key, record); break;
    case UpdateType::Delete: map.erase(key); break;
    case UpdateType::Update:
        if (const auto found = map.find(key); found != map.end())
            found->second = record;
        break;
    default: break;
    }
}
