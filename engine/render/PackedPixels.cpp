// The pixels of a pack picture on a software canvas while nothing draws it. A software texture keeps every
// pixel in memory, and over half of an atlas is clear: the space between its frames and around what each
// frame shows. Packed, a picture keeps only the runs of pixels that are not wholly clear, and becomes a
// texture again in about the time it takes to copy them.
#include "engine/base/Log.h"
#include "engine/render/Backend.h"

#include <SDL.h>

#include <cstring>

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;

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
        packed->spans.push_back(
            {static_cast<uint32_t>(y * width + start), static_cast<uint32_t>(end - start)});
        packed->pixels.insert(packed->pixels.end(), rowAt(y) + start, rowAt(y) + end);
    });
    return packed;
}

} // namespace

bool canPack(const Canvas* canvas, const SDL_Surface* surface) {
    return canvas && canvas->isSoftware() && surface && packable(surface->format->format) &&
           !SDL_MUSTLOCK(surface);
}

Ref<Texture> makePackedTexture(Canvas& canvas, std::string name, SDL_Surface* surface, float scale) {
    auto backend = std::make_unique<Texture::Backend>(nullptr, canvas.backend().link);
    backend->lastDrawn = canvas.backend().frames;
    backend->packed =
        packRows(surface->format->format, surface->w, surface->h, surface->pixels, surface->pitch);
    return std::make_shared<Texture>(std::move(name), Size{surface->w, surface->h}, scale,
                                     std::move(backend));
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
    SDL_Texture* made = SDL_CreateTexture(picture.link->renderer, packed.format, SDL_TEXTUREACCESS_STREAMING,
                                          packed.width, packed.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!made || SDL_LockTexture(made, nullptr, &pixels, &pitch) != 0) {
        logError("cannot make a texture again: {}", SDL_GetError());
        if (made)
            SDL_DestroyTexture(made);
        return false;
    }
    auto* bytes = static_cast<uint8_t*>(pixels);
    const size_t rowBytes = static_cast<size_t>(packed.width) * kBytesPerPixel;
    for (int y = 0; y < packed.height; ++y)
        std::memset(bytes + static_cast<ptrdiff_t>(y) * pitch, 0, rowBytes);
    const uint32_t* from = packed.pixels.data();
    for (const PackedPixels::Span& span : packed.spans) {
        const uint32_t y = span.start / static_cast<uint32_t>(packed.width);
        const uint32_t x = span.start % static_cast<uint32_t>(packed.width);
        std::memcpy(bytes + static_cast<ptrdiff_t>(y) * pitch + static_cast<ptrdiff_t>(x) * kBytesPerPixel,
                    from, span.count * sizeof(uint32_t));
        from += span.count;
    }
    SDL_UnlockTexture(made);
    SDL_SetTextureScaleMode(made, picture.aliased ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    picture.texture = made;
    picture.unpacked = true;
    picture.packed.reset();
    return true;
}

} // namespace engine
