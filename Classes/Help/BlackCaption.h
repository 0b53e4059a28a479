#pragma once

#include "Widget/BaseUILayer.h"

#include <string>

namespace engine {
class Action;
class LayerColor;
class ParticleSystem;
class Sprite;
} // namespace engine
class VoLabelTTF;

/// The tutorial's full-screen caption: a black screen on which a text types itself out, then an arrow
/// that asks for a tap. The tap ends it, and after the first battle a sweep of sparks crosses the screen
/// first. A moment later the tutorial goes on; its next step closes the caption. The text follows the
/// tutorial's counter: the opening, after the first battle, and the end of the first map (on a scroll).
class BlackCaption : public engine::Factory<BlackCaption, BaseUILayer> {
public:
    enum State : int32_t { TYPING = 0, TYPED = 1, SWEEPING = 2, CLOSING = 4 };
    static constexpr int kTouchPriority = -60;
    /// Bytes typed each tick.
    static constexpr size_t kBytesPerTick = 6;
    static constexpr float kTypingInterval = 0.15f;
    static constexpr float kClosingInterval = 0.8f;
    static constexpr float kSweepSeconds = 1.85f;

    bool init();
    void tick(float seconds) override;
    void updateText();
    void dead();
    void setStrValue();
    bool touchBegan(const engine::Touch& touch) override;

    State state() const { return captionState; }
    const std::string& text() const { return captionText; }
    VoLabelTTF* label() const { return captionLabel; }
    engine::Sprite* arrow() const { return arrowSprite; }

private:
    void sweep();

    State captionState = TYPING;
    VoLabelTTF* captionLabel = nullptr;
    engine::LayerColor* backdropColour = nullptr;
    std::string captionText;
    float elapsed = 0;
    float interval = kTypingInterval;
    size_t shownLength = 0;
    size_t textLength = 0;
    engine::Ref<engine::ParticleSystem> movingEmitter;
    bool sweepStarted = false;
    engine::Ref<engine::Action> sweepMove;
    /// What carries the move: the emitter, or a bare node without it.
    engine::Node* sweepNode = nullptr;
    engine::Sprite* arrowSprite = nullptr;
    int32_t counter = 0;
    bool advanced = false;
};
