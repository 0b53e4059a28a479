#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

/// Bytes written out by hand, one value a byte.
inline std::vector<uint8_t> wire(std::initializer_list<int> bytes) {
    std::vector<uint8_t> out;
    for (int byte : bytes)
        out.push_back(static_cast<uint8_t>(byte));
    return out;
}

inline std::vector<uint8_t> operator+(std::vector<uint8_t> left, std::span<const uint8_t> right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

/// The first `count` bytes.
inline std::span<const uint8_t> cut(const std::vector<uint8_t>& bytes, std::size_t count) {
    return std::span<const uint8_t>(bytes).first(count);
}
