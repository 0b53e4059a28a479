#pragma once

#include "Widget/BaseUILayer.h"

namespace engine {
class Sprite;
}
class VoLabelTTF;

/// A floating message: a one-line strip in the middle of the screen that holds for 1.8 s and then
/// shrinks away. It never takes a touch. The UI manager starts, ages and removes it.
class MessageHoverLayer : public engine::Factory<MessageHoverLayer, BaseUILayer> {
public:
    enum MSGHOVERSTATE : int32_t { HOVER_WAIT = 0, HOVER_SHOW = 1, HOVER_HOLD = 2, HOVER_SHRINK = 3 };
    static constexpr int kTouchPriority = -58;
    static constexpr float kHeight = 50;
    static constexpr float kTextMargin = 80;
    static constexpr float kShortestWidth = 280;

    bool init();
    /// The text of the message type and text that the UI manager keeps.
    void initText();
    /// One frame of its life: shown, holding, shrinking, dead.
    void tick(float delta) override;

    void pause();
    void resume();
    void changeState(MSGHOVERSTATE state);
    MSGHOVERSTATE state() const { return hoverState; }
    void pushUp();
    void dead() { deadFlag = true; }
    bool isDead() const { return deadFlag; }
    void setLayerVisible(bool visible) { setVisible(visible); }
    void upEnd() {}

    bool touchBegan(const engine::Touch&) override { return false; }
    const std::string& text() const;

private:
    float shrinkTime = 0.3f;
    float holdTime = 1.8f;
    float elapsed = 0;
    bool paused = false;
    bool deadFlag = false;
    engine::Sprite* backLeft = nullptr;
    engine::Sprite* backMiddle = nullptr;
    engine::Sprite* backRight = nullptr;
    VoLabelTTF* textLabel = nullptr;
    MSGHOVERSTATE hoverState = HOVER_WAIT;
};

/// The three-piece strip of the floating messages and the tip bar, `width` wide; the middle piece
/// stretches, anchored at its centre or at its left end.
void addMessageBack(engine::Node& strip, float width, bool middleCentred);
/// The strip's width for a text of `textWidth`: a margin wider, no narrower than 280, no wider than the
/// screen.
float messageStripWidth(float textWidth);
