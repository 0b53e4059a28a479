#pragma once

#include "Game/GameData.h"
#include "Scene/UILayer/SysUILayer/CharLayer.h"
#include "Widget/BaseUILayer.h"

namespace engine {
class Button;
}

class VoLabelTTF;

/// The chat strip at the bottom left of the board: the newest line, slid in and out by its toggle; a
/// press opens the chat window.
class CharSmallLayer : public engine::Factory<CharSmallLayer, BaseUILayer> {
public:
    bool init();

    void getServerSend(const CharInfoShow* line);
    void changeState(CHARSTATE state);
    void touchCharAction();
    void touchCharMove();
    void setLayerTouchEnable(bool on) override;
    bool touchBegan(const engine::Touch&) override { return true; }
    void onEnter() override;

    CHARSTATE state() const { return charState; }
    engine::Button* stripButton() const { return strip; }
    engine::Button* slideToggle() const { return toggle; }
    VoLabelTTF* lineLabel() const { return line; }

private:
    engine::Button* toggle = nullptr;
    engine::Button* strip = nullptr;
    VoLabelTTF* line = nullptr;
    CHARSTATE charState = CHAR_CLOSED;
};
