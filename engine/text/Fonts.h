#pragma once

// The engine's font store for the labels: the pack's font with the CJK font behind it, opened once per
// pixel size. SDL_ttf types are only named here.

#include <string>

struct _TTF_Font;

namespace engine {

using FontHandle = _TTF_Font*;

/// The pack's font and the one behind it at a size in pixels; either may be null when its file is missing.
struct FontPair {
    FontHandle primary = nullptr;
    FontHandle fallback = nullptr;

    /// The font that draws the character: the primary one unless only the fallback has it.
    FontHandle fontFor(char32_t character) const;
};

FontPair fontsAt(int pixelSize);

} // namespace engine
