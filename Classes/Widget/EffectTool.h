#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

/// The particle presets of the tutorial's captions and button tips and the battle's flying attack.
enum EeffectType : int32_t {
    EFFECT_CAPTION_BURST = 1,
    EFFECT_CAPTION_GLOW = 2,
    EFFECT_SPARKS = 3,
    EFFECT_BUTTON_TIP = 4,
    EFFECT_FLYING_ATTACK = 5,
};

class EffectTool {
public:
    /// Null for any other type. The system blends additively and removes itself once it has finished.
    static engine::Ref<engine::ParticleSystem> CreateEffect(EeffectType type);
};
