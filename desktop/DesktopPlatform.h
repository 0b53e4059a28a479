#pragma once

#include "Game/StorePlatform.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace desktop {

/// The store platform of the desktop: it signs in as the user the host was started with, confirms a
/// logout, and settles payments without money where the practice server credits them; on any other
/// server it reports them not paid. It answers on the main thread in the next frame, as a platform
/// screen would after it closes.
class DesktopPlatform : public StorePlatform {
public:
    DesktopPlatform(int user, bool practiceServer);
    ~DesktopPlatform() override;

    void login() override;
    void logout() override;
    void exit() override {}
    void enterPlatform() override;
    void pay(std::string_view order, float price, int count, int amount) override;
    DeviceTexts deviceTexts() override;

    /// The receipts it answered payments with, oldest first.
    const std::vector<std::string>& receipts() const { return given; }

private:
    void nextFrame(std::function<void()> answer);

    int user;
    bool practice;
    engine::Ref<engine::Node> answers;
    unsigned pending = 0;
    std::vector<std::string> given;
};

} // namespace desktop
