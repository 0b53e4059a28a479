#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace engine {
class Sprite;
}

/// A frame animation of the effect table that plays once and removes itself, or repeats until its
/// owner removes it. Given the battle's action manager, it follows the battle's pause and speed.
class SkillEffect : public engine::Factory<SkillEffect, engine::Node> {
public:
    /// False when the pack lacks the first frame "<name>_1.png".
    bool init(std::string_view name, int frameCount, float frameDelay, float loopDelay, bool loop, bool flip,
              float startDelay, engine::Ref<engine::ActionManager> manager);

    virtual void pause();
    virtual void resume();
    virtual void dead();
    engine::Sprite& sprite() const { return *picture; }

private:
    /// Held, so that pausing after the end is harmless.
    engine::Ref<engine::Sprite> picture;
};
