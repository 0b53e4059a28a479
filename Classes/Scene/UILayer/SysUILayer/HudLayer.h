#pragma once

// What the heads-up layers share: their touch priorities, a layer that claims every touch without
// swallowing it (its buttons, served first, and the board below still get theirs), and the one rule by
// which the display switches its buttons off while the player may not act.

#include "Widget/BaseUILayer.h"

namespace engine {
class Button;
}

namespace hud {

/// The heads-up buttons are served before their layers.
inline constexpr int kButtonPriority = -8;
inline constexpr int kLayerPriority = -7;
/// The tint of what is switched off.
inline constexpr engine::Color kSwitchedOff{200, 200, 200};

/// Registers `layer` for touches at `priority`, claiming without swallowing.
void takeTouchesAlongside(BaseUILayer& layer, int priority);
/// Tinted white and enabled when on, grey and disabled when off.
void switchButton(engine::Button& button, bool on);

} // namespace hud
