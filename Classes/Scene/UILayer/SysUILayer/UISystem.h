#pragma once

#include "Widget/BaseUILayer.h"

namespace engine {
class Switch;
}
class VoLabelTTF;

/// The settings page (UITYPE 27): the music and sound switches, the current server with a button that
/// starts a change of server, and an about button.
class UISystem : public engine::Factory<UISystem, BaseUILayer> {
public:
    /// Fails when the server list ends before its count, without the current server.
    bool init();
    void valueChanged(engine::Switch& changed);
    void touchChangeServerAction();
    void touchAboutAction();
    void touchBackAction();

    engine::Switch* musicSwitch() const { return music; }
    engine::Switch* effectSwitch() const { return effect; }
    VoLabelTTF* serverNameLabel() const { return serverName; }
    engine::Button* changeServerButton() const { return changeServer; }

private:
    VoLabelTTF* serverName = nullptr;
    engine::Button* changeServer = nullptr;
    engine::Button* about = nullptr;
    engine::Button* close = nullptr;
    engine::Switch* music = nullptr;
    engine::Switch* effect = nullptr;
};
