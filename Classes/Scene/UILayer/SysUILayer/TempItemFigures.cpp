/*
 * Computes the numbers and texts the temporary item page shows, keeping no state between calls.
 * Times come in as milliseconds and are turned into seconds by secondsLeft, which countdownText
 * later formats. Item counts pass through shownSlots before they become cells, so the table has a
 * minimum size.
 */
#include "Scene/UILayer/SysUILayer/TempItemFigures.h"

#include "Config/ItemInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"

#include <array>
#include <utility>

namespace tempitem {

namespace {

constexpr int64_t kMsPerSecond = 1000;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kTwoDigits = 10;
/// The card ids among the items.
constexpr int32_t kFirstCardId = 20001;
constexpr int32_t kLastCardId = 21999;

// Pads to two digits: 7 becomes 07 and 12 stays 12, followed by the unit.
std::string withUnit(int value, std::string_view unit) {
    return value < kTwoDigits ? formatText("0%d%s", value, unit) : formatText("%d%s", value, unit);
}

} // namespace

int64_t secondsLeft(uint32_t expiryMs, uint32_t serverTimeMs) {
    // Both clocks are widened to signed 64 bits first; subtracting them unsigned would turn a
    // passed expiry into a huge time left. Division drops the fraction, so 2500 ms gives 2 and 999
    // ms gives 0.
    return (static_cast<int64_t>(expiryMs) - static_cast<int64_t>(serverTimeMs)) / kMsPerSecond;
}

std::string countdownText(float seconds, std::string_view unit) {
    // For example, 3725.9 is cut to 3725, which is 1 hour, 62 % 60 = 2 minutes and 5 seconds,
    // shown as 01, 02 and 05.
    const int whole = static_cast<int>(seconds);
    const int hours = whole / kSecondsPerHour;
    const int minutes = (whole / kSecondsPerMinute) % kMinutesPerHour;
    const int rest = whole % kSecondsPerMinute;
    const std::string last = rest < kTwoDigits ? formatText("0%d", rest) : formatText("%d", rest);
    return formatText("%s%s%s", withUnit(hours, unit), withUnit(minutes, unit), last);
}

protocol::ItemPacketType bagFor(int32_t baseId) {
    return baseId >= kFirstCardId && baseId <= kLastCardId ? protocol::ItemPacketType::Cards
                                                           : protocol::ItemPacketType::Equipment;
}

int shownSlots(int items) {
    return items < kLeastSlots ? kLeastSlots : items;
}

int cellCount(int slots) {
    // Adding 1 rounds an odd count up for two slots a cell: 13 slots give 7 cells, while 5 are
    // first raised to 12 and give 6.
    return (shownSlots(slots) + 1) / kSlotsPerCell;
}

std::string detailText(const BaseItemInfo& row) {
    const std::array<std::pair<std::string_view, int32_t>, 4> attributes{{
        {"wuli", row.addForce},
        {"fangyu", row.addArmor},
        {"zhili", row.addWit},
        {"shipo", row.addSee},
    }};
    std::array<std::string, 2> lines;
    size_t found = 0;
    for (const auto& [key, value] : attributes) {
        // Takes the first two nonzero attributes in table order; a third is passed over.
        if (value == 0 || found == lines.size())
            continue;
        lines[found++] = formatText("%s %d", uiText(key), value);
    }
    // A single attribute is copied into the second line so that the equality test below prints it
    // once. With no attribute both lines are empty and take the same branch.
    if (found == 1)
        lines[1] = lines[0];
    if (lines[0] == lines[1])
        return formatTextWithin(kStoredTextLimit, "%s\n%s\n%s", row.name, row.text, lines[0]);
    return formatTextWithin(kStoredTextLimit, "%s\n%s\n%s         %s ", row.name, row.text, lines[0],
                            lines[1]);
}

} // namespace tempitem
