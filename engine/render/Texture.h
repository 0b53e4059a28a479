#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// A picture on the renderer. Its pixels relate to design units by the pack's content scale.
class Canvas;

class Texture {
public:
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// In pixels.
    Size pixelSize() const { return pixels; }
    /// In design units.
    Size size() const { return pixels * (1 / pixelsPerUnit); }
    /// Pixels per design unit: the pack's content scale, or the output's for text.
    float scale() const { return pixelsPerUnit; }
    /// Nearest-neighbour filtering, for pieces that are stretched side by side.
    void setAliasFiltering(bool alias);
    const std::string& name() const { return fileName; }

    struct Backend;
    Backend& backend() const { return *impl; }
    Texture(std::string name, Size pixels, float scale, std::unique_ptr<Backend> backend);

private:
    std::string fileName;
    Size pixels;
    float pixelsPerUnit = 1;
    std::unique_ptr<Backend> impl;
};

/// The loaded pictures, by packaged file name.
class TextureCache {
public:
    static TextureCache& shared();
    /// Pictures are made for this canvas's renderer; the host sets it before the first frame. Without one
    /// (tests of pure logic) pictures keep only their sizes.
    void useCanvas(Canvas* canvas);
    Canvas* canvas() const;
    /// The pack's image scale (1 or 2 pixels a design unit), which the host sets with the director's
    /// before the first load.
    void setContentScale(float scale);
    float contentScale() const;

    /// Null (and one log line naming the file) when the file is missing or damaged.
    Ref<Texture> load(std::string_view fileName);
    /// Completes exactly once, on the main thread during a later frame, also for a cached or a missing
    /// file (then with null).
    void loadAsync(std::string_view fileName, std::function<void(Ref<Texture>)> done);
    /// Runs the completions of finished loads; the director calls it every frame.
    void completeLoads();
    /// A picture made from RGBA pixels, row by row from the top (text, generated pictures), at `scale`
    /// pixels a design unit. It is not kept in the cache.
    Ref<Texture> fromPixels(std::string name, Size pixels, const void* rgba, float scale = 1);
    void remove(std::string_view fileName);
    void clear();
};

} // namespace engine
