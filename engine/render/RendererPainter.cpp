// The painter of SDL's renderer: a window's, on a GPU or in software, or a software picture's. A software
// renderer stretches pictures slowly, so pictures drawn often at one size get a copy at that size, and
// small pieces of large pictures a texture of their own.
#include "engine/base/Log.h"
#include "engine/render/Backend.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace engine {
namespace {

constexpr std::array<int, 6> kQuadTriangles{0, 1, 2, 2, 1, 3};
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
/// Below this share of a side's length, a slant is rounding noise rather than rotation or skew.
constexpr float kStraightTolerance = 1e-4f;

float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

float length(Point v) {
    return std::sqrt(dot(v, v));
}

SDL_BlendMode sdlBlend(Blend blend) {
    return blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Rect sdlRect(const PixelRect& r) {
    return {r.x, r.y, r.width, r.height};
}

SDL_Vertex vertex(Point at, SDL_Color color, float u, float v) {
    return {{at.x, at.y}, color, {u, v}};
}

/// A software canvas stretches pictures at some two to three times the cost of copying them, so a
/// picture drawn this often at one size gets a copy at that size.
constexpr int kUsesBeforeCopy = 16;
constexpr size_t kScalesPerPicture = 4;
constexpr int kLargestCopy = 4096;
/// A picture stretched far past the canvas (a logo zooming in) is drawn straight, so that the scratch
/// texture stays about the canvas's size.
constexpr float kLargestScratch = 2;

/// `source` of `picture` (all of it when null) stretched unblended into the top left `width` x `height`
/// pixels of `target`.
void stretchInto(SDL_Renderer* renderer, SDL_Texture* target, SDL_Texture* picture, const SDL_Rect* source,
                 int width, int height) {
    SDL_Texture* before = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(picture, kOpaque, kOpaque, kOpaque);
    SDL_SetTextureAlphaMod(picture, kOpaque);
    const SDL_Rect area{0, 0, width, height};
    SDL_RenderCopy(renderer, picture, source, &area);
    SDL_SetRenderTarget(renderer, before);
}

/// `source` of `picture` (all of it when null), stretched unblended into a new texture of `width` x
/// `height` that blends like any picture; null when the texture can't be made.
SDL_Texture* copyOf(SDL_Renderer* renderer, SDL_Texture* picture, const SDL_Rect* source, int width,
                    int height) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy)
        return nullptr;
    stretchInto(renderer, copy, picture, source, width, height);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    return copy;
}

/// The copy of `source` of the picture stretched to `width` x `height`, once it has been asked for often
/// enough; null before. It is made by the same stretch as a picture drawn without one, so that a frame drawn
/// again in part, where some pictures have their copy by now, matches the same frame drawn whole.
SDL_Texture* stretchedCopy(SDL_Renderer* renderer, Texture::Backend& picture, const SDL_Rect& source,
                           int width, int height) {
    const Texture::Backend::Scaled wanted{source.x, source.y, source.w, source.h, width, height, 1, nullptr};
    auto found = std::find_if(picture.scaled.begin(), picture.scaled.end(),
                              [&](const auto& entry) { return entry.isFor(wanted); });
    if (found == picture.scaled.end()) {
        if (picture.scaled.size() < kScalesPerPicture) {
            picture.scaled.push_back(wanted);
            return nullptr;
        }
        // The least used size that has no copy yet makes room.
        auto rarest =
            std::min_element(picture.scaled.begin(), picture.scaled.end(), [](const auto& a, const auto& b) {
                return (a.copy ? INT_MAX : a.uses) < (b.copy ? INT_MAX : b.uses);
            });
        if (!rarest->copy)
            *rarest = wanted;
        return nullptr;
    }
    if (found->copy || ++found->uses < kUsesBeforeCopy)
        return found->copy;
    if (width <= 0 || height <= 0 || width > kLargestCopy || height > kLargestCopy)
        return nullptr;
    found->copy = copyOf(renderer, picture.texture, &source, width, height);
    return found->copy;
}

