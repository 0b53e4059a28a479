#include "engine/render/Canvas.h"

#include "engine/base/Log.h"
#include "engine/render/Backend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kBitsPerPixel = 32;
/// Below this share of a side's length, a slant is rounding noise rather than rotation or skew.
constexpr float kStraightTolerance = 1e-4f;
constexpr int kQuadCorners = 4;
constexpr std::array<int, 6> kQuadTriangles{0, 1, 2, 2, 1, 3};
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

struct PixelQuad {
    Point origin; ///< Where the picture's top left corner lands.
    Point across; ///< Along the picture's rows.
    Point down;   ///< Along its columns.

    std::array<Point, kQuadCorners> corners() const {
        return {origin, origin + across, origin + down, origin + across + down};
    }
};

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

PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width),
              bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

/// The pixels that an upright rectangle covers, edges rounded to the nearest pixel border so that
/// neighbouring pieces meet without a seam.
PixelRect roundedBounds(const Rect& r) {
    const int left = static_cast<int>(std::lround(r.left())),
              right = static_cast<int>(std::lround(r.right()));
    const int top = static_cast<int>(std::lround(r.bottom())),
              bottom = static_cast<int>(std::lround(r.top()));
    return {left, top, right - left, bottom - top};
}

Rect boundsOf(const std::array<Point, kQuadCorners>& corners) {
    float left = corners[0].x, right = left, top = corners[0].y, bottom = top;
    for (const Point& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return {{left, top}, {right - left, bottom - top}};
}

/// `r` is in pixels: its "bottom" is its least y.
bool overlaps(const Rect& r, const PixelRect& area) {
    return r.right() > static_cast<float>(area.x) && r.left() < static_cast<float>(area.x + area.width) &&
           r.bottom() < static_cast<float>(area.y + area.height) && r.top() > static_cast<float>(area.y);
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

} // namespace

Canvas::Backend::~Backend() {
    // Dropping a texture's copies destroys the pieces among them, which leave the set themselves.
    while (!link->textures.empty()) {
        Texture::Backend* texture = *link->textures.begin();
        link->textures.erase(link->textures.begin());
        texture->dropScaledCopies();
        if (texture->texture) {
            SDL_DestroyTexture(texture->texture);
            texture->texture = nullptr;
        }
    }
    link->renderer = nullptr;
    if (scratch && renderer)
        SDL_DestroyTexture(scratch);
    if (ownsRenderer && renderer)
        SDL_DestroyRenderer(renderer);
    if (surface)
        SDL_FreeSurface(surface);
}

SDL_Texture* Canvas::Backend::scratchOf(int width, int height) {
    const float area = static_cast<float>(width) * static_cast<float>(height);
    if (width <= 0 || height <= 0 || area > kLargestScratch * pixels.width * pixels.height)
        return nullptr;
    if (scratch && scratchWidth >= width && scratchHeight >= height)
        return scratch;
    if (scratch)
        SDL_DestroyTexture(scratch);
    scratchWidth = std::max(width, scratchWidth);
    scratchHeight = std::max(height, scratchHeight);
    scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scratchWidth,
                                scratchHeight);
    if (!scratch)
        scratchWidth = scratchHeight = 0;
    return scratch;
}

PixelRect Canvas::Backend::clip() const {
    const PixelRect whole{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    return clips.empty() ? whole : clips.back();
}

std::unique_ptr<Canvas> Canvas::createSoftware(Size pixels) {
    auto backend = std::make_unique<Backend>();
    const int width = std::max(1, static_cast<int>(pixels.width));
    const int height = std::max(1, static_cast<int>(pixels.height));
    backend->surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, SDL_PIXELFORMAT_ARGB8888);
    if (backend->surface)
        backend->renderer = SDL_CreateSoftwareRenderer(backend->surface);
    if (!backend->renderer) {
        logError("cannot make a software canvas: {}", SDL_GetError());
        return nullptr;
    }
    backend->ownsRenderer = true;
    backend->keepsPicture = true;
    backend->link->software = true;
    backend->pixels = {width, height};
    return std::make_unique<Canvas>(std::move(backend));
}

std::unique_ptr<Canvas> Canvas::forRenderer(SDL_Renderer* renderer) {
    auto backend = std::make_unique<Backend>();
    backend->renderer = renderer;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    backend->pixels = {width, height};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    backend->link->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return std::make_unique<Canvas>(std::move(backend));
}

Canvas::Canvas(std::unique_ptr<Backend> backend) : impl(std::move(backend)) {
    impl->link->renderer = impl->renderer;
    // Design units start as pixels, counted from the lower left.
    impl->designToPixels = {1, 0, 0, -1, 0, impl->pixels.height};
}

Canvas::~Canvas() {
    // The cached pictures die with the renderer that made them.
    if (TextureCache::shared().canvas() == this) {
        TextureCache::shared().useCanvas(nullptr);
        TextureCache::shared().clear();
        SpriteFrames::shared().clear();
    }
}

