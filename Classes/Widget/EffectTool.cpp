/*
 * Turns an effect type into a ready particle system. Each preset function starts from the shared
 * base settings and overrides what its effect needs; the factory picks one preset, creates the
 * system with the common texture and sets the clean-up and blending that all effects share. No
 * state is kept between calls.
 */
#include "Widget/EffectTool.h"

#include "engine/particles/ParticleSystem.h"

namespace {

constexpr std::string_view kParticleTexture = "sys_fire.png";
// An endless emitter never finishes, so the removal on finish does not clear it: whoever shows
// such an effect must take it away.
constexpr float kNeverStops = -1;
constexpr float kAsAtStart = -1;

// The base for every preset. A field set neither here nor in the preset keeps the default of
// EmitterSettings, so a change here reaches all five effects.
engine::EmitterSettings common() {
    engine::EmitterSettings settings;
    settings.startSpinVariance = 0;
    settings.endSpinVariance = 0;
    settings.endColorVariance = {0, 0, 0, 0};
    settings.angle = 90;
    return settings;
}

// Particles start on a wide ring, about 335 to 553 from the centre, and turn while they are drawn
// in to a radius near zero. Half a second at 352.941 per second emits about 176 of them, well
// below the total of 500.
engine::EmitterSettings captionBurst() {
    auto s = common();
    s.totalParticles = 500;
    s.mode = engine::EmitterSettings::Mode::Radius;
    s.duration = 0.5f;
    s.life = 1, s.lifeVariance = 0.2f;
    s.angleVariance = 360;
    s.startSize = 17, s.startSizeVariance = 0;
    s.endSize = 11, s.endSizeVariance = 0;
    s.startSpin = 30, s.endSpin = 15;
    s.startColor = {0.988f, 0.482f, 0.818f, 1};
    s.startColorVariance = {0, 0, 0, 0};
    s.endColor = {1, 0.647f, 0.441f, 1};
    s.startRadius = 444.118f, s.startRadiusVariance = 108.824f;
    s.endRadius = -5.882f, s.endRadiusVariance = -5.882f;
    s.rotatePerSecond = 88.235f, s.rotatePerSecondVariance = 29.412f;
    s.emissionRate = 352.941f;
    return s;
}

// Endless, in all directions, shrinking from a large size to 2. At 176.471 per second and a mean
// life of 2 s about 353 would be alive, so the total of 305 is what holds the number down.
engine::EmitterSettings captionGlow() {
    auto s = common();
    s.totalParticles = 305;
    s.duration = kNeverStops;
    s.life = 2, s.lifeVariance = 1;
    s.angleVariance = 360;
    s.startSize = 62, s.startSizeVariance = 17;
    s.endSize = 2, s.endSizeVariance = 0;
    s.startColor = {1, 0.453f, 0.718f, 1};
    s.startColorVariance = {0.441f, 0.347f, 0.176f, 0};
    s.endColor = {0.929f, 0.071f, 0.929f, 1};
    s.gravity = {94.118f, 58.824f};
    s.speed = 105.882f, s.speedVariance = 5;
    s.emissionRate = 176.471f;
    return s;
}

// A single shower of about 110 particles (108 per second for 1.024 s) that keep their size while
// gravity pulls them upwards.
engine::EmitterSettings sparks() {
    auto s = common();
    s.totalParticles = 150;
    s.duration = 1.024f;
    s.life = 0.979f, s.lifeVariance = 1;
    s.angleVariance = 343.059f;
    s.startSize = 14, s.startSizeVariance = 2;
    s.endSize = kAsAtStart, s.endSizeVariance = 0;
    s.startColor = {0.318f, 0.559f, 1, 1};
    s.startColorVariance = {0, 0, 0.2f, 0.1f};
    // With additive blending black adds nothing, so fading to black makes the particle vanish
    // although its alpha stays 1.
    s.endColor = {0, 0, 0, 1};
    s.positionVariance = {8, 8.765f};
    s.gravity = {0, 100.882f};
    s.speed = 58.824f, s.speedVariance = 0;
    s.emissionRate = 108;
    return s;
}

// Endless and kept close to its source: without gravity, and at a speed of 2 to 12 for at most 2
// s, a particle drifts no further than about 24.
engine::EmitterSettings buttonTip() {
    auto s = common();
    s.totalParticles = 170;
    s.duration = kNeverStops;
    s.life = 1.412f, s.lifeVariance = 0.588f;
    s.angleVariance = 360;
    s.startSize = 10, s.startSizeVariance = 6;
    s.endSize = 2, s.endSizeVariance = -1;
    s.startColor = {1, 0.471f, 0, 1};
    s.startColorVariance = {0, 0, 0, 0};
    s.endColor = {0.929f, 0.965f, 0, 1};
    s.gravity = {0, 0};
    s.speed = 7, s.speedVariance = 5;
    s.emissionRate = 130;
    return s;
}

// A short puff of about 33 particles (90.824 per second for 0.362 s), sent almost straight up,
// between 80 and 100 degrees, from a patch around the source.
engine::EmitterSettings flyingAttack() {
    auto s = common();
    s.totalParticles = 117;
    s.duration = 0.362f;
    s.life = 0.706f, s.lifeVariance = 0.25f;
    s.angleVariance = 10;
    s.startSize = 16, s.startSizeVariance = 4;
    s.endSize = kAsAtStart, s.endSizeVariance = 0;
    s.startColor = {1, 0.365f, 0.724f, 1};
    s.startColorVariance = {0, 0, 0, 0};
    s.endColor = {0, 0, 0, 1};
    s.positionVariance = {40, 20};
    s.gravity = {0, 0};
    s.speed = 58.824f, s.speedVariance = -23.529f;
    s.emissionRate = 90.824f;
    return s;
}

} // namespace

engine::Ref<engine::ParticleSystem> EffectTool::CreateEffect(EeffectType type) {
    engine::EmitterSettings settings;
    switch (type) {
    case EFFECT_CAPTION_BURST: settings = captionBurst(); break;
    case EFFECT_CAPTION_GLOW: settings = captionGlow(); break;
    case EFFECT_SPARKS: settings = sparks(); break;
    case EFFECT_BUTTON_TIP: settings = buttonTip(); break;
    case EFFECT_FLYING_ATTACK: settings = flyingAttack(); break;
    default: return nullptr;
    }
    auto system = engine::ParticleSystem::create(settings, kParticleTexture);
    // A listed type can give null too, when the system cannot be made, so callers must check every
    // result.
    if (!system)
        return nullptr;
    system->setAutoRemoveOnFinish(true);
    system->setBlend(engine::Blend::Additive);
    return system;
}
