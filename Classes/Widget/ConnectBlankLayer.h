#pragma once

#include "Widget/BaseUILayer.h"

class VoLabelTTF;

/// The waiting blanket: an invisible full-screen layer that takes every touch while a reply is awaited.
/// After 3 s it darkens the screen and shows the connecting text with running dots; 30 s later it gives
/// up and opens the connection-lost box instead.
class ConnectBlankLayer : public engine::Factory<ConnectBlankLayer, BaseUILayer> {
public:
    static constexpr int kTouchPriority = -120;
    static constexpr float kShowDelay = 3.0f;
    static constexpr float kTickInterval = 0.1f;
    static constexpr float kGiveUpSeconds = 30;
    static constexpr engine::Color kShade{0, 0, 0, 100};

    bool init();
    bool touchBegan(const engine::Touch&) override { return true; }
    void onExit() override;

    /// Null until the text shows.
    VoLabelTTF* text() const { return textLabel; }

private:
    void showText();
    void textTick();

    VoLabelTTF* textLabel = nullptr;
    int dotCount = 0;
    int tickCount = 0;
    float tickInterval = kTickInterval;
};
