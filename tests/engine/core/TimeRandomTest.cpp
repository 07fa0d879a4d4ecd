/*
 * Checks the engine clock and the random numbers through their static interfaces, with a fresh
 * TestEngine behind them where they need one. Frame lengths are passed in by hand, so clamping,
 * scaling and fixed steps can be worked out exactly. The random tests use fixed seeds and look at
 * bounds over many draws.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "TestEngine.h"

using engine::Random;
using engine::Time;
using vask::test::TestEngine;

namespace {
class FixedCounter : public engine::Component {
public:
    int steps = 0;
    float seenDelta = 0;
    void FixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime reads as the step length, 0.02, and not as the frame's
        // 0.05.
        seenDelta = Time::deltaTime();
    }
};
}  // namespace

TEST(Time, ClampsHitchesAndScales) {
    TestEngine t;
    t.engine().RunFrame(5.0);  // a 5-second hitch
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 5.0, 1e-6);
    Time::SetTimeScale(0.5f);
    t.engine().RunFrame(0.04);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    // The clamped frame gave 0.1 s and the second 0.04 * 0.5 = 0.02 s.
    EXPECT_NEAR(Time::time(), 0.12, 1e-6);
    // A negative scale is refused with an error and the previous value stays.
    Time::SetTimeScale(-1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(t.log().ContainsError("Time scale"));
    EXPECT_EQ(Time::frameCount(), 2u);
}

TEST(Time, FixedStepsFollowScaledTime) {
    TestEngine t(0.05);
    auto& c = engine::GameObject::Create("f").AddComponent<FixedCounter>();
    t.Step(1);  // Start happens at the top of this frame, then 2 fixed steps of 0.02
    t.Step(10);
    // 11 frames of 0.05 s make 0.55 s, and 0.55 / 0.02 = 27.5, so 27 whole steps have run.
    EXPECT_EQ(c.steps, 27);  // 0.55 s of scaled time
    EXPECT_FLOAT_EQ(c.seenDelta, 0.02f);
    Time::SetTimeScale(0);
    t.Step(10);
    EXPECT_EQ(c.steps, 27);
}

TEST(Random, SeededRangesRespectTheirBounds) {
    TestEngine t;
    Random::InitState(7);
    const int first = Random::Range(0, 1000);
    // Setting the same seed again restarts the sequence, so the first draw repeats.
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 1000), first);

    bool sawLow = false, sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int r = Random::Range(3, 6);
        ASSERT_GE(r, 3);
        ASSERT_LT(r, 6) << "integer ranges exclude the upper bound";
        sawLow |= r == 3;
        const float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LE(glm::length(Random::insideUnitSphere()), 1.0f + 1e-6f);
        sawTop |= r == 5;
    }
    EXPECT_TRUE(sawLow && sawTop);
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 2), 9);
}

TEST(Random, UnitValueReachesBothEnds) {
    // With a fixed seed each run draws the same sequence, so the result doesn't change from run to
    // run.
    engine::RandomState rng(3);
    bool zero = false, one = false;
    // 2^24 + 1 outcomes: a few million draws see both ends with high probability.
    for (int i = 0; i < 80'000'000 && !(zero && one); ++i) {
        const float u = rng.Unit();
        zero |= u == 0.0f;
        one |= u == 1.0f;
    }
    EXPECT_TRUE(zero);
    EXPECT_TRUE(one);
}
