#pragma once

// The renderer objects behind a canvas and its textures, for the engine's own drawing units. The SDL types
// are only named here; the units that use them include SDL themselves. A canvas puts its pixels out
// through a painter: SDL's renderer, or the graphics library in a context that the host holds.

#include "engine/base/Affine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// Ties textures to the renderer that made them: when the canvas goes first, it frees their pictures.
struct RendererLink {
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    /// On the graphics library, while its canvas lives: frees a texture's name in the context.
    void (*forgetGlTexture)(unsigned name) = nullptr;
    std::set<Texture::Backend*> textures;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

constexpr int kQuadCorners = 4;

/// Where a picture lands, in pixels (y down).
struct PixelQuad {
    Point origin; ///< Where the picture's top left corner lands.
    Point across; ///< Along the picture's rows.
    Point down;   ///< Along its columns.

    /// Top left, top right, bottom left, bottom right of the picture.
    std::array<Point, kQuadCorners> corners() const {
        return {origin, origin + across, origin + down, origin + across + down};
    }
    /// Neither rotated nor skewed, only moved, scaled or mirrored.
    bool upright() const;
};

/// The pixels that an upright rectangle covers, edges rounded to the nearest pixel border so that
/// neighbouring pieces meet without a seam.
PixelRect roundedBounds(const Rect& r);

/// What puts a canvas's pixels on its output. The canvas does the rest alike for every painter: the
/// transforms, the clips, skipping what is off screen, gathering and comparing a frame's calls.
class Painter {
public:
    virtual ~Painter() = default;
    /// The whole output, or only `area` of it; the clip is set again by the canvas afterwards.
    virtual void clear(Color color, const PixelRect* area) = 0;
    /// Null for no clip.
    virtual void setClip(const PixelRect* clip) = 0;
    /// `source` in the texture's pixels (y down); `bounds` the upright bounds of `quad`.
    virtual void picture(const Texture& texture, const Rect& source, const PixelQuad& quad,
                         const Rect& bounds, Color tint, Blend blend) = 0;
    /// A quad of one colour, corners as `PixelQuad::corners` gives them.
    virtual void fill(const std::array<Point, kQuadCorners>& corners, const Rect& bounds, Color color) = 0;
    /// A texture of the decoded picture; null (logged) when it cannot be made.
    virtual std::unique_ptr<Texture::Backend> textureOf(const std::string& name, SDL_Surface& picture) = 0;
    virtual void present() = 0;
    virtual Size outputSize() = 0;
    /// RGBA, row by row from the top.
    virtual std::vector<uint8_t> readPixels(Size size) = 0;
    /// What the output was asked to draw since the last whole clear: what a frame costs the GPU.
    virtual size_t drawCalls() const = 0;
    /// After the host lost its context and made a new one of `pixels`: whether everything made in the
    /// old one (programs, textures) is made again in the new one.
    virtual bool restoreContext(Size pixels) = 0;
};

/// One picture or fill of a frame, kept so that the next frame draws again only where the two differ.
struct DrawCall {
    const Texture* texture = nullptr; ///< Null for a fill; valid only during its own frame.
    uint64_t shows = 0;               ///< The texture's serial, which tells what it shows across frames.
    Rect source;
    Affine toWorld;
    Affine designToPixels;
    Affine toPixels;
    Size size; ///< Of a fill.
    Color tint;
    Blend blend = Blend::Normal;
    bool flipX = false, flipY = false;
    PixelRect clip;
    PixelRect bounds; ///< The pixels it may touch, within its clip.

    bool drawsAsIn(const DrawCall& other) const;
};

struct Canvas::Backend {
    std::unique_ptr<Painter> painter;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; ///< The picture of a software canvas; owned.
    bool ownsRenderer = false;
    Size pixels;
    Affine designToPixels;
    std::vector<PixelRect> clips;
    size_t drawn = 0;    ///< Pictures and fills that reached the renderer since the last clear.
    uint64_t frames = 0; ///< Frames begun, the clock by which idle pictures are let go.
    std::shared_ptr<RendererLink> link = std::make_shared<RendererLink>();

    /// A canvas that keeps its picture between frames (a software one) may redraw only what changed.
    bool keepsPicture = false;
    bool gathering = false;      ///< Between `beginFrame` and `endFrame` on a canvas that keeps its picture.
    bool lastFrameShown = false; ///< The picture holds exactly the last frame's calls.
    Color background;
    Color lastBackground;
    std::vector<DrawCall> calls, lastCalls;
    std::vector<PixelRect> damage;

