// Burst fire, magazine and reload of a bot's gun, and the aim error model.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "AiFixture.h"
#include "engine/ai/AimError.h"

namespace {

// Checks a bot's gun by counting rounds against a timeline, and the aim error by comparing angles.
// The gun test holds the trigger on every frame and leaves bursts, pauses and reload to the gun.
// The error tests cover the size of the error in degrees and the scattering of a direction within
// a given angle.
class GunTest : public AiFixture {};

TEST_F(GunTest, FiresInBurstsAndReloadsWhenTheMagazineRunsDry) {
    engine::GunDefinition definition;
    definition.fireRate = 10;
    definition.burstLength = 3;
    definition.burstPause = 0.5f;
    definition.magazine = 6;
    definition.reloadTime = 1;
    engine::GameObject* holder =
        engine::Instantiate(engine::Prefab("gun", [definition](engine::GameObject& root) {
            root.AddComponent<engine::GunScript>().definition = definition;
        }));
    engine::GunScript& gun = *holder->GetComponent<engine::GunScript>();
    // Hold the trigger at the sky: bursts of 3 from 0 and 0.8 s, a reload from 1.6 s to 2.6 s, a burst.
    struct Sample {
        double time;
        int fired;
    };
    // At 10 rounds a second a burst fires at 0, 0.1 and 0.2 s; one more interval plus the 0.5 s
    // pause gives 0.8 s. The samples at 0.7 and 2.5 s fall in the pause and the reload, where the
    // count must stand still.
    const Sample samples[] = {{0.05, 1}, {0.25, 3}, {0.7, 3}, {0.85, 4}, {1.1, 6}, {2.5, 6}, {3.0, 9}};
    double now = 0;
    for (const Sample& s : samples) {
        while (now < s.time) {
            gun.Fire({0, 1, 0}, {0, 100, 0}, 0);
            test.Step();
            now += 1.0 / 60;
        }
        EXPECT_EQ(gun.roundsFired(), s.fired) << "at " << s.time << " s";
    }
}

TEST(AimErrorTest, GrowsWithDistanceAndSpeedAndSettlesWithTimeInView) {
    const engine::AimError aim;
    const float base = aim.Degrees(10, 0, 0);
    EXPECT_GT(aim.Degrees(30, 0, 0), base);
    EXPECT_GT(aim.Degrees(10, 4, 0), base);
    EXPECT_LT(aim.Degrees(10, 0, 1), base);
    // Past settleSeconds the error stops shrinking and stays at settledFraction of its first
    // value.
    EXPECT_FLOAT_EQ(aim.Degrees(10, 0, 10), base * aim.settings().settledFraction);
    EXPECT_FLOAT_EQ(aim.Degrees(10, 0, 10), aim.Degrees(10, 0, aim.settings().settleSeconds));
}

TEST_F(GunTest, ScatterStaysInsideTheConeAndFillsIt) {
    const glm::vec3 forward = glm::normalize(glm::vec3(1, 0.2f, 2));
    float widest = 0;
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 shot = engine::AimError::Scatter(forward, 5);
        EXPECT_NEAR(glm::length(shot), 1, 1e-4f);
        // Rounding can push the dot product just over 1, where acos gives NaN, and std::max would
        // then silently drop that shot.
        widest = std::max(widest, glm::degrees(std::acos(std::min(1.0f, glm::dot(shot, forward)))));
    }
    EXPECT_LE(widest, 5.001f);
    EXPECT_GT(widest, 4.5f);
}

}  // namespace
