#include "engine/render/Texture.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Backend.h"
#include "engine/render/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <map>
#include <vector>

namespace engine {
namespace {

constexpr int kBitsPerPixel = 32;
constexpr int kBytesPerPixel = 4;
/// Blocks from this size up are mapped from the system and given back to it when freed.
constexpr int kLargeBlockBytes = 256 * 1024;
/// Frames without a draw after which a picture's stretched copies go (about a second at the host's rate),
/// and after which its texture is packed (about a second and a half).
constexpr uint64_t kCopiesIdleFrames = 40;
constexpr uint64_t kPixelsIdleFrames = 60;

/// What a worker made of a file: its picture, or why there is none.
struct Decoded {
    SDL_Surface* surface = nullptr;
    /// In place of the surface, when the picture is kept packed.
    std::unique_ptr<PackedPixels> packed;
    bool found = false;
    std::string error;
};

/// With `pack`, a picture that can be kept packed is packed here, on the worker.
Decoded decode(const std::string& name, float scale, bool pack) {
    Decoded result;
    const auto bytes = readFile(picturePath(name, scale));
    if (!bytes)
        return result;
    result.found = true;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    result.surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!result.surface)
        result.error = IMG_GetError();
    else if (pack && (result.packed = packSurface(*result.surface))) {
        SDL_FreeSurface(result.surface);
        result.surface = nullptr;
    }
    return result;
}

struct PendingLoad {
    std::string name;
    std::future<Decoded> picture; ///< Valid once its decoding has started.
    bool needsDecode = false;     ///< False when the answer was known at once.
    std::vector<std::function<void(Ref<Texture>)>> callbacks;
};

/// Pictures decoded at once, each on a thread of its own.
constexpr int kDecodesAtOnce = 4;

struct Cache {
    Canvas* canvas = nullptr;
    float contentScale = 1;
    std::map<std::string, Ref<Texture>, std::less<>> textures;
    std::vector<PendingLoad> pending;
    int decoding = 0; ///< Decodes started and not yet made textures.
};

Cache& cache() {
    static Cache instance;
    return instance;
}

/// A picture for a software canvas starts packed: many of the pack's pictures wait a long time for their
/// first draw.
bool startsPacked() {
    return cache().canvas && cache().canvas->isSoftware();
}

void startDecode(PendingLoad& load) {
    if (!load.needsDecode || load.picture.valid())
        return;
    load.picture = std::async(std::launch::async,
                              [name = load.name, scale = cache().contentScale, pack = startsPacked()] {
                                  Decoded decoded = decode(name, scale, pack);
                                  // SDL keeps an error text for each thread; this one is not SDL's, so it
                                  // must let go of it.
                                  SDL_TLSCleanup();
                                  return decoded;
                              });
    ++cache().decoding;
}

/// Starts decoding the loads in [from, to) in order while fewer than `kDecodesAtOnce` are under way.
void startDecodes(std::vector<PendingLoad>::iterator from, std::vector<PendingLoad>::iterator to) {
    for (auto load = from; load != to && cache().decoding < kDecodesAtOnce; ++load)
        startDecode(*load);
}

/// Logs what went wrong with a file and turns a decoded picture into a cached texture.
Ref<Texture> adopt(const std::string& name, Decoded decoded) {
    if (!decoded.found) {
        noteMissing(name);
        return nullptr;
    }
    if (!decoded.surface && !decoded.packed) {
        logError("the picture {} is damaged: {}", name, decoded.error);
        return nullptr;
    }
    Ref<Texture> texture;
    if (decoded.packed && cache().canvas) {
        texture = makePackedTexture(*cache().canvas, name, std::move(decoded.packed), cache().contentScale);
    } else if (decoded.surface) {
        texture = makeTexture(cache().canvas, name, decoded.surface, cache().contentScale);
        SDL_FreeSurface(decoded.surface);
    }
    // A pack picture is made again from its file when the graphics context is lost, not from a copy kept.
    if (texture && texture->backend().glName) {
        Texture::Backend& made = texture->backend();
        made.reloadFile = name;
        made.reloadScale = cache().contentScale;
        made.keptPixels = {};
    }
    if (texture)
        cache().textures[name] = texture;
    return texture;
}

} // namespace

Texture::Backend::Backend(SDL_Texture* made, std::shared_ptr<RendererLink> renderer)
    : texture(made), link(std::move(renderer)) {
    if (link)
        link->textures.insert(this);
}

Texture::Backend::~Backend() {
    if (!link)
        return;
    link->textures.erase(this);
    if (glName && link->forgetGlTexture)
        link->forgetGlTexture(glName);
    dropScaledCopies();
    if (texture && link->renderer)
        SDL_DestroyTexture(texture);
}

uint64_t Texture::Backend::nextSerial() {
    static uint64_t last = 0;
    return ++last;
}