    ~Backend();
    PixelRect clip() const;
    /// Hands the painter the clip now in force.
    void applyClip() const;
    void gather(DrawCall call, const Rect& pixelBounds);
};

/// The painter of SDL's renderer behind `canvas`: a window's or a software picture's.
std::unique_ptr<Painter> makeRendererPainter(Canvas::Backend& canvas);

/// A picture's pixels without their wholly clear runs, row by row.
struct PackedPixels {
    struct Span {
        uint32_t start = 0; ///< Pixels from the picture's top left, row by row.
        uint32_t count = 0;
        uint32_t at = 0; ///< Where its pixels begin in `pixels`.
    };
    uint32_t format = 0;
    int width = 0, height = 0;
    std::vector<Span> spans;
    std::vector<uint32_t> pixels; ///< The spans' pixels, one after another.
};

struct Texture::Backend {
    SDL_Texture* texture = nullptr;
    /// Unique to what the texture shows; renewed when the way it is drawn changes.
    uint64_t serial = nextSerial();
    std::shared_ptr<RendererLink> link;
    /// Copies made for a software canvas, which stretches slowly, of a part of a picture drawn often at one
    /// size: the part stretched to that size, pixel for pixel as drawing it stretched would make it.
    struct Scaled {
        int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
        int width = 0, height = 0;
        int uses = 0;
        SDL_Texture* copy = nullptr;

        bool isFor(const Scaled& other) const {
            return sourceX == other.sourceX && sourceY == other.sourceY && sourceWidth == other.sourceWidth &&
                   sourceHeight == other.sourceHeight && width == other.width && height == other.height;
        }
    };
    std::vector<Scaled> scaled;
    /// Pieces of a large picture that a software canvas stretches, each copied to a texture of its own:
    /// the software renderer stretches through a scratch copy of the whole source.
    struct Piece {
        int x = 0, y = 0, width = 0, height = 0;
        std::unique_ptr<Backend> copy;
    };
    std::vector<Piece> pieces;
    /// Pieces of a packed picture that were drawn, each made a texture of its own from the packed pixels,
    /// so that drawing a few frames of an atlas does not make the whole of it again.
    std::vector<Piece> regions;
    /// The canvas frame in which it was last drawn.
    uint64_t lastDrawn = 0;
    /// A pack picture on a software canvas, off the screen: its pixels, packed, in place of `texture`.
    std::unique_ptr<PackedPixels> packed;
    /// `texture` was made from `packed`, and may be packed again.
    bool unpacked = false;
    bool aliased = false;

    /// On the graphics library: the texture's name in the context, 0 for none (yet, or since the context
    /// was lost), and the filtering it was last given.
    unsigned glName = 0;
    bool glAliased = false;
    /// What makes it again in a new context: the pack picture it was loaded from, else its own pixels.
    std::string reloadFile;
    float reloadScale = 1;
    std::vector<uint8_t> keptPixels; ///< RGBA, row by row from the top.
    int keptWidth = 0, keptHeight = 0;

    void dropScaledCopies();
    /// Whether it can be drawn: it has a texture, or pixels to make one of.
    bool hasPicture() const {
        return texture || packed || glName || !reloadFile.empty() || !keptPixels.empty();
    }
    static uint64_t nextSerial();

    Backend() = default;
    Backend(SDL_Texture* made, std::shared_ptr<RendererLink> renderer);
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    ~Backend();
};

/// Makes a texture of `surface` for the canvas (or one that keeps only its size without a canvas). The
/// surface stays the caller's.
Ref<Texture> makeTexture(Canvas* canvas, std::string name, SDL_Surface* surface, float scale);

/// The pixels of a decoded picture, packed; null when its pixels are not of 32 bits. Safe on any thread.
std::unique_ptr<PackedPixels> packSurface(const SDL_Surface& surface);
/// A texture for a software canvas that starts packed and is made when first drawn.
Ref<Texture> makePackedTexture(Canvas& canvas, std::string name, std::unique_ptr<PackedPixels> packed,
                               float scale);
/// Packs the pixels of a picture that was made from packed ones, letting go of its texture and copies.
void packPixels(Texture::Backend& picture);
/// Makes the texture of a packed picture; true when the picture has one.
bool unpackPixels(Texture::Backend& picture);
/// The texture of the piece `wanted` of a packed picture, made from its packed pixels; null when the piece
/// is much of the picture, or lies outside it, or the picture has as many pieces as it keeps.
Texture::Backend::Piece* regionOf(Texture::Backend& picture, const PixelRect& wanted);

/// Lets go of what the cached pictures that have not been drawn lately hold: after a short while the copies
/// made for stretching them, and after a longer one their textures, packed. Both come back in a moment
/// when the picture is next drawn.
void releaseIdlePictures(uint64_t frame);

/// Pixels per design unit of the canvas's output.
float outputScale(const Canvas& canvas);

/// Decodes a pack picture again at `scale`; null when it cannot be had. The caller frees the surface.
SDL_Surface* decodePicture(const std::string& name, float scale);

} // namespace engine