Size Canvas::pixelSize() const {
    if (!impl->surface) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(impl->renderer, &width, &height);
        impl->pixels = {width, height};
    }
    return impl->pixels;
}

void Canvas::setDesignToPixels(const Affine& transform) {
    impl->designToPixels = transform;
}

const Affine& Canvas::designToPixels() const {
    return impl->designToPixels;
}

float Canvas::pixelScale() const {
    return std::sqrt(std::fabs(impl->designToPixels.determinant()));
}

bool Canvas::isSoftware() const {
    return impl->link->software;
}

size_t Canvas::drawnSinceClear() const {
    return impl->drawn;
}

void Canvas::clear(Color color) {
    SDL_RenderSetClipRect(impl->renderer, nullptr);
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(impl->renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(impl->renderer);
    impl->drawn = 0;
    impl->lastFrameShown = false;
    if (!impl->clips.empty()) {
        const SDL_Rect clip = sdlRect(impl->clips.back());
        SDL_RenderSetClipRect(impl->renderer, &clip);
    }
}

void Canvas::drawTexture(const Texture& texture, const Rect& source, const Affine& toWorld, Color tint,
                         Blend blend, bool flipX, bool flipY) {
    Texture::Backend& shown = texture.backend();
    const PixelRect area = impl->clip();
    if ((!shown.texture && !shown.packed) || area.empty() || tint.a == 0 || source.size.width <= 0 ||
        source.size.height <= 0)
        return;

    // The unit square has y up; the picture's rows run down from its top edge at y = 1.
    const Affine m = impl->designToPixels * toWorld;
    PixelQuad quad{m.apply(Point{0, 1}), {m.a, m.b}, {-m.c, -m.d}};
    if (flipX)
        quad = {quad.origin + quad.across, -quad.across, quad.down};
    if (flipY)
        quad = {quad.origin + quad.down, quad.across, -quad.down};

    const auto corners = quad.corners();
    const Rect bounds = boundsOf(corners);
    if (!overlaps(bounds, area))
        return;
    shown.lastDrawn = impl->frames;
    ++impl->drawn;
    if (impl->gathering) {
        DrawCall call;
        call.texture = &texture;
        call.shows = texture.backend().serial;
        call.source = source;
        call.toWorld = toWorld;
        call.tint = tint;
        call.blend = blend;
        call.flipX = flipX;
        call.flipY = flipY;
        impl->gather(call, bounds);
        return;
    }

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
    const bool upright = std::fabs(quad.across.y) <= kStraightTolerance * acrossLength &&
                         std::fabs(quad.down.x) <= kStraightTolerance * downLength;
    const bool square =
        std::fabs(dot(quad.across, quad.down)) <= kStraightTolerance * acrossLength * downLength;

    if (upright) {
        int flip = SDL_FLIP_NONE;
        if (quad.across.x < 0)
            flip |= SDL_FLIP_HORIZONTAL;
        if (quad.down.y < 0)
            flip |= SDL_FLIP_VERTICAL;
        const PixelRect target = roundedBounds(bounds);
        if (target.empty())
            return;
        const SDL_Rect dst = sdlRect(target);
        if (flip == SDL_FLIP_NONE && impl->link->software && (dst.w != src.w || dst.h != src.h)) {
            Texture::Backend* stretched = holder;
            Size stretchedPixels = fromPixels;
            SDL_Rect from = src;
            if (Texture::Backend* piece = pieceOf(impl->renderer, *stretched, stretchedPixels, src)) {
                stretched = piece;
                from = {0, 0, src.w, src.h};
                SDL_SetTextureColorMod(piece->texture, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(piece->texture, tint.a);
                SDL_SetTextureBlendMode(piece->texture, sdlBlend(blend));
            }
            if (SDL_Texture* copy = stretchedCopy(impl->renderer, *stretched, from, dst.w, dst.h)) {
                SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(copy, tint.a);
                SDL_SetTextureBlendMode(copy, sdlBlend(blend));
                SDL_RenderCopy(impl->renderer, copy, nullptr, &dst);
                return;
            }
            // Stretched and blended in two steps, as a copy is, so that a picture looks the same before
            // and after it has one.
            if (SDL_Texture* scratch = impl->scratchOf(dst.w, dst.h)) {
                stretchInto(impl->renderer, scratch, stretched->texture, &from, dst.w, dst.h);
                SDL_SetTextureColorMod(scratch, tint.r, tint.g, tint.b);
                SDL_SetTextureAlphaMod(scratch, tint.a);
                SDL_SetTextureBlendMode(scratch, sdlBlend(blend));
                const SDL_Rect stretchedArea{0, 0, dst.w, dst.h};
                SDL_RenderCopy(impl->renderer, scratch, &stretchedArea, &dst);
                return;
            }
            SDL_SetTextureColorMod(stretched->texture, tint.r, tint.g, tint.b);
            SDL_SetTextureAlphaMod(stretched->texture, tint.a);
            SDL_SetTextureBlendMode(stretched->texture, sdlBlend(blend));
            SDL_RenderCopy(impl->renderer, stretched->texture, &from, &dst);
            return;
        }
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopy(impl->renderer, picture, &src, &dst);
        else
            SDL_RenderCopyEx(impl->renderer, picture, &src, &dst, 0, nullptr,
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
        SDL_RenderCopyExF(impl->renderer, picture, &src, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
        return;
    }

    // Skewed: two triangles.
    const float u0 = local.left() / fromPixels.width, u1 = local.right() / fromPixels.width;
    const float v0 = local.bottom() / fromPixels.height, v1 = local.top() / fromPixels.height;
    const SDL_Color white{255, 255, 255, 255};
    const std::array<SDL_Vertex, kQuadCorners> vertices{
        vertex(corners[0], white, u0, v0), vertex(corners[1], white, u1, v0),
        vertex(corners[2], white, u0, v1), vertex(corners[3], white, u1, v1)};
    SDL_RenderGeometry(impl->renderer, picture, vertices.data(), kQuadCorners, kQuadTriangles.data(),
                       static_cast<int>(kQuadTriangles.size()));
}

void Canvas::fillRect(const Affine& toWorld, Size size, Color color) {
    const PixelRect area = impl->clip();
    if (area.empty() || color.a == 0)
        return;
    const Affine m = impl->designToPixels * toWorld;
    const std::array<Point, kQuadCorners> corners{m.apply(Point{0, size.height}),
                                                  m.apply(Point{size.width, size.height}),
                                                  m.apply(Point{0, 0}), m.apply(Point{size.width, 0})};
    const Rect bounds = boundsOf(corners);
    if (!overlaps(bounds, area))
        return;
    ++impl->drawn;
    if (impl->gathering) {
        DrawCall call;
        call.toWorld = toWorld;
        call.size = size;
        call.tint = color;
        impl->gather(call, bounds);
        return;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, color.a == kOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const bool upright = std::fabs(m.b) <= kStraightTolerance * std::fabs(m.a) &&
                         std::fabs(m.c) <= kStraightTolerance * std::fabs(m.d);
    if (upright) {
        const SDL_Rect rect = sdlRect(roundedBounds(bounds));
        SDL_SetRenderDrawColor(impl->renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(impl->renderer, &rect);
        return;
    }
    const SDL_Color shade{color.r, color.g, color.b, color.a};
    const std::array<SDL_Vertex, kQuadCorners> vertices{
        vertex(corners[0], shade, 0, 0), vertex(corners[1], shade, 0, 0), vertex(corners[2], shade, 0, 0),
        vertex(corners[3], shade, 0, 0)};
    SDL_RenderGeometry(impl->renderer, nullptr, vertices.data(), kQuadCorners, kQuadTriangles.data(),
                       static_cast<int>(kQuadTriangles.size()));
}

void Canvas::pushClip(const Affine& toWorld, Size size) {
    const Rect bounds = (impl->designToPixels * toWorld).apply(Rect{{0, 0}, size});
    const PixelRect clip = intersect(impl->clip(), roundedBounds(bounds));
    impl->clips.push_back(clip);
    const SDL_Rect rect = sdlRect(clip);
    SDL_RenderSetClipRect(impl->renderer, &rect);
}

void Canvas::popClip() {
    if (impl->clips.empty())
        return;
    impl->clips.pop_back();
    if (impl->clips.empty()) {
        SDL_RenderSetClipRect(impl->renderer, nullptr);
        return;
    }
    const SDL_Rect rect = sdlRect(impl->clips.back());
    SDL_RenderSetClipRect(impl->renderer, &rect);
}

bool Canvas::isVisible(const Rect& worldRect) const {
    const Rect bounds = impl->designToPixels.apply(worldRect);
    const PixelRect area = impl->clip();
    return !area.empty() && overlaps(bounds, area);
}

Rect Canvas::visibleArea() const {
    const PixelRect area = impl->clip();
    const Rect pixels{{area.x, area.y}, {area.width, area.height}};
    return impl->designToPixels.inverse().apply(pixels);
}

void Canvas::present() {
    SDL_RenderPresent(impl->renderer);
}

std::vector<uint8_t> Canvas::readPixels() const {
    const Size size = pixelSize();
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * kBytesPerPixel);
    SDL_RenderSetClipRect(impl->renderer, nullptr);
    if (SDL_RenderReadPixels(impl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width * kBytesPerPixel))
        logError("cannot read the canvas: {}", SDL_GetError());
    if (!impl->clips.empty()) {
        const SDL_Rect rect = sdlRect(impl->clips.back());
        SDL_RenderSetClipRect(impl->renderer, &rect);
    }
    return pixels;
}

bool Canvas::savePng(const std::filesystem::path& file) const {
    auto pixels = readPixels();
    const Size size = pixelSize();
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, kBitsPerPixel,
                                                              width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    const bool saved = picture && IMG_SavePNG(picture, file.c_str()) == 0;
    if (!saved)
        logError("cannot write {}: {}", file.string(), SDL_GetError());
    SDL_FreeSurface(picture);
    return saved;
}

} // namespace engine
