#pragma once

#include "Config/QueueInfoManager.h"
#include "Net/Protocol/Formation.h"
#include "engine/base/Geometry.h"

#include <array>
#include <cstdint>

/// The formation page's grid: nine cells, of which a formation's active ones hold its hero slots in
/// ascending cell order, and the edits the page makes to its working copy.
namespace formation {

inline constexpr int kCells = QueueInfo::kSlots;
inline constexpr int kSlots = 5;
inline constexpr int kNoSlot = -1;

/// Where cell j rests, in the grid panel: cells 0-2 are the right column from the top, 6-8 the left.
engine::Point homePoint(int cell);

/// The slot each cell holds: -1 for an inactive cell and for active cells beyond the fifth.
std::array<int, kCells> slotsOfCells(const QueueInfo& row);

/// A touch that ends less than this far from its start in both directions is a tap, not a drag.
inline constexpr float kTapReach = 15;
bool isTap(engine::Point begin, engine::Point end);

/// The hero of a slot; 0 outside the five.
int32_t heroAt(const protocol::Msg_PlayerQueueHeroInfo& queue, int slot);
/// Exchanges the heroes of two slots; nothing when either is outside the five.
void swapSlots(protocol::Msg_PlayerQueueHeroInfo& queue, int first, int second);
/// The picker's choice for a slot: the hero leaves any other slot it stood in; -1 empties the slot.
void placeHero(protocol::Msg_PlayerQueueHeroInfo& queue, int slot, int32_t heroId);
/// How many slots hold a hero (an id above 0).
int heroCount(const protocol::Msg_PlayerQueueHeroInfo& queue);

} // namespace formation
