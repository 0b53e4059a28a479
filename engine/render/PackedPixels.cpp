// The pixels of a pack picture on a software canvas while nothing draws it. A software texture keeps every
// pixel in memory, and over half of an atlas is clear: the space between its frames and around what each
// frame shows. Packed, a picture keeps only the runs of pixels that are not wholly clear, and becomes a
// texture again in about the time it takes to copy them.
#include "engine/base/Log.h"
#include "engine/render/Backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
/// A piece this small a share of its picture gets a texture of its own rather than the whole picture, while
/// the pieces together stay below half of it.
constexpr long kRegionShare = 4;
constexpr long kRegionsShare = 2;
constexpr size_t kRegionsPerPicture = 64;

/// ABGR to ARGB and back.
uint32_t swapRedAndBlue(uint32_t pixel) {
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

/// A streaming texture of the given size, cleared, its pixels filled by `fill` (bytes, pitch); null when
/// it can't be made.
template <typename Fill>
SDL_Texture* madeTexture(const Texture::Backend& picture, uint32_t format, int width, int height,
                         Fill&& fill) {
    SDL_Texture* made =
        SDL_CreateTexture(picture.link->renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!made || SDL_LockTexture(made, nullptr, &pixels, &pitch) != 0) {
        logError("cannot make a texture again: {}", SDL_GetError());
        if (made)
            SDL_DestroyTexture(made);
        return nullptr;
    }
    auto* bytes = static_cast<uint8_t*>(pixels);
    const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
    for (int y = 0; y < height; ++y)
        std::memset(bytes + static_cast<ptrdiff_t>(y) * pitch, 0, rowBytes);
    fill(bytes, pitch);
    SDL_UnlockTexture(made);
    SDL_SetTextureScaleMode(made, picture.aliased ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

bool packable(uint32_t format) {
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
}

/// The rows of `pixels` (`pitch` bytes apart) without their wholly clear runs. Only pixels whose four
/// bytes are all zero are left out, so that filtering finds the same neighbours when they come back.
std::unique_ptr<PackedPixels> packRows(uint32_t format, int width, int height, const void* pixels,
                                       int pitch) {
    const auto rowAt = [&](int y) {
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) +
                                                 static_cast<ptrdiff_t>(y) * pitch);
    };
    // Calls `span` with each run's row, first pixel and end.
    const auto eachSpan = [&](auto&& span) {
        for (int y = 0; y < height; ++y) {
            const uint32_t* row = rowAt(y);
            for (int x = 0; x < width;) {
                if (row[x] == 0) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < width && row[x] != 0)
                    ++x;
                span(y, start, x);
            }
        }
    };
    // Counted first, so that the packed pixels take exactly their room: a growing copy would for a moment
    // take twice as much.
    size_t spans = 0, kept = 0;
    eachSpan([&](int, int start, int end) {
        ++spans;
        kept += static_cast<size_t>(end - start);
    });
    auto packed = std::make_unique<PackedPixels>();
    packed->format = format;
    packed->width = width;
    packed->height = height;
    packed->spans.reserve(spans);
    packed->pixels.reserve(kept);
    eachSpan([&](int y, int start, int end) {
        packed->spans.push_back({static_cast<uint32_t>(y * width + start), static_cast<uint32_t>(end - start),
                                 static_cast<uint32_t>(packed->pixels.size())});
        packed->pixels.insert(packed->pixels.end(), rowAt(y) + start, rowAt(y) + end);
    });
    return packed;
}

} // namespace

std::unique_ptr<PackedPixels> packSurface(const SDL_Surface& surface) {
    if (!packable(surface.format->format) || SDL_MUSTLOCK(&surface))
        return nullptr;
    return packRows(surface.format->format, surface.w, surface.h, surface.pixels, surface.pitch);
}

Ref<Texture> makePackedTexture(Canvas& canvas, std::string name, std::unique_ptr<PackedPixels> packed,
                               float scale) {
    auto backend = std::make_unique<Texture::Backend>(nullptr, canvas.backend().link);
    backend->lastDrawn = canvas.backend().frames;
    const Size pixels{packed->width, packed->height};
    backend->packed = std::move(packed);
    return std::make_shared<Texture>(std::move(name), pixels, scale, std::move(backend));
}

