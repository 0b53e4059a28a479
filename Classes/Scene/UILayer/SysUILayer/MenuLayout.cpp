/*
 * Computes button places from the strip's size, a spacing and a test for which tags are present.
 * Both layouts count the buttons placed so far and not the tags, which is what closes the gaps.
 * The results are indexed by tag, whatever order they were filled in.
 */
#include "Scene/UILayer/SysUILayer/MenuLayout.h"

namespace menu {

namespace {

constexpr float kStep = 92;
constexpr float kHorizontalOffset = 65;
constexpr float kVerticalOffset = 82;
/// The row starts this share of the strip's width in.
constexpr float kRowStart = 0.55f;
/// The height in the vertical strip from which the column is measured.
constexpr float kColumnTop = 840;
/// The column's buttons count from two steps below that.
constexpr int kColumnStepsDown = 2;

} // namespace

Spacing spacingAt(float scale) {
    // Truncated before it is multiplied, so the gaps between buttons are all equal: a scale of 0.9
    // gives a step of 82, not 82.8.
    return {.step = static_cast<int>(kStep * scale),
            .horizontalOffset = static_cast<int>(kHorizontalOffset * scale),
            .verticalOffset = static_cast<int>(kVerticalOffset * scale)};
}

std::array<engine::Point, kHorizontalButtons> horizontalPlaces(engine::Size strip, const Spacing& spacing,
                                                               const Present& present) {
    std::array<engine::Point, kHorizontalButtons> places{};
    int placed = 0;
    for (int tag = kHorizontalButtons - 1; tag >= 0; --tag) {
        if (!present(tag)) {
            places[tag] = kParked;
            continue;
        }
        // In a strip 1000 wide at scale 1, tag 5 stands at 550 + 65 = 615 and the next present tag
        // at 707, be it 4 or, with 4 absent, 3.
        places[tag] = {kRowStart * strip.width +
                           static_cast<float>(spacing.horizontalOffset + placed * spacing.step),
                       strip.height * 0.5f};
        ++placed;
    }
    return places;
}

std::array<engine::Point, kVerticalButtons> verticalPlaces(engine::Size strip, const Spacing& spacing,
                                                           const Present& present) {
    std::array<engine::Point, kVerticalButtons> places{};
    int placed = 0;
    for (int index = 0; index < kVerticalButtons; ++index) {
        if (!present(kFirstVerticalTag + index)) {
            places[index] = kParked;
            continue;
        }
        // At scale 1 the first present button stands at 840 - 82 - 184 = 574 and the second at
        // 666; with tag 6 absent, tag 7 takes 574.
        places[index] = {strip.width * 0.5f,
                         kColumnTop - static_cast<float>(spacing.verticalOffset) +
                             static_cast<float>((placed - kColumnStepsDown) * spacing.step)};
        ++placed;
    }
    return places;
}

} // namespace menu