/// A piece this small a share of its picture is copied out before it is stretched.
constexpr int kPieceShare = 4;
constexpr size_t kPiecesPerPicture = 64;

/// The piece `source` of a large picture in a texture of its own; null for a piece that is most of its
/// picture, or when the picture has as many pieces as it keeps.
Texture::Backend* pieceOf(SDL_Renderer* renderer, Texture::Backend& picture, Size pixels,
                          const SDL_Rect& source) {
    const float pieceArea = static_cast<float>(source.w) * static_cast<float>(source.h);
    if (source.w <= 0 || source.h <= 0 || pieceArea * kPieceShare > pixels.width * pixels.height)
        return nullptr;
    for (Texture::Backend::Piece& piece : picture.pieces)
        if (piece.x == source.x && piece.y == source.y && piece.width == source.w && piece.height == source.h)
            return piece.copy.get();
    if (picture.pieces.size() >= kPiecesPerPicture)
        return nullptr;
    SDL_Texture* copy = copyOf(renderer, picture.texture, &source, source.w, source.h);
    if (!copy)
        return nullptr;
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(picture.texture, &mode);
    SDL_SetTextureScaleMode(copy, mode);
    picture.pieces.push_back(
        {source.x, source.y, source.w, source.h, std::make_unique<Texture::Backend>(copy, picture.link)});
    return picture.pieces.back().copy.get();
}

class RendererPainter : public Painter {
public:
    explicit RendererPainter(Canvas::Backend& canvas) : canvas(canvas) {}
    ~RendererPainter() override {
        if (scratch && canvas.renderer)
            SDL_DestroyTexture(scratch);
    }
    RendererPainter(const RendererPainter&) = delete;
    RendererPainter& operator=(const RendererPainter&) = delete;

