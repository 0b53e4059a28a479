/*
 * Holds the game's shared generator and reseeds it from the clock or from a pinned seed, which
 * every later reseeding then repeats.
 */
#include "engine/base/Random.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {

std::optional<uint32_t> pinnedSeed;

} // namespace

Random& chance() {
    static Random instance;
    return instance;
}

void seedChance() {
    chance() = Random(pinnedSeed.value_or(static_cast<uint32_t>(std::time(nullptr))));
}

void pinChanceSeed(uint32_t seed) {
    pinnedSeed = seed;
    seedChance();
}

} // namespace engine
