#pragma once

// The whole game on the practice server inside the process, from the launch to a new player's board.

#include "shell/ShellFixture.h"

#include "engine/base/Random.h"

#include <cstdlib>

class InGame : public ShellFixture {
protected:
    /// The seed of the game's chance: BANNERS_SEED when set, else `fallback`; pinned before the launch.
    static uint32_t pinSeed(uint32_t fallback) {
        const char* set = std::getenv("BANNERS_SEED");
        const uint32_t seed = set && *set ? static_cast<uint32_t>(std::strtoul(set, nullptr, 10)) : fallback;
        engine::pinChanceSeed(seed);
        return seed;
    }
};
