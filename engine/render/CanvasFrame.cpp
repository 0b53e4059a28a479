// Whole frames on a canvas. A software canvas spends most of a frame filling pixels, and on a still board
// only a pawn's breath or a button's pulse changes: so a frame's calls are gathered first, compared with
// the last frame's, and only the rectangles where they differ are cleared and drawn again, each call
// clipped to them. The pixels come out as a full redraw would make them.
#include "engine/render/Backend.h"
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A few separate rectangles cost less to redraw than the one that holds them all; past this many, the
/// closest merge.
constexpr size_t kMostDamagedAreas = 6;
/// When the damage covers more of the canvas than this, one full redraw is cheaper than clipped ones.
constexpr float kFullRedrawShare = 0.6f;
/// Filtering may touch a pixel beyond a picture's edge.
constexpr int kBleed = 1;
/// How often, in frames, the pictures that have left the screen are looked for.
constexpr uint64_t kIdleSweepFrames = 20;

PixelRect intersection(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.width, b.x + b.width),
              bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width),
              bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

long area(const PixelRect& r) {
    return r.empty() ? 0 : static_cast<long>(r.width) * r.height;
}

bool touches(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

/// Whole pixels that hold `r` (in pixels, y down), widened by the filter's reach.
PixelRect outward(const Rect& r) {
    const float x0 = std::min(r.left(), r.right()), x1 = std::max(r.left(), r.right());
    const float y0 = std::min(r.bottom(), r.top()), y1 = std::max(r.bottom(), r.top());
    const int left = static_cast<int>(std::floor(x0)) - kBleed,
              top = static_cast<int>(std::floor(y0)) - kBleed;
    const int right = static_cast<int>(std::ceil(x1)) + kBleed,
              bottom = static_cast<int>(std::ceil(y1)) + kBleed;
    return {left, top, right - left, bottom - top};
}

void addDamage(std::vector<PixelRect>& damage, PixelRect added) {
    if (added.empty())
        return;
    for (auto at = damage.begin(); at != damage.end();)
        if (touches(*at, added)) {
            added = unite(*at, added);
            damage.erase(at);
            at = damage.begin();
        } else {
            ++at;
        }
    if (damage.size() < kMostDamagedAreas) {
        damage.push_back(added);
        return;
    }
    // Joins the area whose union with the new one wastes the fewest pixels.
    const auto waste = [&](const PixelRect& r) { return area(unite(r, added)) - area(r) - area(added); };
    const auto closest = std::ranges::min_element(damage, {}, waste);
    added = unite(*closest, added);
    damage.erase(closest);
    addDamage(damage, added);
}

} // namespace

bool DrawCall::drawsAsIn(const DrawCall& other) const {
    const auto sameTransform = [](const Affine& a, const Affine& b) {
        return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
    };
    return (texture == nullptr) == (other.texture == nullptr) && shows == other.shows &&
           source == other.source && sameTransform(toPixels, other.toPixels) && size == other.size &&
           tint == other.tint && blend == other.blend && flipX == other.flipX && flipY == other.flipY &&
           clip.x == other.clip.x && clip.y == other.clip.y && clip.width == other.clip.width &&
           clip.height == other.clip.height;
}

void Canvas::Backend::gather(DrawCall call, const Rect& pixelBounds) {
    call.designToPixels = designToPixels;
    call.toPixels = designToPixels * call.toWorld;
    call.clip = clip();
    call.bounds = intersection(outward(pixelBounds), call.clip);
    calls.push_back(call);
}

void Canvas::beginFrame(Color background) {
    ++impl->frames;
    if (impl->frames % kIdleSweepFrames == 0 && TextureCache::shared().canvas() == this)
        releaseIdlePictures(impl->frames);
    if (!impl->keepsPicture) {
        clear(background);
        return;
    }
    impl->drawn = 0;
    impl->background = background;
    impl->calls.clear();
    impl->gathering = true;
}

void Canvas::endFrame() {
    Backend& frame = *impl;
    if (!frame.gathering)
        return;
    frame.gathering = false;
    const PixelRect whole{0, 0, static_cast<int>(frame.pixels.width), static_cast<int>(frame.pixels.height)};

    frame.damage.clear();
    bool full = !frame.lastFrameShown || !(frame.background == frame.lastBackground);
    if (!full) {
        const size_t count = std::max(frame.calls.size(), frame.lastCalls.size());
        for (size_t index = 0; index < count; ++index) {
            const DrawCall* now = index < frame.calls.size() ? &frame.calls[index] : nullptr;
            const DrawCall* before = index < frame.lastCalls.size() ? &frame.lastCalls[index] : nullptr;
            if (now && before && now->drawsAsIn(*before))
                continue;
            if (now)
                addDamage(frame.damage, now->bounds);
            if (before)
                addDamage(frame.damage, before->bounds);
        }
        long damaged = 0;
        for (const PixelRect& r : frame.damage)
            damaged += area(intersection(r, whole));
        full = static_cast<float>(damaged) > kFullRedrawShare * static_cast<float>(area(whole));
    }
    if (full)
        frame.damage.assign(1, whole);

    // Each damaged area is cleared and drawn again by every call that reaches it, clipped to it.
    const std::vector<PixelRect> clips = std::move(frame.clips);
    const Affine transform = frame.designToPixels;
    const size_t drawn = frame.drawn;
    const Color background = frame.background;
    for (const PixelRect& damaged : frame.damage) {
        const PixelRect region = intersection(damaged, whole);
        if (region.empty())
            continue;
        frame.painter->clear(background, &region);
        for (const DrawCall& call : frame.calls) {
            const PixelRect clip = intersection(call.clip, region);
            if (clip.empty() || intersection(call.bounds, region).empty())
                continue;
            frame.clips.assign(1, clip);
            frame.designToPixels = call.designToPixels;
            frame.painter->setClip(&clip);
            if (call.texture)
                drawTexture(*call.texture, call.source, call.toWorld, call.tint, call.blend, call.flipX,
                            call.flipY);
            else
                fillRect(call.toWorld, call.size, call.tint);
        }
    }
    frame.clips = clips;
    frame.designToPixels = transform;
    frame.drawn = drawn;
    frame.applyClip();
    // The last frame's textures may go once this one is drawn: only their serials are compared.
    std::swap(frame.calls, frame.lastCalls);
    frame.calls.clear();
    frame.lastBackground = background;
    frame.lastFrameShown = true;
}

} // namespace engine
