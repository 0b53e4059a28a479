#pragma once

// The figures of the temporary item pack: the time left on an item, its countdown text, the bag it goes
// into, the number of table cells and the item's detail text. Pure arithmetic over the tables.

#include "Net/Protocol/Item.h"

#include <cstdint>
#include <string>
#include <string_view>

struct BaseItemInfo;

namespace tempitem {

/// Two slots a cell; at least this many slots are shown.
inline constexpr int kSlotsPerCell = 2;
inline constexpr int kLeastSlots = 12;
/// The player scrolls the table only beyond this many cells.
inline constexpr int kCellsInView = 6;

/// Whole seconds from the server clock to the expiry, below 0 once it has passed.
int64_t secondsLeft(uint32_t expiryMs, uint32_t serverTimeMs);
/// Hours and minutes each followed by `unit`, then the seconds, each of at least two digits.
std::string countdownText(float seconds, std::string_view unit);
/// The card bag for the card ids, the item bag for every other item.
protocol::ItemPacketType bagFor(int32_t baseId);
/// The slot count the table shows: never below the least.
int shownSlots(int items);
int cellCount(int slots);
/// Name, description and up to two of the item's attribute lines.
std::string detailText(const BaseItemInfo& row);

} // namespace tempitem
