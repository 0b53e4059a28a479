/*
 * Picks the design screen for a window by fitting its shape to the design page in truncated whole
 * units. Windows too small to measure get the page itself, and those wider than the widest design
 * screen get that screen.
 */
#include "Game/Rules/DesignSize.h"

namespace {

constexpr float kDesignWidth = kDesignPage.width;
constexpr float kDesignHeight = kDesignPage.height;

float truncated(float value) {
    return static_cast<float>(static_cast<int>(value));
}

// Cross-multiplied to avoid dividing; equal shapes, such as 1920 x 1080 against 800 x 450, do not
// count as wider.
bool widerThan(engine::Size pixels, engine::Size shape) {
    return pixels.width * shape.height > pixels.height * shape.width;
}

} // namespace

// Single-precision throughout and in this order, since the truncations decide the last unit.
engine::Size designSizeFor(engine::Size pixels) {
    const float width = pixels.width, height = pixels.height;
    if (!(width >= 1 && height >= 1))
        return kDesignPage;
    if (widerThan(pixels, kWidestDesignScreen))
        return kWidestDesignScreen;
    const float wide = width / height / kDesignWidth * kDesignHeight;
    const float tall = height / width / kDesignHeight * kDesignWidth;
    const float wideUnits = truncated(wide * kDesignWidth);
    const float tallUnits = truncated(tall * kDesignHeight);
    // An extremely narrow window truncates to 0 units, which would be divided by below.
    if (wideUnits == 0 || tallUnits == 0)
        return kDesignPage;
    // For 1024 x 768 the units are 640 and 600, and 800 / 640 * 480 gives 600.
    if (wide / wideUnits < tall / tallUnits)
        return {kDesignWidth, truncated(kDesignWidth / wideUnits * kDesignHeight)};
    return {truncated(kDesignHeight / tallUnits * kDesignWidth), kDesignHeight};
}
