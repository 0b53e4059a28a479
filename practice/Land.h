#pragma once

// Land lots and their buildings: what they cost, what a pawn pays who stops on another's lot, and the
// push that shows a lot changing.

#include "Net/Protocol/Messages.h"
#include "practice/PlayerState.h"

#include <cstdint>

namespace practice {

struct Context;

/// The reason on a lot push: a card's effect is queued apart on the acting pawn.
enum class LotReason : uint16_t { Ordinary = 0, Card = 10004 };

/// The price of a lot on a map; 0 for an unknown map.
int32_t landPrice(int mapId);
/// What a pawn pays the owner of the lot it stops on.
int32_t tollOf(const protocol::PlayerBuildInfo& lot, int mapId);
/// The gold a building costs to raise, or the upgrade that follows it (0 none).
int32_t buildingPrice(int32_t buildingId);
int32_t upgradeOf(int32_t buildingId);
/// The first building of each kind that may be raised on free land, for the rivals' choice.
std::vector<int32_t> buildableKinds();

/// Gives a lot to a camp, or takes it from everyone with owner 0, and pushes the purchase.
void setOwner(Context& context, int landKey, uint8_t camp, LotReason reason = LotReason::Ordinary);
/// Puts a building on a held lot (0 pulls it down) and pushes it.
void setBuilding(Context& context, int landKey, int32_t buildingId, LotReason reason = LotReason::Ordinary);

} // namespace practice
