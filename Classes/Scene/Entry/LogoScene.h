#pragma once

#include "Scene/Entry/BaseScene.h"

namespace engine {
class Sprite;
}

/// The logo scene: loads every table, plays the login music under the title with drifting clouds, then
/// connects to the login server and starts the store platform's sign-in. It also carries the two steps
/// after a successful login: asking for the server list, and moving on to it.
class LogoScene : public BaseScene {
public:
    static constexpr int kClouds = 8;
    /// The time the logo plays before the connection is made.
    static constexpr float kNetworkDelay = 2.5f;

    engine::Ref<engine::Scene> setUp() override;

    static void initNetwork();
    static void connectToServerList();
    static void loginCallFunc();
    static void gotoGame();

private:
    void addCloud(engine::Node& parent, engine::Size window, float backgroundHeight);

    engine::Sprite* titleGroup = nullptr;
    engine::Sprite* logo = nullptr;
    float networkDelay = kNetworkDelay;
};
