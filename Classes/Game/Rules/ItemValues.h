#pragma once

#include <cstdint>

/// What an item's base id says about it, and what selling one brings.

/// The kind of a card by its base id.
enum class CardKind { Ordinary, Vip, Temporary };
CardKind cardKind(int32_t baseId);

/// The item's kind by base id ranges, as the player page sorts and opens them: 7 a chest, 8 its keys.
int GetItemType(int32_t baseId);

/// What the player is offered for a piece of equipment: its price and the given share (in percent) of all
/// it cost to strengthen it, a twentieth of that. The sum is formed in single precision, the twentieth in
/// double, as the server does (price 1000, share 50, costs 500: 62).
int32_t equipmentSalePrice(int32_t price, int32_t strengthenCosts, float sharePercent);

/// The price of selling a card, whatever the card.
inline constexpr int32_t kCardSalePrice = 1;