    void clear(Color color, const PixelRect* area) override {
        if (area) {
            const SDL_Rect rect = sdlRect(*area);
            SDL_RenderSetClipRect(canvas.renderer, &rect);
        } else {
            SDL_RenderSetClipRect(canvas.renderer, nullptr);
        }
        SDL_SetRenderDrawBlendMode(canvas.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(canvas.renderer, color.r, color.g, color.b, color.a);
        if (area) {
            const SDL_Rect rect = sdlRect(*area);
            SDL_RenderFillRect(canvas.renderer, &rect);
        } else {
            SDL_RenderClear(canvas.renderer);
        }
    }

    void setClip(const PixelRect* clip) override {
        if (!clip) {
            SDL_RenderSetClipRect(canvas.renderer, nullptr);
            return;
        }
        const SDL_Rect rect = sdlRect(*clip);
        SDL_RenderSetClipRect(canvas.renderer, &rect);
    }

    void picture(const Texture& texture, const Rect& source, const PixelQuad& placed, const Rect& bounds,
                 Color tint, Blend blend) override;
    void fill(const std::array<Point, kQuadCorners>& corners, const Rect& bounds, Color color) override;

    std::unique_ptr<Texture::Backend> textureOf(const std::string& name, SDL_Surface& picture) override {
        SDL_Texture* made = SDL_CreateTextureFromSurface(canvas.renderer, &picture);
        if (!made) {
            logError("cannot make a texture of {}: {}", name, SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
        return std::make_unique<Texture::Backend>(made, canvas.link);
    }

    void present() override { SDL_RenderPresent(canvas.renderer); }

    Size outputSize() override {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(canvas.renderer, &width, &height);
        return {width, height};
    }

    std::vector<uint8_t> readPixels(Size size) override {
        constexpr int kBytesPerPixel = 4;
        const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) *
                                    kBytesPerPixel);
        if (SDL_RenderReadPixels(canvas.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                                 width * kBytesPerPixel))
            logError("cannot read the canvas: {}", SDL_GetError());
        return pixels;
    }

    /// The renderer gathers its own batches; each picture and fill is one call to it.
    size_t drawCalls() const override { return canvas.drawn; }
    /// SDL's renderer keeps what it made.
    bool restoreContext(Size) override { return true; }

private:
    /// The scratch texture, at least `width` x `height`; null when it can't be made.
    SDL_Texture* scratchOf(int width, int height);

    Canvas::Backend& canvas;
    /// Where a software canvas stretches a picture that has no copy of its own before blending it.
    SDL_Texture* scratch = nullptr;
    int scratchWidth = 0, scratchHeight = 0;
};

SDL_Texture* RendererPainter::scratchOf(int width, int height) {
    const float area = static_cast<float>(width) * static_cast<float>(height);
    if (width <= 0 || height <= 0 || area > kLargestScratch * canvas.pixels.width * canvas.pixels.height)
        return nullptr;
    if (scratch && scratchWidth >= width && scratchHeight >= height)
        return scratch;
    if (scratch)
        SDL_DestroyTexture(scratch);
    scratchWidth = std::max(width, scratchWidth);
    scratchHeight = std::max(height, scratchHeight);
    scratch = SDL_CreateTexture(canvas.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                scratchWidth, scratchHeight);
    if (!scratch)
        scratchWidth = scratchHeight = 0;
    return scratch;
}

void RendererPainter::picture(const Texture& texture, const Rect& source, const PixelQuad& placed,
                              const Rect& bounds, Color tint, Blend blend) {
    Texture::Backend& shown = texture.backend();
    PixelQuad quad = placed;
    // A packed picture gives the piece drawn a texture of its own, or when it can't, becomes a texture.
    SDL_Rect src{
        static_cast<int>(std::lround(source.origin.x)), static_cast<int>(std::lround(source.origin.y)),
        static_cast<int>(std::lround(source.size.width)), static_cast<int>(std::lround(source.size.height))};
    Texture::Backend* holder = &shown;
    Size fromPixels = texture.pixelSize();
    Rect local = source;
    if (!shown.texture) {
        if (Texture::Backend::Piece* region = regionOf(shown, {src.x, src.y, src.w, src.h})) {
            holder = region->copy.get();
            fromPixels = {region->width, region->height};
            local.origin =
                source.origin - Point{static_cast<float>(region->x), static_cast<float>(region->y)};
            src.x -= region->x;
            src.y -= region->y;
        } else if (!unpackPixels(shown)) {
            return;
        }
    }
    SDL_Texture* picture = holder->texture;
    SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(picture, tint.a);
    SDL_SetTextureBlendMode(picture, sdlBlend(blend));

    const float acrossLength = length(quad.across), downLength = length(quad.down);
    if (acrossLength == 0 || downLength == 0)
        return;
    const bool square =
        std::fabs(dot(quad.across, quad.down)) <= kStraightTolerance * acrossLength * downLength;

    if (quad.upright()) {
        int flip = SDL_FLIP_NONE;
        if (quad.across.x < 0)
            flip |= SDL_FLIP_HORIZONTAL;
        if (quad.down.y < 0)
            flip |= SDL_FLIP_VERTICAL;
        const PixelRect target = roundedBounds(bounds);
        if (target.empty())
            return;
        const SDL_Rect dst = sdlRect(target);
        if (flip == SDL_FLIP_NONE && canvas.link->software && (dst.w != src.w || dst.h != src.h)) {
            Texture::Backend* stretched = holder;
            Size stretchedPixels = fromPixels;
            SDL_Rect from = src;
            if (Texture::Backend* piece = pieceOf(canvas.renderer, *stretched, stretchedPixels, src)) {
                stretched = piece;
                from = {0, 0, src.w, src.h};
            }
            if (SDL_Texture* copy = stretchedCopy(canvas.renderer, *stretched, from, dst.w, dst.h)) {
                SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(copy, tint.a);
                SDL_SetTextureBlendMode(copy, sdlBlend(blend));
                SDL_RenderCopy(canvas.renderer, copy, nullptr, &dst);
                return;
            }
            // Stretched and blended in two steps, as a copy is, so that a picture looks the same before
            // and after it has one.
            if (SDL_Texture* through = scratchOf(dst.w, dst.h)) {
                stretchInto(canvas.renderer, through, stretched->texture, &from, dst.w, dst.h);
                SDL_SetTextureColorMod(through, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(through, tint.a);
                SDL_SetTextureBlendMode(through, sdlBlend(blend));
                const SDL_Rect stretchedArea{0, 0, dst.w, dst.h};
                SDL_RenderCopy(canvas.renderer, through, &stretchedArea, &dst);
                return;
            }
            SDL_SetTextureColorMod(stretched->texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(stretched->texture, tint.a);
            SDL_SetTextureBlendMode(stretched->texture, sdlBlend(blend));
            SDL_RenderCopy(canvas.renderer, stretched->texture, &from, &dst);
            return;
        }
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(canvas.renderer, picture, &src, &dst);
        else
            SDL_RenderCopyEx(canvas.renderer, picture, &src, &dst, 0, nullptr,
                             static_cast<SDL_RendererFlip>(flip));
        return;
    }

    if (square) {
        // A mirror image turns the other way: draw it flipped across its rows.
        const float handedness = quad.across.x * quad.down.y - quad.across.y * quad.down.x;
        int flip = SDL_FLIP_NONE;
        if (handedness < 0) {
            quad = {quad.origin + quad.across, -quad.across, quad.down};
            flip = SDL_FLIP_HORIZONTAL;
        }
        const Point centre = quad.origin + (quad.across + quad.down) * 0.5f;
        const SDL_FRect dst{centre.x - acrossLength / 2, centre.y - downLength / 2, acrossLength, downLength};
        const double angle = std::atan2(quad.across.y, quad.across.x) * kDegreesPerRadian;
        SDL_RenderCopyExF(canvas.renderer, picture, &src, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }

    // Skewed: two triangles.
    const auto corners = quad.corners();
    const float u0 = local.left() / fromPixels.width, u1 = local.right() / fromPixels.width;
    const float v0 = local.bottom() / fromPixels.height, v1 = local.top() / fromPixels.height;
    const SDL_Color white{255, 255, 255, 255};
    const std::array<SDL_Vertex, kQuadCorners> vertices{
        vertex(corners[0], white, u0, v0), vertex(corners[1], white, u1, v0),
        vertex(corners[2], white, u0, v1), vertex(corners[3], white, u1, v1)};
    SDL_RenderGeometry(canvas.renderer, picture, vertices.data(), kQuadCorners, kQuadTriangles.data(),
                       static_cast<int>(kQuadTriangles.size()));
}

void RendererPainter::fill(const std::array<Point, kQuadCorners>& corners, const Rect& bounds, Color color) {
    SDL_SetRenderDrawBlendMode(canvas.renderer,
                               color.a == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const PixelQuad quad{corners[0], corners[1] - corners[0], corners[2] - corners[0]};
    if (quad.upright()) {
        const SDL_Rect rect = sdlRect(roundedBounds(bounds));
        SDL_SetRenderDrawColor(canvas.renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(canvas.renderer, &rect);
        return;
    }
    const SDL_Color shade{color.r, color.g, color.b, color.a};
    const std::array<SDL_Vertex, kQuadCorners> vertices{
        vertex(corners[0], shade, 0, 0), vertex(corners[1], shade, 0, 0), vertex(corners[2], shade, 0, 0),
        vertex(corners[3], shade, 0, 0)};
    SDL_RenderGeometry(canvas.renderer, nullptr, vertices.data(), kQuadCorners, kQuadTriangles.data(),
                       static_cast<int>(kQuadTriangles.size()));
}

} // namespace

std::unique_ptr<Painter> makeRendererPainter(Canvas::Backend& canvas) {
    return std::make_unique<RendererPainter>(canvas);
}

} // namespace engine
