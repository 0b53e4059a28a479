/*
 * Maps the nine cells of the grid to points and hero slots, and edits the hero ids of a queue in
 * place. Slot numbers are checked before they index the ids, so callers may pass kNoSlot straight
 * from slotsOfCells.
 */
#include "Scene/UILayer/SysUILayer/FormationGrid.h"

#include <algorithm>
#include <cmath>

namespace formation {

namespace {

constexpr int kRows = 3;
constexpr engine::Point kFirstHome{264, 228};
constexpr float kColumnStep = 104;
constexpr float kRowStep = 88;
constexpr int32_t kEmpty = 0;
constexpr int32_t kTakeOff = -1;

bool isSlot(int slot) {
    return slot >= 0 && slot < kSlots;
}

} // namespace

// Cells run down a column first, then to the left: cell 4 is column 1, row 1, at (160, 140).
engine::Point homePoint(int cell) {
    return {kFirstHome.x - kColumnStep * static_cast<float>(cell / kRows),
            kFirstHome.y - kRowStep * static_cast<float>(cell % kRows)};
}

std::array<int, kCells> slotsOfCells(const QueueInfo& row) {
    std::array<int, kCells> slots{};
    int next = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const bool active = row.slots[static_cast<size_t>(cell)] != 0;
        // With cells 0, 2 and 4 active they get slots 0, 1 and 2; a sixth active cell finds next
        // at 5 and gets none.
        slots[static_cast<size_t>(cell)] = active && next < kSlots ? next : kNoSlot;
        if (active)
            ++next;
    }
    return slots;
}

bool isTap(engine::Point begin, engine::Point end) {
    return std::fabs(end.x - begin.x) < kTapReach && std::fabs(end.y - begin.y) < kTapReach;
}

int32_t heroAt(const protocol::Msg_PlayerQueueHeroInfo& queue, int slot) {
    return isSlot(slot) ? queue.heroIds[static_cast<size_t>(slot)] : kEmpty;
}

void swapSlots(protocol::Msg_PlayerQueueHeroInfo& queue, int first, int second) {
    if (isSlot(first) && isSlot(second))
        std::swap(queue.heroIds[static_cast<size_t>(first)], queue.heroIds[static_cast<size_t>(second)]);
}

void placeHero(protocol::Msg_PlayerQueueHeroInfo& queue, int slot, int32_t heroId) {
    if (!isSlot(slot))
        return;
    if (heroId == kTakeOff) {
        queue.heroIds[static_cast<size_t>(slot)] = kEmpty;
        return;
    }
    // Clearing must come before the write, or the new entry would be wiped as well. Placing 7 in
    // slot 0 of {5, 7, 0, 0, 0} gives {7, 0, 0, 0, 0}: the hero 5 leaves and does not change
    // places.
    std::ranges::replace(queue.heroIds, heroId, kEmpty);
    queue.heroIds[static_cast<size_t>(slot)] = heroId;
}

int heroCount(const protocol::Msg_PlayerQueueHeroInfo& queue) {
    return static_cast<int>(std::ranges::count_if(queue.heroIds, [](int32_t id) { return id > kEmpty; }));
}

} // namespace formation
