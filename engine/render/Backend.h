#pragma once

// The renderer objects behind a canvas and its textures, for the engine's own drawing units. The SDL types
// are only named here; the units that use them include SDL themselves.

#include "engine/base/Affine.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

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

struct Canvas::Backend {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr; ///< The picture of a software canvas; owned.
    bool ownsRenderer = false;
    Size pixels;
    Affine designToPixels;
    std::vector<PixelRect> clips;
    size_t drawn = 0; ///< Pictures and fills that reached the renderer since the last clear.
    std::shared_ptr<RendererLink> link = std::make_shared<RendererLink>();

    ~Backend();
    PixelRect clip() const;
};

struct Texture::Backend {
    SDL_Texture* texture = nullptr;
    std::shared_ptr<RendererLink> link;
    /// Copies made for a software canvas, which stretches slowly, of a picture drawn often at one scale.
    struct Scaled {
        float scaleX = 1, scaleY = 1;
        int uses = 0;
        SDL_Texture* copy = nullptr;
    };
    std::vector<Scaled> scaled;

    void dropScaledCopies();

    Backend() = default;
    Backend(SDL_Texture* made, std::shared_ptr<RendererLink> renderer);
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;
    ~Backend();
};

/// Makes a texture of `surface` for the canvas (or one that keeps only its size without a canvas). The
/// surface stays the caller's.
Ref<Texture> makeTexture(Canvas* canvas, std::string name, SDL_Surface* surface, float scale);

/// Pixels per design unit of the canvas's output.
float outputScale(const Canvas& canvas);

} // namespace engine
