/*
 * Turns pictures and fills given in design units into pixel quads and passes them to a painter. A
 * drawing call is transformed, tested against the clip in force and dropped if nothing can show;
 * what remains is either gathered for the frame or painted at once. The backend holds the state
 * these steps share: the design-to-pixel transform, a stack of clips in pixels, and counters.
 * Pixel space has y down and design space y up, so the transform normally mirrors y.
 */
#include "engine/render/Canvas.h"

#include "engine/base/Log.h"
#include "engine/render/Backend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kBitsPerPixel = 32;
/// Below this share of a side's length, a slant is rounding noise rather than rotation or skew.
constexpr float kStraightTolerance = 1e-4f;

float length(Point v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Areas that do not meet give a zero size instead of a negative one: x ranges 0 to 10 and 20 to 25
// give a left of 20, a right of 10 and a width of 0. Drawing under such a clip is skipped as
// empty.
PixelRect intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width),
              bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Looks at all four corners because a rotated or mirrored quad may have its least x or y at any of
// them.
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
    // The comparisons are strict, so a rectangle that merely touches the area's border does not
    // count as overlapping.
    return r.right() > static_cast<float>(area.x) && r.left() < static_cast<float>(area.x + area.width) &&
           r.bottom() < static_cast<float>(area.y + area.height) && r.top() > static_cast<float>(area.y);
}

} // namespace

// The tolerance scales with the side: one 100 pixels long may slant by 0.01 pixel. The sign of a
// side is not looked at, so mirrored quads pass, as does a side of zero length.
bool PixelQuad::upright() const {
    return std::fabs(across.y) <= kStraightTolerance * length(across) &&
           std::fabs(down.x) <= kStraightTolerance * length(down);
}

// The size comes from the rounded edges, not from rounding the size itself. Spans 0 to 10.5 and
// 10.5 to 21 share the border 11 and become 11 and 10 wide.
PixelRect roundedBounds(const Rect& r) {
    const int left = static_cast<int>(std::lround(r.left())),
              right = static_cast<int>(std::lround(r.right()));
    const int top = static_cast<int>(std::lround(r.bottom())),
              bottom = static_cast<int>(std::lround(r.top()));
    return {left, top, right - left, bottom - top};
}

// The order matters: textures go while their renderer still exists, and the surface goes last
// because a software renderer draws into it.
Canvas::Backend::~Backend() {
    painter.reset();
    // Dropping a texture's copies destroys the pieces among them, which leave the set themselves.
    while (!link->textures.empty()) {
        // Takes the first entry afresh each round, since dropping copies can remove other entries
        // and would invalidate a kept iterator.
        Texture::Backend* texture = *link->textures.begin();
        link->textures.erase(link->textures.begin());
        texture->dropScaledCopies();
        if (texture->texture) {
            SDL_DestroyTexture(texture->texture);
            texture->texture = nullptr;
        }
    }
    // Textures share this link and may outlive the canvas; the null tells them that their renderer
    // is gone.
    link->renderer = nullptr;
    if (ownsRenderer && renderer)
        SDL_DestroyRenderer(renderer);
    if (surface)
        SDL_FreeSurface(surface);
}

PixelRect Canvas::Backend::clip() const {
    const PixelRect whole{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    return clips.empty() ? whole : clips.back();
}

void Canvas::Backend::applyClip() const {
    painter->setClip(clips.empty() ? nullptr : &clips.back());
}

std::unique_ptr<Canvas> Canvas::createSoftware(Size pixels) {
    auto backend = std::make_unique<Backend>();
    const int width = std::max(1, static_cast<int>(pixels.width));
    const int height = std::max(1, static_cast<int>(pixels.height));
    backend->surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, kBitsPerPixel, SDL_PIXELFORMAT_ARGB8888);
    if (backend->surface)
        backend->renderer = SDL_CreateSoftwareRenderer(backend->surface);
    // Covers both failures, as the renderer stays null without a surface. On return the backend's
    // destructor frees a surface that was made.
    if (!backend->renderer) {
        logError("cannot make a software canvas: {}", SDL_GetError());
        return nullptr;
    }
    backend->ownsRenderer = true;
    backend->painter = makeRendererPainter(*backend);
    backend->keepsPicture = true;
    backend->link->software = true;
    backend->pixels = {width, height};
    return std::make_unique<Canvas>(std::move(backend));
}

// The renderer stays the caller's: ownsRenderer remains false, so the destructor leaves it alone.
std::unique_ptr<Canvas> Canvas::forRenderer(SDL_Renderer* renderer) {
    auto backend = std::make_unique<Backend>();
    backend->renderer = renderer;
    backend->painter = makeRendererPainter(*backend);
    backend->pixels = backend->painter->outputSize();
    // Zeroed first, so a failed query leaves no flags and the canvas counts as not software.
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
        // This runs before the backend member is destroyed, so the caches let go of their pictures
        // while the renderer is still alive.
        TextureCache::shared().useCanvas(nullptr);
        TextureCache::shared().clear();
        SpriteFrames::shared().clear();
    }
}

Size Canvas::pixelSize() const {
    // A renderer's output can change size, so it is asked each time. A software picture has a
    // fixed size, and a canvas without a renderer relies on the stored one.
    if (impl->renderer && !impl->surface)
        impl->pixels = impl->painter->outputSize();
    return impl->pixels;
}

