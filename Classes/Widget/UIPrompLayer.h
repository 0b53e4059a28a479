#pragma once

#include "Widget/BaseUILayer.h"

#include <deque>
#include <string>
#include <string_view>

class VoLabelTTF;

/// The board's announcement bar: a grey strip near the top of the screen in which the server's
/// announcements glide in from the right, one after another. While the screen is busy the UI manager
/// holds a new run back.
class UIPrompLayer : public engine::Factory<UIPrompLayer, BaseUILayer> {
public:
    static constexpr float kBarHeight = 40;
    /// The strip's lower edge stands this far below the top of the screen.
    static constexpr float kDropFromTop = 120;
    static constexpr engine::Color kBarColour{100, 100, 100, 140};
    /// Under the translucent grey, so that the cyan text reads over the gold buttons below the bar too.
    static constexpr engine::Color kPlateColour{20, 12, 8, 170};
    static constexpr engine::Color kTextColour{20, 233, 229};
    static constexpr float kGlideSeconds = 8;

    bool init();
    void AddMessage(std::string_view text);
    void setHoldBack() { holdBack = true; }
    void RelaseDelayShow();

    void initLayerShow();
    void initLabelShow();
    void showLabelEnd();
    void showLayerEnd();
    void thisVisibleFalse();
    /// Puts the first waiting text on the label; false when none waits.
    bool setTextString();

    bool isShowing() const { return showing; }
    bool isHeldBack() const { return holdBack; }
    const std::deque<std::string>& queue() const { return promptQueue; }
    VoLabelTTF& label() const { return *textLabel; }
    engine::LayerColor& bar() const { return *strip; }
    void onExit() override;

private:
    std::deque<std::string> promptQueue;
    VoLabelTTF* textLabel = nullptr;
    engine::LayerColor* strip = nullptr;
    bool showing = false;
    bool holdBack = false;
};
