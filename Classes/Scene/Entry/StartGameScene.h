#pragma once

#include "Scene/Entry/BaseScene.h"

class VoLabelTTF;

/// The first scene: loads the interface texts and shows one line for a tenth of a second before the
/// logo scene.
class StartGameScene : public BaseScene {
public:
    static constexpr float kShownSeconds = 0.1f;

    engine::Ref<engine::Scene> setUp() override;
    void tick(float seconds) override;
    void scheOnceFunction();

private:
    /// Seconds since the set-up; the logo state is asked for once.
    float elapsed = 0;
    bool logoRequested = false;
    VoLabelTTF* label = nullptr;
};
