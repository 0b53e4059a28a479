#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// The 48-bit generator behind lrand48, as an object, so that a seed repeats a whole game.
class Random {
public:
    explicit Random(uint32_t seed = 0) : state((uint64_t{seed} << 16) | kSeedFiller) {}

    /// A draw in [0, 2^31).
    int32_t next() {
        state = (state * kMultiplier + kIncrement) & kMask;
        return static_cast<int32_t>(state >> 17);
    }

    /// A draw in [0, 1). Single precision would round the topmost draws up to 1.
    float unit() { return std::min(static_cast<float>(next()) * 0x1p-31f, kBelowOne); }

    /// An index among `count`, or 0 when there is nothing to pick from.
    int below(int count) {
        return std::max(0, std::min(static_cast<int>(unit() * static_cast<float>(count)), count - 1));
    }

private:
    static constexpr uint64_t kMultiplier = 0x5DEECE66D;
    static constexpr uint64_t kIncrement = 0xB;
    static constexpr uint64_t kMask = (uint64_t{1} << 48) - 1;
    static constexpr uint64_t kSeedFiller = 0x330E;
    static constexpr float kBelowOne = 0x1.fffffep-1f;

    uint64_t state;
};

/// The game's one source of chance.
Random& chance();
/// Seeds it with the time of day, unless a host has pinned the seed.
void seedChance();
void pinChanceSeed(uint32_t seed);

} // namespace engine