void Texture::Backend::dropScaledCopies() {
    for (Scaled& entry : scaled)
        if (entry.copy && link && link->renderer)
            SDL_DestroyTexture(entry.copy);
    scaled.clear();
    pieces.clear();
    regions.clear();
}

Texture::Texture(std::string name, Size pixels, float scale, std::unique_ptr<Backend> backend)
    : fileName(std::move(name)), pixels(pixels), pixelsPerUnit(scale), impl(std::move(backend)) {}

Texture::~Texture() = default;

void Texture::setAliasFiltering(bool alias) {
    impl->aliased = alias;
    impl->dropScaledCopies();
    impl->serial = Backend::nextSerial();
    if (impl->texture)
        SDL_SetTextureScaleMode(impl->texture, alias ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

Ref<Texture> makeTexture(Canvas* canvas, std::string name, SDL_Surface* surface, float scale) {
    const Size pixels{surface->w, surface->h};
    if (!canvas)
        return std::make_shared<Texture>(std::move(name), pixels, scale,
                                         std::make_unique<Texture::Backend>());
    Canvas::Backend& target = canvas->backend();
    auto backend = target.painter->textureOf(name, *surface);
    if (!backend)
        return nullptr;
    backend->lastDrawn = target.frames;
    return std::make_shared<Texture>(std::move(name), pixels, scale, std::move(backend));
}

SDL_Surface* decodePicture(const std::string& name, float scale) {
    Decoded decoded = decode(name, scale, false);
    return decoded.surface;
}

void releaseIdlePictures(uint64_t frame) {
    for (auto& [name, texture] : cache().textures) {
        Texture::Backend& backend = texture->backend();
        const uint64_t idle = frame > backend.lastDrawn ? frame - backend.lastDrawn : 0;
        if (idle > kPixelsIdleFrames)
            packPixels(backend);
        else if (idle > kCopiesIdleFrames)
            backend.dropScaledCopies();
    }
}

TextureCache& TextureCache::shared() {
    static TextureCache instance;
    return instance;
}

void TextureCache::useCanvas(Canvas* canvas) {
#ifdef __GLIBC__
    // Decoded pictures are large and live briefly, often freed on another thread than the one that made
    // them. A fixed threshold hands them back to the system when freed; the allocator's own rule would
    // raise it after the first and then keep the pack's worth of freed pictures in its pools.
    static const bool returned = mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes) != 0;
    (void)returned;
#endif
    cache().canvas = canvas;
}

Canvas* TextureCache::canvas() const {
    return cache().canvas;
}

void TextureCache::setContentScale(float scale) {
    cache().contentScale = scale;
}

float TextureCache::contentScale() const {
    return cache().contentScale;
}

Ref<Texture> TextureCache::load(std::string_view fileName) {
    if (auto found = cache().textures.find(fileName); found != cache().textures.end())
        return found->second;
    const std::string name(fileName);
    return adopt(name, decode(name, cache().contentScale, startsPacked()));
}

void TextureCache::loadAsync(std::string_view fileName, std::function<void(Ref<Texture>)> done) {
    auto& pending = cache().pending;
    for (PendingLoad& load : pending)
        if (load.name == fileName) {
            load.callbacks.push_back(std::move(done));
            return;
        }
    PendingLoad load{std::string(fileName), {}, !cache().textures.contains(fileName), {}};
    load.callbacks.push_back(std::move(done));
    pending.push_back(std::move(load));
    startDecodes(pending.begin(), pending.end());
}

void TextureCache::completeLoads() {
    // Loads asked for by these callbacks complete in a later frame.
    auto finished = std::move(cache().pending);
    cache().pending.clear();
    for (auto load = finished.begin(); load != finished.end(); ++load) {
        // The next few decode while this one is made a texture, and no more: each decoded picture waits
        // in memory beside the textures until its turn.
        startDecode(*load);
        startDecodes(load, finished.end());
        Ref<Texture> texture;
        if (load->needsDecode) {
            texture = adopt(load->name, load->picture.get());
            --cache().decoding;
        } else if (auto found = cache().textures.find(load->name); found != cache().textures.end()) {
            texture = found->second;
        }
        for (auto& callback : load->callbacks)
            callback(texture);
    }
}

Ref<Texture> TextureCache::fromPixels(std::string name, Size pixels, const void* rgba, float scale) {
    const int width = static_cast<int>(pixels.width), height = static_cast<int>(pixels.height);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(rgba), width, height, kBitsPerPixel,
                                           width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logError("cannot make the picture {}: {}", name, SDL_GetError());
        return nullptr;
    }
    auto texture = makeTexture(cache().canvas, std::move(name), surface, scale);
    SDL_FreeSurface(surface);
    return texture;
}

void TextureCache::remove(std::string_view fileName) {
    if (auto found = cache().textures.find(fileName); found != cache().textures.end())
        cache().textures.erase(found);
}

void TextureCache::removeUnused() {
    std::erase_if(cache().textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear() {
    cache().textures.clear();
}

} // namespace engine
