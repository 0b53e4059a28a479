#pragma once

#include "Help/ButtonTipKinds.h"
#include "Widget/BaseUILayer.h"

#include <optional>

namespace engine {
class Button;
class Sprite;
} // namespace engine

/// The tutorial's pointing finger. Over the one button the tutorial asks for, it lays a copy drawn with
/// that button's picture, points at the copy with a moving finger, and takes every other touch, so that
/// the player can do nothing but press it. Pressing the copy closes the finger and runs the next step;
/// the live button's own handler does not run. The kind comes from the game data when the finger is
/// built. Where the page or its button is missing, the copy stands in the middle of the screen.
class ButtonTip : public engine::Factory<ButtonTip, BaseUILayer> {
public:
    static constexpr int kTouchPriority = -58;
    static constexpr int kReplicaPriority = -60;
    /// The finger's swing to the left and back.
    static constexpr float kSwing = 40;
    static constexpr float kSwingSeconds = 0.5f;

    bool init();
    bool touchBegan(const engine::Touch&) override { return true; }
    void touchOKAction();

    eButtonTipType kind() const { return tipType; }
    engine::Button* replica() const { return copy; }
    engine::Sprite* finger() const { return fingerSprite; }
    /// Whether the copy stands over its live button (or point), rather than in the middle for want of it.
    bool foundTarget() const { return found; }

private:
    engine::Ref<engine::Sprite> makeFinger();
    /// Where the copy goes, in the tip's coordinates (the screen's); nothing when the target is missing.
    std::optional<engine::Point> targetPoint(const TipKind& row, float& liveHeight) const;
    void placeFinger(const TipKind& row, float liveHeight);
    void addSparks();

    engine::Sprite* fingerSprite = nullptr;
    engine::Sprite* firstCompanion = nullptr;
    engine::Sprite* secondCompanion = nullptr;
    engine::Button* copy = nullptr;
    eButtonTipType tipType = TIP_DICE;
    bool found = false;
};
