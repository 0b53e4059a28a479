#pragma once

// The renderer objects behind a canvas and its textures, for the engine's own drawing units. The SDL types
// are only named here; the units that use them include SDL themselves.

#include "engine/base/Affine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// Ties textures to the renderer that made them: when the canvas goes first, it frees their pictures.
struct RendererLink {
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    std::set<Texture::Backend*> textures;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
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
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; ///< The picture of a software canvas; owned.
    bool ownsRenderer = false;
    Size pixels;
    Affine designToPixels;
    std::vector<PixelRect> clips;
    size_t drawn = 0;    ///< Pictures and fills that reached the renderer since the last clear.
    uint64_t frames = 0; ///< Frames begun, the clock by which idle pictures are let go.
    std::shared_ptr<RendererLink> link = std::make_shared<RendererLink>();

    /// A software canvas keeps its picture between frames, so a frame may redraw only what changed.
    bool keepsPicture = false;
    bool gathering = false;      ///< Between `beginFrame` and `endFrame` on a canvas that keeps its picture.
    bool lastFrameShown = false; ///< The picture holds exactly the last frame's calls.
    Color background;
    Color lastBackground;
    std::vector<DrawCall> calls, lastCalls;
    std::vector<PixelRect> damage;

    /// Where a software canvas stretches a picture that has no copy of its own before blending it.
    SDL_Texture* scratch = nullptr;
    int scratchWidth = 0, scratchHeight = 0;

    ~Backend();
    PixelRect clip() const;
    /// The scratch texture, at least `width` x `height`; null when it can't be made.
    SDL_Texture* scratchOf(int width, int height);
    void gather(DrawCall call, const Rect& pixelBounds);
};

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

    void dropScaledCopies();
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

} // namespace engine
