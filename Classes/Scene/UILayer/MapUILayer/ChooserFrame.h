#pragma once

// What the two card choosers share: their touch priorities and their frame.

namespace engine {
class Button;
}

class BaseUILayer;
class VoSpriteCompose;

namespace chooser {

/// Served before the card bag below them, whose priorities run from -15 to -17.
inline constexpr int kPagePriority = -18;
inline constexpr int kButtonPriority = -19;

struct Frame {
    VoSpriteCompose* group = nullptr;
    VoSpriteCompose* wood = nullptr;
    engine::Button* close = nullptr;
};
/// The screen-sized page with its backdrop and shield, its two panels and the close button.
Frame addChooserFrame(BaseUILayer& page);

} // namespace chooser
