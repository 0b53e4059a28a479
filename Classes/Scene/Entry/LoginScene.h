#pragma once

#include "Scene/Entry/BaseScene.h"
#include "engine/controls/TextField.h"

#include <string>

namespace engine {
class Sprite;
}
class VoLabelTTF;
class LoginScene;

/// The own-account form's touch layer: two text fields, tapped open and closed. The form is laid out on
/// a 960 x 640 page, which the layer scales to the screen.
class LoginLayer : public engine::Factory<LoginLayer, engine::Layer> {
public:
    static constexpr engine::Size kFormSize{960, 640};
    static constexpr engine::Rect kAccountArea{{166, 397}, {631, 90}};
    static constexpr engine::Rect kPasswordArea{{166, 277}, {631, 90}};
    /// A touch that moves further than this is a drag and taps nothing.
    static constexpr int kTapSlack = 5;

    bool init(LoginScene& owner);
    void registerForTouches() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    std::string getName() const { return account->text(); }
    const std::string& getPassword() const { return password; }
    /// Opens the keyboard for a field that was tapped, closes it for one that was not.
    void onClickTrackNode(bool inside, int field);

private:
    LoginScene* scene = nullptr;
    engine::TextField* account = nullptr;
    engine::TextField* passwordField = nullptr;
    std::string password; // the field shows only marks
    engine::Point touchBegin;
};

/// The own-account login: a form with an account and a password, a remember-password tick box and a
/// red status line for the login server's two refusals. No button of this edition leads here.
class LoginScene : public BaseScene {
public:
    /// The status lines of `returnMsg`.
    static constexpr int kWrongPassword = 0;
    static constexpr int kNoSuchAccount = 1;

    engine::Ref<engine::Scene> setUp() override;

    void getTouchBegin(engine::Point) {}
    void getTouchEnd(engine::Point point);
    void copyPassword();
    void changeIsSavePassword();
    void returnMsg(int code);
    /// The login server accepted the account: remember it and go back to the server list.
    void loggedIn();
    /// Remembers the account and asks for the map.
    void gotoGame();

    VoLabelTTF* statusLabel() const { return status; }
    LoginLayer* form() const { return layer; }
    engine::Sprite* backgroundSprite() const { return background; }

private:
    engine::Sprite* background = nullptr;
    engine::Sprite* okButton = nullptr;
    engine::Sprite* tickBox = nullptr;
    VoLabelTTF* status = nullptr;
    LoginLayer* layer = nullptr;
};
