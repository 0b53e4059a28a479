#pragma once

// The player and its base record: the first request of the loading chain, the extended base values,
// naming a new character, and an older creation request that nothing sends.

#include <cstdint>
#include <string_view>

/// The player request, carrying the store platform's device text (cut to 99 bytes between characters).
int NetGetPlayerList(std::string_view deviceText);
int NetGetPlayerExList();
/// The caller opens the waiting blanket first. A name too long for the request goes without it.
int NetChangeName(uint8_t figure, std::string_view name);
/// Nothing in the game calls it. The name keeps at most 31 bytes.
int NetCreateNewPlayer(std::string_view name, int32_t value);
