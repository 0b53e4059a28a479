#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// Colours with shares from 0 to 1, as emitter settings give them.
struct ColorShare {
    float r = 1, g = 1, b = 1, a = 1;
};

/// How an emitter sends out its particles. A duration of -1 never stops; an end size of -1 keeps the
/// start size. Angles are degrees counter-clockwise from the right.
struct EmitterSettings {
    enum class Mode { Gravity, Radius };
    Mode mode = Mode::Gravity;
    int totalParticles = 100;
    float duration = -1;
    float life = 1, lifeVariance = 0;
    float angle = 90, angleVariance = 0;
    float startSize = 10, startSizeVariance = 0;
    float endSize = -1, endSizeVariance = 0;
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    ColorShare startColor, startColorVariance{0, 0, 0, 0};
    ColorShare endColor, endColorVariance{0, 0, 0, 0};
    Point positionVariance;
    float emissionRate = 10;
    // Gravity mode.
    Point gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelerationVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
    // Radius mode.
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
};

/// Quads of one texture, moved every frame. Chance comes from the game's one random source.
class ParticleSystem : public Factory<ParticleSystem, Node> {
public:
    bool init(const EmitterSettings& settings, std::string_view textureFile);

    const EmitterSettings& settings() const { return config; }
    void setBlend(Blend blend) { blending = blend; }
    /// Once its duration has passed and its last particle has died it removes itself.
    void setAutoRemoveOnFinish(bool remove) { autoRemove = remove; }
    bool isActive() const { return active; }
    int particleCount() const { return static_cast<int>(particles.size()); }
    void stopSystem();
    void resetSystem();

    void onEnter() override;
    void update(float seconds) override;
    void draw(Canvas& canvas, const Affine& nodeToWorld) override;

private:
    struct Particle {
        Point position, start, direction;
        float radius = 0, radiusDelta = 0, angle = 0, degreesPerSecond = 0;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        ColorShare color, colorDelta;
        float size = 0, sizeDelta = 0, rotation = 0, rotationDelta = 0, timeToLive = 0;
    };
    void emit();

    EmitterSettings config;
    Ref<Texture> texture;
    Blend blending = Blend::Additive;
    bool autoRemove = false;
    bool active = true;
    float elapsed = 0;
    float emitCounter = 0;
    std::vector<Particle> particles;
};

} // namespace engine
