/*
 * Opens the fonts of the labels with SDL_ttf and keeps them per pixel size in one store that is
 * created on first use. fontsAt starts the renderer when first asked, then answers repeats from
 * the store. setFonts empties that store, so pairs handed out before it must not be used
 * afterwards.
 */
#include "engine/text/Fonts.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/text/Label.h"

#include <SDL_ttf.h>

#include <map>

namespace engine {
namespace {

void closeAll();

struct Store {
    FontSetup setup{"font/RobotoCondensed-Regular.ttf", "font/wqy-microhei.ttc"};
    std::map<int, FontPair> bySize;
    bool started = false;

    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store() {
        // SDL_ttf must still be running when its fonts are closed, so this comes before TTF_Quit.
        closeAll();
        if (started)
            TTF_Quit();
    }
};

Store& store() {
    static Store instance;
    return instance;
}

FontHandle open(const std::string& name, int pixelSize) {
    if (name.empty())
        return nullptr;
    if (!isPackaged(name)) {
        noteMissing(name);
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(fullPath(name).c_str(), pixelSize);
    if (!font)
        logError("cannot open the font {}: {}", name, TTF_GetError());
    else
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

void closeAll() {
    for (auto& [size, pair] : store().bySize) {
        if (pair.primary)
            TTF_CloseFont(pair.primary);
        if (pair.fallback)
            TTF_CloseFont(pair.fallback);
    }
    store().bySize.clear();
}

} // namespace

FontHandle FontPair::fontFor(char32_t character) const {
    if (primary && TTF_GlyphIsProvided32(primary, character))
        return primary;
    if (fallback && TTF_GlyphIsProvided32(fallback, character))
        return fallback;
    // Neither font has the character: the primary one then draws its missing-glyph mark. Null only
    // when both handles are null.
    return primary ? primary : fallback;
}

FontPair fontsAt(int pixelSize) {
    if (!store().started) {
        if (TTF_Init() != 0)
            logError("cannot start the font renderer: {}", TTF_GetError());
        store().started = true;
    }
    auto found = store().bySize.find(pixelSize);
    if (found != store().bySize.end())
        return found->second;
    const FontPair pair{open(store().setup.primaryFile, pixelSize),
                        open(store().setup.fallbackFile, pixelSize)};
    // A pair with null handles is stored too, so a missing file is looked for once per size, not
    // at each layout.
    store().bySize.emplace(pixelSize, pair);
    return pair;
}

void setFonts(FontSetup fonts) {
    closeAll();
    store().setup = std::move(fonts);
}

} // namespace engine
