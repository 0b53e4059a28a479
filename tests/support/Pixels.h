#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <vector>

/// The drawn picture of a canvas, read once, with points counted from the lower left as the design is.
struct Pixels {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;

    explicit Pixels(const engine::Canvas& canvas)
        : rgba(canvas.readPixels()), width(static_cast<int>(canvas.pixelSize().width)),
          height(static_cast<int>(canvas.pixelSize().height)) {}

    engine::Color at(int x, int y) const {
        const size_t index =
            (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {rgba[index], rgba[index + 1], rgba[index + 2], rgba[index + 3]};
    }
};

/// Makes a test's canvas the one that pictures are made for, at one pixel a design unit, for as long as it
/// lives. The canvas lets go of the cache itself when it goes; the scale is set back here, so that no later
/// test draws at a scale that it did not ask for.
class DrawingOn {
public:
    explicit DrawingOn(engine::Canvas& canvas) {
        engine::TextureCache::shared().useCanvas(&canvas);
        engine::TextureCache::shared().setContentScale(1);
    }
    ~DrawingOn() { engine::TextureCache::shared().setContentScale(1); }
    DrawingOn(const DrawingOn&) = delete;
    DrawingOn& operator=(const DrawingOn&) = delete;
};

/// Colours within a small rounding distance of each other.
inline bool near(engine::Color a, engine::Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

MATCHER_P(Near, expected, "") {
    *result_listener << "is (" << int(arg.r) << ", " << int(arg.g) << ", " << int(arg.b) << ")";
    return near(arg, expected);
}

/// A plain picture of one colour.
inline engine::Ref<engine::Texture> solid(engine::Size pixels, engine::Color color, float scale = 1) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < static_cast<int>(pixels.width * pixels.height); ++i)
        rgba.insert(rgba.end(), {color.r, color.g, color.b, color.a});
    return engine::TextureCache::shared().fromPixels("solid", pixels, rgba.data(), scale);
}
