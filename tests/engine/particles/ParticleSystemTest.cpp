/*
 * Steps particle systems by hand with fixed time steps, then checks how many particles live and
 * which pixels they light. The fixture seeds the shared random generator, packs the particle
 * picture and clears a small software canvas, all before a system is created. The counts follow
 * from the emission rate, the particle life and the duration of the system, so a change to the
 * step sizes changes the expected numbers too.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/base/Random.h"
#include "support/Pack.h"
#include "support/Pixels.h"

using namespace engine;

namespace {

constexpr Color kDark{40, 40, 40};

struct ParticleTest : testing::Test {
    TestPack pack;
    std::unique_ptr<Canvas> canvas = Canvas::createSoftware({100, 100});
    DrawingOn drawing{*canvas};
    void SetUp() override {
        chance() = Random(7);
        pack.picture("sys_fire.png", {8, 8}, {200, 100, 0, 255});
        canvas->clear(kDark);
    }
    // Ten particles a second, of constant size, that live ten seconds. The limit of 20 is not
    // reached in the tests, so the rate alone decides how many are born.
    static EmitterSettings steady() {
        EmitterSettings settings;
        settings.totalParticles = 20;
        settings.emissionRate = 10;
        settings.life = 10;
        settings.startSize = settings.endSize = 6;
        return settings;
    }
};

} // namespace

TEST_F(ParticleTest, GravityModeFliesAlongTheAngleAndAddsLight) {
    EmitterSettings settings = steady();
    settings.angle = 90;
    settings.speed = 40;
    auto fire = ParticleSystem::create(settings, "sys_fire.png");
    fire->setPosition(50, 10);
    // One particle is due every 0.1 s: 0.15 s gives the first and leaves 0.05 s over. The ten
    // steps below bring the total to 1.15 s and so to 11 particles.
    fire->update(0.15f);
    EXPECT_EQ(fire->particleCount(), 1);
    for (int step = 0; step < 10; ++step)
        fire->update(0.1f);
    EXPECT_EQ(fire->particleCount(), 11);
    fire->visit(*canvas, Affine::identity());

    const Pixels shot(*canvas);
    // The first particle has flown about 40 units up; light adds to the dark ground.
    EXPECT_THAT(shot.at(50, 50), Near(Color{240, 140, 40}));
    EXPECT_THAT(shot.at(50, 90), Near(kDark));
    EXPECT_THAT(shot.at(40, 50), Near(kDark));
}

TEST_F(ParticleTest, RadiusModeCirclesTheCentre) {
    EmitterSettings settings = steady();
    settings.mode = EmitterSettings::Mode::Radius;
    settings.startRadius = settings.endRadius = 30;
    settings.angle = 90;
    settings.rotatePerSecond = 0;
    auto ring = ParticleSystem::create(settings, "sys_fire.png");
    // Plain blending shows the picture's own colour; adding light would give (240, 140, 40) on
    // this ground.
    ring->setBlend(Blend::Normal);
    ring->setPosition(50, 50);
    ring->update(0.15f);
    ring->update(0.01f);
    ring->visit(*canvas, Affine::identity());
    const Pixels shot(*canvas);
    // At an angle of 90 the particle stands below the centre: y = 50 - 30 = 20. The centre itself
    // stays empty.
    EXPECT_THAT(shot.at(50, 20), Near(Color{200, 100, 0}));
    EXPECT_THAT(shot.at(50, 50), Near(kDark));
}

TEST_F(ParticleTest, AFinishedSystemRemovesItselfOnceItsLastParticleDies) {
    EmitterSettings settings = steady();
    settings.duration = 0.5f;
    settings.life = 1;
    auto parent = Node::create();
    auto burst = ParticleSystem::create(settings, "sys_fire.png");
    burst->setAutoRemoveOnFinish(true);
    parent->addChild(burst);
    // Six steps pass the duration of 0.5 s, so emission has ended with 0.5 * 10 = 5 particles.
    for (int step = 0; step < 6; ++step)
        burst->update(0.1f);
    EXPECT_FALSE(burst->isActive());
    const int emitted = burst->particleCount();
    EXPECT_EQ(emitted, 5);
    // At 1.1 s the youngest particles have not yet lived their full second, so the system must
    // stay with its parent. At 1.7 s they are all dead, and it goes.
    burst->update(0.5f);
    EXPECT_EQ(burst->parent(), parent.get());
    burst->update(0.6f);
    // Still usable after its removal because the test holds a reference of its own.
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_EQ(burst->parent(), nullptr);

    // An endless one runs until it is stopped.
    settings.duration = -1;
    auto endless = ParticleSystem::create(settings, "sys_fire.png");
    for (int step = 0; step < 100; ++step)
        endless->update(0.1f);
    EXPECT_TRUE(endless->isActive());
    // Births and deaths balance at 10 a second times 1 s of life. The tolerance of one allows for
    // a birth or death that falls on the edge of a step.
    EXPECT_NEAR(endless->particleCount(), 10, 1);
}
