#pragma once

#include <cstdint>

/// The kind of a push that changes one record of a list. Any other value changes nothing.
enum class UpdateType : uint16_t { Update = 0, Add = 1, Delete = 2 };

inline bool isUpdateType(unsigned kind) {
    return kind <= static_cast<unsigned>(UpdateType::Delete);
}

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