void Canvas::setDesignToPixels(const Affine& transform) {
    impl->designToPixels = transform;
}

const Affine& Canvas::designToPixels() const {
    return impl->designToPixels;
}

// The root of the area factor, with the mirrored y's minus sign removed: scales of 2 and -2 give a
// determinant of -4 and a result of 2. Unequal scales give their geometric mean.
float Canvas::pixelScale() const {
    return std::sqrt(std::fabs(impl->designToPixels.determinant()));
}

bool Canvas::isSoftware() const {
    return impl->link->software;
}

float outputScale(const Canvas& canvas) {
    return canvas.pixelScale();
}

size_t Canvas::drawnSinceClear() const {
    return impl->drawn;
}

size_t Canvas::drawCallsSinceClear() const {
    return impl->painter->drawCalls();
}

bool Canvas::restoreContext(Size pixels) {
    impl->pixels = pixels;
    // The new context does not hold the last frame's picture, so the next frame must not build on
    // it.
    impl->lastFrameShown = false;
    return impl->painter->restoreContext(pixels);
}

void Canvas::clear(Color color) {
    impl->drawn = 0;
    impl->painter->clear(color, nullptr);
    impl->lastFrameShown = false;
    // The painter's clear may leave another clip set, so the one in force is handed over again.
    impl->applyClip();
}

void Canvas::drawTexture(const Texture& texture, const Rect& source, const Affine& toWorld, Color tint,
                         Blend blend, bool flipX, bool flipY) {
    Texture::Backend& shown = texture.backend();
    const PixelRect area = impl->clip();
    if (!shown.hasPicture() || area.empty() || tint.a == 0 || source.size.width <= 0 ||
        source.size.height <= 0)
        return;

    // The unit square has y up; the picture's rows run down from its top edge at y = 1.
    const Affine m = impl->designToPixels * toWorld;
    // With a 600 pixel high output at one pixel per unit, a 32 unit square at (100, 50) gets
    // origin (100, 518), across (32, 0) and down (0, 32).
    PixelQuad quad{m.apply(Point{0, 1}), {m.a, m.b}, {-m.c, -m.d}};
    // A flip starts from the opposite edge and reverses that side, so the quad covers the same
    // pixels. In the example above, flipX gives origin (132, 518) and across (-32, 0).
    if (flipX)
        quad = {quad.origin + quad.across, -quad.across, quad.down};
    if (flipY)
        quad = {quad.origin + quad.down, quad.across, -quad.down};

    const auto corners = quad.corners();
    const Rect bounds = boundsOf(corners);
    if (!overlaps(bounds, area))
        return;
    // Set only once the picture is known to reach the clip, so one that stays off screen counts as
    // idle.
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

    impl->painter->picture(texture, source, quad, bounds, tint, blend);
}

void Canvas::fillRect(const Affine& toWorld, Size size, Color color) {
    const PixelRect area = impl->clip();
    if (area.empty() || color.a == 0)
        return;
    const Affine m = impl->designToPixels * toWorld;
    // Top left, top right, bottom left, bottom right, the order the painter expects. Design y
    // points up, so the top corners are those at the full height.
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
    impl->painter->fill(corners, bounds, color);
}

// A nested clip is cut to the one around it and so never shows more. Clips are upright pixel
// rectangles, so a rotated area is not cut along its slanted edges. Pair each call with popClip.
void Canvas::pushClip(const Affine& toWorld, Size size) {
    const Rect bounds = (impl->designToPixels * toWorld).apply(Rect{{0, 0}, size});
    impl->clips.push_back(intersect(impl->clip(), roundedBounds(bounds)));
    impl->applyClip();
}

void Canvas::popClip() {
    if (impl->clips.empty())
        return;
    impl->clips.pop_back();
    impl->applyClip();
}

bool Canvas::isVisible(const Rect& worldRect) const {
    const Rect bounds = impl->designToPixels.apply(worldRect);
    const PixelRect area = impl->clip();
    return !area.empty() && overlaps(bounds, area);
}

// Takes the clip in force back into design units, which needs a design-to-pixel transform that can
// be inverted.
Rect Canvas::visibleArea() const {
    const PixelRect area = impl->clip();
    const Rect pixels{{area.x, area.y}, {area.width, area.height}};
    return impl->designToPixels.inverse().apply(pixels);
}

void Canvas::present() {
    impl->painter->present();
}

std::vector<uint8_t> Canvas::readPixels() const {
    // Lifts the clip so that the whole output can be read, then puts it back for later drawing.
    impl->painter->setClip(nullptr);
    std::vector<uint8_t> pixels = impl->painter->readPixels(pixelSize());
    impl->applyClip();
    return pixels;
}

bool Canvas::savePng(const std::filesystem::path& file) const {
    auto pixels = readPixels();
    const Size size = pixelSize();
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    // The surface borrows the vector's memory instead of copying it, so the pixels must live until
    // the surface is freed. Rows are packed without padding: 100 pixels take 400 bytes.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, kBitsPerPixel,
                                                              width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    const bool saved = picture && IMG_SavePNG(picture, file.c_str()) == 0;
    if (!saved)
        logError("cannot write {}: {}", file.string(), SDL_GetError());
    // SDL accepts null here, so a surface that could not be made needs no separate path.
    SDL_FreeSurface(picture);
    return saved;
}

} // namespace engine
