/*
 * Runs particle systems on an engine with fixed 1/60 s frames and no renderer kit, and checks the
 * particles themselves. One test takes each listed preset from emission through Stop to its last
 * particle; the other compares emission and fall with figures worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

class ParticlePresetTest : public ::testing::TestWithParam<ParticlePreset> {
protected:
    Engine engine{EngineConfig{.seed = 1, .fixedFrameDelta = 1.0 / 60}};
};

TEST_P(ParticlePresetTest, EmitsWithinItsLimitAndDiesOut) {
    const ParticleSettings settings = ParticleSettings::Preset(GetParam());
    GameObject& object = GameObject::Create("Effect");
    object.transform().SetPosition({3, 1, 2});
    ParticleSystem& system = object.AddComponent<ParticleSystem>(GetParam());
    // Read before the first frame, since a burst can go out as the component is added.
    int most = system.particleCount();
    for (int frame = 0; frame < 30; ++frame) {
        engine.RunFrame();
        most = std::max(most, system.particleCount());
        EXPECT_LE(system.particleCount(), settings.maxParticles);
    }
    EXPECT_GT(most, 0);
    // Covers the particles left after half a second. If there are none the loop checks nothing, so
    // the peak count is tested separately.
    for (const Particle& p : system.particles())
        EXPECT_NE(p.position, glm::vec3(3, 1, 2)) << "particles move";
    // Ends emission, so that the 300 frames below, 5 s, can outlast the remaining particles.
    system.Stop();
    for (int frame = 0; frame < 60 * 5; ++frame) engine.RunFrame();
    EXPECT_FALSE(system.isAlive());
}

INSTANTIATE_TEST_SUITE_P(All, ParticlePresetTest,
                         ::testing::Values(ParticlePreset::MuzzleSmoke, ParticlePreset::Sparks,
                                           ParticlePreset::Blood, ParticlePreset::Explosion,
                                           ParticlePreset::Smoke, ParticlePreset::CoinBurst));

TEST(ParticleSystem, ContinuousEmissionFollowsItsRateAndGravityPullsDown) {
    Engine engine{EngineConfig{.seed = 1, .fixedFrameDelta = 1.0 / 60}};
    // Isolates rate and gravity: a 5 s lifetime outlasts the run, the cap is far off and particles
    // start at rest.
    ParticleSystem& system = GameObject::Create("Fountain")
                                 .AddComponent<ParticleSystem>(ParticleSettings{.looping = true,
                                                                                .rateOverTime = 30,
                                                                                .maxParticles = 1000,
                                                                                .lifetime = {5, 5},
                                                                                .speed = {0, 0},
                                                                                .gravity = 1});
    for (int frame = 0; frame < 60; ++frame) engine.RunFrame();
    EXPECT_NEAR(system.particleCount(), 30, 1);
    // After one second, 0.5 * 9.81 gives 4.9 m and the speed is about 9.8, so the front particle
    // must be one emitted early.
    EXPECT_LT(system.particles().front().position.y, -3) << "about 4.9 m fallen after a second";
    EXPECT_GT(system.particles().front().velocity.y, -10.5f);
}

}  // namespace
}  // namespace engine
