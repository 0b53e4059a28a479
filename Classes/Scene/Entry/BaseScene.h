#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Ref.h"

/// A scene object of the game: made once at start-up, it builds a new engine scene each time the game
/// enters its state. It holds that scene weakly, so a scene the engine has released is gone from here too.
class BaseScene {
public:
    virtual ~BaseScene() = default;

    /// Builds a new engine scene with the scene's content and returns it.
    virtual engine::Ref<engine::Scene> setUp() = 0;
    /// The per-frame tick, for the scenes that have one; the game calls it.
    virtual void tick(float) {}
    /// The engine scene of the last set-up, or null once the engine has released it.
    engine::Scene* getScene() const { return built.lock().get(); }

protected:
    /// A fresh engine scene, remembered as this object's.
    engine::Ref<engine::Scene> newScene();

private:
    engine::Weak<engine::Scene> built;
};
