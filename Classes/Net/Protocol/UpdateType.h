#pragma once

#include <cstdint>

namespace protocol {

/// The kind of a push that changes one record of a list: a uint16 in most pushes, a byte in a few.
enum class UpdateType : uint16_t { Update = 0, Add = 1, Delete = 2 };

inline bool isUpdateType(unsigned kind) {
    return kind <= static_cast<unsigned>(UpdateType::Delete);
}

} // namespace protocol
