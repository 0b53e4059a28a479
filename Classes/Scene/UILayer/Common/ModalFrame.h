#pragma once

// The frame of a modal page, with its geometry as parameters: the page set up as a screen-sized layer,
// centred, with the dark backdrop and a shield that takes every touch; the "group" panel; a title picture
// between two flourishes; the close button.

#include "Widget/UIBuilders.h"

#include <array>
#include <string_view>

struct ModalFrameLayout {
    engine::Point groupAt{400, 220};
    engine::Size groupSize{730, 400};
    /// The title picture; no title (nor flourishes) when empty.
    std::string_view title;
    engine::Point titleAt{400, 434};
    /// The left flourish, then the right one, which is mirrored.
    std::array<engine::Point, 2> flourishes{{{312, 438}, {488, 438}}};
    bool closeButton = true;
    engine::Point closeAt = kCloseButtonAt;
    TouchLevels touch = kPageTouch;
};

struct ModalFrame {
    VoSpriteCompose* group = nullptr;
    engine::Button* close = nullptr;
};

ModalFrame addModalFrame(BaseUILayer& page, const ModalFrameLayout& layout);
/// The title picture between its two flourishes.
void addFlourishedTitle(engine::Node& parent, std::string_view title, engine::Point titleAt,
                        const std::array<engine::Point, 2>& flourishes);
