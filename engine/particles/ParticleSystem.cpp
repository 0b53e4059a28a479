/*
 * Runs a particle emitter as a scene node and draws its live particles as tinted quads of one
 * texture. Entering the scene asks for frame updates; an update first emits what is due, then
 * ages, moves and recolours the live particles. Emission fixes a particle's start values and its
 * rates of change, so later steps only add rate times seconds. Stopping ends emission but lets
 * live particles finish, while resetting drops them and starts again.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The settings' marks for "never stops" and "keeps its start size" (or radius).
constexpr float kEndless = -1;
constexpr float kSameAsStart = -1;
constexpr float kFullShare = 255;

/// A draw in [-1, 1): how far a value strays within its variance.
float stray() {
    return chance().unit() * 2 - 1;
}

float radians(float degrees) {
    return degrees * Affine::kRadiansPerDegree;
}

// The braces evaluate left to right, so red, green, blue and alpha take their random draws in that
// order. Clamping keeps a wide variance within 0 to 1.
ColorShare varied(const ColorShare& base, const ColorShare& variance) {
    auto share = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return {share(base.r + variance.r * stray()), share(base.g + variance.g * stray()),
            share(base.b + variance.b * stray()), share(base.a + variance.a * stray())};
}

uint8_t byteOf(float share) {
    return static_cast<uint8_t>(std::lround(std::clamp(share, 0.0f, 1.0f) * kFullShare));
}

} // namespace

bool ParticleSystem::init(const EmitterSettings& settings, std::string_view textureFile) {
    config = settings;
    texture = TextureCache::shared().load(textureFile);
    // A negative total must become 0 first: converted to size_t it would ask for an enormous
    // reserve.
    particles.reserve(static_cast<size_t>(std::max(0, config.totalParticles)));
    return true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Live particles stay in the list and play out in later updates. Only resetSystem makes the
// emitter active again.
void ParticleSystem::stopSystem() {
    active = false;
    elapsed = config.duration;
    emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    active = true;
    elapsed = 0;
    emitCounter = 0;
    particles.clear();
}

void ParticleSystem::emit() {
    Particle p;
    p.timeToLive = std::max(0.0f, config.life + config.lifeVariance * stray());
    p.position = {config.positionVariance.x * stray(), config.positionVariance.y * stray()};
    p.start = p.position;

    // The floor keeps the rates below from dividing by zero when the drawn life is 0.
    const float life = std::max(p.timeToLive, 1e-6f);
    p.color = varied(config.startColor, config.startColorVariance);
    const ColorShare end = varied(config.endColor, config.endColorVariance);
    p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    p.size = std::max(0.0f, config.startSize + config.startSizeVariance * stray());
    // A kept size takes no random draw and leaves the rate at 0. Otherwise, going from 10 to 30
    // over 2 seconds gives 10 per second.
    if (config.endSize != kSameAsStart) {
        const float endSize = std::max(0.0f, config.endSize + config.endSizeVariance * stray());
        p.sizeDelta = (endSize - p.size) / life;
    }
    p.rotation = config.startSpin + config.startSpinVariance * stray();
    const float endSpin = config.endSpin + config.endSpinVariance * stray();
    p.rotationDelta = (endSpin - p.rotation) / life;

    const float angle = radians(config.angle + config.angleVariance * stray());
    if (config.mode == EmitterSettings::Mode::Gravity) {
        const float speed = config.speed + config.speedVariance * stray();
        p.direction = Point{std::cos(angle), std::sin(angle)} * speed;
        p.radialAcceleration = config.radialAcceleration + config.radialAccelerationVariance * stray();
        p.tangentialAcceleration =
            config.tangentialAcceleration + config.tangentialAccelerationVariance * stray();
    } else {
        p.radius = config.startRadius + config.startRadiusVariance * stray();
        if (config.endRadius != kSameAsStart) {
            const float endRadius = config.endRadius + config.endRadiusVariance * stray();
            p.radiusDelta = (endRadius - p.radius) / life;
        }
        p.angle = angle;
        // Holds radians per second despite the field's name, to match the angle it is added to.
        p.degreesPerSecond = radians(config.rotatePerSecond + config.rotatePerSecondVariance * stray());
    }
    particles.push_back(p);
}

void ParticleSystem::update(float seconds) {
    if (active && config.emissionRate > 0) {
        const float interval = 1 / config.emissionRate;
        // The counter stands still while the list is full, so freed places are not filled by a
        // burst of saved-up time.
        if (static_cast<int>(particles.size()) < config.totalParticles)
            emitCounter += seconds;
        // With a rate of 10 the interval is 0.1, so a step of 0.25 emits two particles and carries
        // 0.05 over to the next update.
        while (static_cast<int>(particles.size()) < config.totalParticles && emitCounter > interval) {
            emit();
            emitCounter -= interval;
        }
        elapsed += seconds;
        if (config.duration != kEndless && config.duration < elapsed)
            stopSystem();
    }

    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.timeToLive -= seconds;
        if (p.timeToLive <= 0) {
            // Overwrites the dead particle with the last one, so removal moves no others. The
            // index stays put because the particle now in this slot has not been aged yet; order
            // in the list is not kept.
            p = particles.back();
            particles.pop_back();
            continue;
        }
        if (config.mode == EmitterSettings::Mode::Gravity) {
            const float distance = std::hypot(p.position.x, p.position.y);
            // A particle exactly at the centre has no outward direction; the zero vector leaves
            // only gravity acting on it.
            const Point radial = distance > 0 ? p.position / distance : Point{};
            // The outward direction turned a quarter counter-clockwise: (1, 0) becomes (0, 1).
            const Point tangential{-radial.y, radial.x};
            const Point acceleration =
                radial * p.radialAcceleration + tangential * p.tangentialAcceleration + config.gravity;
            p.direction += acceleration * seconds;
            p.position += p.direction * seconds;
        } else {
            p.angle += p.degreesPerSecond * seconds;
            p.radius += p.radiusDelta * seconds;
            p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color = {p.color.r + p.colorDelta.r * seconds, p.color.g + p.colorDelta.g * seconds,
                   p.color.b + p.colorDelta.b * seconds, p.color.a + p.colorDelta.a * seconds};
        p.size = std::max(0.0f, p.size + p.sizeDelta * seconds);
        p.rotation += p.rotationDelta * seconds;
        ++i;
    }
    markDirty();

    // Also applies after stopSystem was called from outside. It comes last, so no member is used
    // once the parent has let go of the node.
    if (!active && particles.empty() && autoRemove)
        removeFromParent();
}

void ParticleSystem::draw(Canvas& canvas, const Affine& nodeToWorld) {
    if (!texture || particles.empty())
        return;
    const Rect whole{{0, 0}, texture->pixelSize()};
    const float opacity = static_cast<float>(this->opacity()) / kFullShare;
    for (const Particle& p : particles) {
        if (p.size <= 0)
            continue;
        // Read from right to left: the unit square grows to the particle's size, is centred on the
        // origin, turns about that centre, then moves to its position.
        const Affine place = Affine::translation(p.position) * Affine::rotation(p.rotation) *
                             Affine::translation({-p.size / 2, -p.size / 2}) *
                             Affine::scaling(p.size, p.size);
        canvas.drawTexture(
            *texture, whole, nodeToWorld * place,
            {byteOf(p.color.r), byteOf(p.color.g), byteOf(p.color.b), byteOf(p.color.a * opacity)}, blending);
    }
}

} // namespace engine
