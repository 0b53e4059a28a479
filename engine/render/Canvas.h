#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Geometry.h"

#include <filesystem>
#include <memory>
#include <vector>

struct SDL_Renderer;

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

/// Where the nodes draw: a window's renderer, a graphics context that the host holds or, for tools and
/// tests, a software picture. It works in design
/// units (y up) and turns them into pixels itself. Pictures drawn only moved and scaled take the fast path;
/// rotated ones the rotating path; only skewed ones become triangles.
class Canvas {
public:
    /// A software canvas of the given pixel size, for tools and tests.
    static std::unique_ptr<Canvas> createSoftware(Size pixels);
    /// A canvas over a window's renderer, which the host made and destroys after the canvas.
    static std::unique_ptr<Canvas> forRenderer(SDL_Renderer* renderer);
    /// A canvas over the OpenGL ES 2 context that the host made and holds current on the drawing thread,
    /// whose drawable is `pixels` large; null (logged) when the context cannot serve. It never makes,
    /// binds or swaps a context itself. Built by the engine's `engine_gles` part only.
    static std::unique_ptr<Canvas> forGraphicsContext(Size pixels);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Size pixelSize() const;
    /// Design units to pixels (y down); the director sets it from the window and the design size.
    void setDesignToPixels(const Affine& transform);
    const Affine& designToPixels() const;
    /// Pixels per design unit, so that text and pre-scaled pictures match the output.
    float pixelScale() const;
    bool isSoftware() const;

    void clear(Color color);
    /// A whole frame on `background`, drawn between these two calls. A software canvas gathers the frame's
    /// drawing and paints again only the pixels where it differs from the last frame's.
    void beginFrame(Color background);
    void endFrame();
    /// `source` is in the texture's pixels, y down. The unit square (0,0)-(1,1) of `toWorld` is where the
    /// picture lands, in design units; `tint` multiplies its colours and alpha.
    void drawTexture(const Texture& texture, const Rect& source, const Affine& toWorld, Color tint,
                     Blend blend = Blend::Normal, bool flipX = false, bool flipY = false);
    /// Fills the rectangle (0, 0, size) of `toWorld`.
    void fillRect(const Affine& toWorld, Size size, Color color);
    /// Clips to the upright bounds of the rectangle (0, 0, size) in `toWorld`, within any clip already set.
    void pushClip(const Affine& toWorld, Size size);
    void popClip();
    /// Whether a world rectangle is on the canvas at all, so that nodes can skip what is off screen.
    bool isVisible(const Rect& worldRect) const;
    /// The world rectangle that the canvas shows within the clip.
    Rect visibleArea() const;
    void present();
    /// How many pictures and fills reached the renderer since the last `clear`: what a frame costs,
    /// counted the same way on any machine.
    size_t drawnSinceClear() const;
    /// How many draw calls the output took for them: on the graphics library, consecutive pictures of one
    /// texture go out as one.
    size_t drawCallsSinceClear() const;
    /// The host's context was lost and a new one, of `pixels`, is current: what the canvas made in the old
    /// one is made again, and the next frame is drawn whole. False (logged) when it cannot be.
    bool restoreContext(Size pixels);

    /// The drawn pixels as RGBA, row by row from the top.
    std::vector<uint8_t> readPixels() const;
    bool savePng(const std::filesystem::path& file) const;

    /// For the engine's own units: the renderer behind the canvas.
    struct Backend;
    Backend& backend() const { return *impl; }
    explicit Canvas(std::unique_ptr<Backend> backend);

private:
    std::unique_ptr<Backend> impl;
};

} // namespace engine