void packPixels(Texture::Backend& picture) {
    if (!picture.texture || !picture.unpacked || !picture.link || !picture.link->renderer)
        return;
    void* pixels = nullptr;
    int pitch = 0;
    uint32_t format = 0;
    int width = 0, height = 0;
    if (SDL_QueryTexture(picture.texture, &format, nullptr, &width, &height) != 0 ||
        SDL_LockTexture(picture.texture, nullptr, &pixels, &pitch) != 0)
        return;
    picture.packed = packRows(format, width, height, pixels, pitch);
    SDL_UnlockTexture(picture.texture);
    picture.dropScaledCopies();
    SDL_DestroyTexture(picture.texture);
    picture.texture = nullptr;
    picture.unpacked = false;
}

bool unpackPixels(Texture::Backend& picture) {
    if (picture.texture)
        return true;
    if (!picture.packed || !picture.link || !picture.link->renderer)
        return false;
    const PackedPixels& packed = *picture.packed;
    const auto width = static_cast<uint32_t>(packed.width);
    SDL_Texture* made =
        madeTexture(picture, packed.format, packed.width, packed.height, [&](uint8_t* bytes, int pitch) {
            for (const PackedPixels::Span& span : packed.spans)
                std::memcpy(bytes + static_cast<ptrdiff_t>(span.start / width) * pitch +
                                static_cast<ptrdiff_t>(span.start % width) * kBytesPerPixel,
                            packed.pixels.data() + span.at, span.count * sizeof(uint32_t));
        });
    if (!made)
        return false;
    // The whole picture serves its pieces now.
    picture.regions.clear();
    picture.texture = made;
    picture.unpacked = true;
    picture.packed.reset();
    return true;
}

Texture::Backend::Piece* regionOf(Texture::Backend& picture, const PixelRect& wanted) {
    if (!picture.packed || !picture.link || !picture.link->renderer || wanted.empty())
        return nullptr;
    const PackedPixels& packed = *picture.packed;
    for (Texture::Backend::Piece& region : picture.regions)
        if (region.x <= wanted.x && region.y <= wanted.y &&
            wanted.x + wanted.width <= region.x + region.width &&
            wanted.y + wanted.height <= region.y + region.height)
            return &region;
    const bool inside = wanted.x >= 0 && wanted.y >= 0 && wanted.x + wanted.width <= packed.width &&
                        wanted.y + wanted.height <= packed.height;
    const long whole = static_cast<long>(packed.width) * packed.height;
    long taken = static_cast<long>(wanted.width) * wanted.height;
    if (!inside || picture.regions.size() >= kRegionsPerPicture || taken * kRegionShare > whole)
        return nullptr;
    for (const Texture::Backend::Piece& region : picture.regions)
        taken += static_cast<long>(region.width) * region.height;
    if (taken * kRegionsShare > whole)
        return nullptr;

    // In the canvas's own order of channels, as the copies of pieces that are stretched are: so a piece
    // stretches as it did from the whole picture.
    const bool swapped = packed.format != SDL_PIXELFORMAT_ARGB8888;
    const auto width = static_cast<uint32_t>(packed.width);
    SDL_Texture* made = madeTexture(
        picture, SDL_PIXELFORMAT_ARGB8888, wanted.width, wanted.height, [&](uint8_t* bytes, int pitch) {
            const auto firstOf = [&](int y) {
                return std::lower_bound(
                    packed.spans.begin(), packed.spans.end(), static_cast<uint32_t>(y) * width,
                    [](const PackedPixels::Span& span, uint32_t start) { return span.start < start; });
            };
            const auto end = firstOf(wanted.y + wanted.height);
            for (auto span = firstOf(wanted.y); span != end; ++span) {
                const int y = static_cast<int>(span->start / width);
                const int left = static_cast<int>(span->start % width);
                const int from = std::max(left, wanted.x);
                const int to = std::min(left + static_cast<int>(span->count), wanted.x + wanted.width);
                if (from >= to)
                    continue;
                auto* row =
                    reinterpret_cast<uint32_t*>(bytes + static_cast<ptrdiff_t>(y - wanted.y) * pitch) +
                    (from - wanted.x);
                const uint32_t* source = packed.pixels.data() + span->at + (from - left);
                for (int x = 0; x < to - from; ++x)
                    row[x] = swapped ? swapRedAndBlue(source[x]) : source[x];
            }
        });
    if (!made)
        return nullptr;
    picture.regions.push_back({wanted.x, wanted.y, wanted.width, wanted.height,
                               std::make_unique<Texture::Backend>(made, picture.link)});
    return &picture.regions.back();
}

} // namespace engine
