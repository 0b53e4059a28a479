#pragma once

#include "Widget/BaseUILayer.h"
#include "engine/input/Touch.h"

namespace engine {
class Button;
class Sprite;
} // namespace engine

/// The exit box: a small panel over a dimmed screen with a text picture and two buttons. Kind 0 asks
/// whether to quit (the back key on the board); kinds 1 to 4 offer to connect again or to quit.
class ExitMenu : public engine::Factory<ExitMenu, BaseUILayer> {
public:
    enum BoxType : int32_t {
        BOX_QUIT = 0,
        BOX_CONNECTION_LOST = 1,
        BOX_LOGIN_SERVER_DOWN = 2,
        BOX_GAME_SERVER_DOWN = 3,
        BOX_LOGGED_IN_ELSEWHERE = 4,
    };
    static constexpr int kTouchPriority = -177;
    static constexpr int kButtonPriority = -178;
    static constexpr engine::Color kDimming{0, 0, 0, 128};

    /// Whether any exit box is shown: set by every box as it is built, cleared by every box that leaves.
    static bool isShown();

    virtual bool init(BoxType kind);
    void setShowText();
    void touchYesAction();
    void touchNoAction();
    void touchCloseAction();

    BoxType kind() const { return boxKind; }
    engine::Sprite* panel() const { return panelSprite; }
    engine::Sprite* textImage() const { return textSprite; }
    engine::Button* leftButton() const { return yesButton; }
    engine::Button* rightButton() const { return noButton; }
    engine::Button* closeButton() const { return closeButtonNode; }

    bool touchBegan(const engine::Touch&) override { return true; }
    void onEnterAfterTransition() override;
    void onExit() override;
    void draw(engine::Canvas& canvas, const engine::Affine& nodeToWorld) override;

private:
    engine::Sprite* panelSprite = nullptr;
    engine::Sprite* textSprite = nullptr;
    BoxType boxKind = BOX_QUIT;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Button* closeButtonNode = nullptr;
};

/// The back key: on the board, and while no exit box is shown, it opens the quit box.
class KeyBack : public engine::KeypadHandler {
public:
    void keyBackClicked() override;
};
