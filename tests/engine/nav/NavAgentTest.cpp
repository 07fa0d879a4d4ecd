/*
 * Drives a NavAgent through whole engine frames and checks how it plans, walks, halts and
 * recovers. The fixture sets up an engine with the yard's navigation mesh and one agent at (0, 0,
 * -5); a test then gives it a destination and steps frames until a condition holds or the time is
 * up. An accepted destination stays pending until a frame runs, so the outcome of a new path is
 * read only after that. Frames have a fixed length, so the seconds in these tests are counts of
 * frames, not time on a clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "tests/engine/nav/NavTestWorld.h"

namespace {

using engine::NavAgent;
using engine::NavPathStatus;
using namespace engine::test;

class NavAgentTest : public testing::Test {
protected:
    NavAgentTest() {
        engine_.AddKit(std::make_unique<engine::Navigation>()).SetNavMesh(BuildYard());
        // Create is not told which engine to use, so engine_ must already exist; as a member with
        // an initialiser it is built before this body runs. The pointer kept here does not own the
        // component.
        agent_ = &engine::GameObject::Create("bot").AddComponent<NavAgent>();
        agent_->transform().SetPosition({0, 0, -5});
    }

    /// Run frames until `done` or `seconds` have passed; false on time-out.
    template <class Done>
    bool RunUntil(Done done, float seconds = 20) {
        // Sixty frames make a second, matching fixedFrameDelta below, so the default of 20 seconds
        // is at most 1200 frames. The condition is tested after each frame, never before the
        // first.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            engine_.RunFrame();
            if (done()) return true;
        }
        return false;
    }
    void RunSeconds(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    glm::vec3 position() const { return agent_->transform().position(); }

    // The fixed seed and frame length make runs repeatable. A different fixedFrameDelta would also
    // need a different factor in RunUntil.
    engine::Engine engine_{engine::EngineConfig{
        .dataDir = std::filesystem::temp_directory_path().string(), .seed = 1, .fixedFrameDelta = 1.0 / 60}};
    NavAgent* agent_ = nullptr;
};

TEST_F(NavAgentTest, WalksAroundTheWallAndStopsWithinStoppingDistance) {
    agent_->stoppingDistance = 0.5f;
    const glm::vec3 goal{0, 0, 5};
    ASSERT_TRUE(agent_->SetDestination(goal));
    EXPECT_TRUE(agent_->pathPending());
    engine_.RunFrame();
    EXPECT_FALSE(agent_->pathPending());
    EXPECT_EQ(agent_->pathStatus(), NavPathStatus::Complete);
    EXPECT_TRUE(agent_->hasPath());

    bool crossedWall = false;
    const bool arrived = RunUntil([&] {
        // Looks at every frame, since the end position alone would not show a walk through the
        // wall. The flag stays set once a frame has found the agent between the wall's ends and
        // within 0.3 of its middle line.
        crossedWall |= std::abs(position().z) < 0.3f && std::abs(position().x) < kWallHalfLength;
        // Being close enough is not yet arrival: the agent may still be braking, so its velocity
        // has to be zero too.
        return agent_->remainingDistance() <= agent_->stoppingDistance &&
               glm::length(agent_->velocity()) == 0;
    });
    ASSERT_TRUE(arrived) << "stuck at " << position().x << ", " << position().z;
    EXPECT_FALSE(crossedWall);
    const float distance = glm::distance(position(), goal);
    EXPECT_LE(distance, agent_->stoppingDistance + 0.05f);
    EXPECT_GE(distance, agent_->stoppingDistance - 0.1f);
    EXPECT_NEAR(position().y, 0, 0.15f);
    // Coming round the wall's end it last walked inwards, and it faces that way.
    EXPECT_GT(std::abs(agent_->transform().forward().x), 0.3f);

    const glm::vec3 rest = position();
    RunSeconds(0.5f);
    EXPECT_EQ(position(), rest);
}

TEST_F(NavAgentTest, SpeedZeroHaltsAtOnceAndResumesAfter) {
    agent_->SetDestination({0, 0, 5});
    RunSeconds(1);
    agent_->speed = 0;
    // One frame lets the agent notice the new speed. From then on the position has to stay exactly
    // equal, with no braking distance.
    engine_.RunFrame();
    const glm::vec3 halted = position();
    RunSeconds(1);
    EXPECT_EQ(position(), halted);
    EXPECT_TRUE(agent_->hasPath());

    agent_->speed = 3.5f;
    RunSeconds(1);
    EXPECT_GT(glm::distance(position(), halted), 1.0f);
}

TEST_F(NavAgentTest, StoppedAgentKeepsItsPathAndResetPathDropsIt) {
    agent_->SetDestination({0, 0, 5});
    RunSeconds(0.5f);
    agent_->isStopped = true;
    RunSeconds(1);  // long enough to brake from full speed
    const glm::vec3 stopped = position();
    RunSeconds(0.5f);
    EXPECT_EQ(position(), stopped);
    EXPECT_TRUE(agent_->hasPath());

    agent_->ResetPath();
    EXPECT_FALSE(agent_->hasPath());
    // Without a path the distance left is infinite, so a test such as "remaining <= stopping
    // distance" cannot mistake an idle agent for one that has arrived.
    EXPECT_EQ(agent_->remainingDistance(), std::numeric_limits<float>::infinity());
    agent_->isStopped = false;
    RunSeconds(0.5f);
    EXPECT_EQ(position(), stopped);
}

TEST_F(NavAgentTest, UnreachableDestinationEndsAtTheNearestEdge) {
    agent_->SetDestination(kIslandCentre);
    // The end of a partial path counts as arrival: the remaining distance reaches zero there,
    // although the island itself is never reached.
    ASSERT_TRUE(RunUntil([&] { return !agent_->pathPending() && agent_->remainingDistance() == 0; }));
    EXPECT_EQ(agent_->pathStatus(), NavPathStatus::Partial);
    EXPECT_GT(position().x, 9);
    EXPECT_LT(position().x, 10);
}

TEST_F(NavAgentTest, MovedOrWarpedAgentPlansFromWhereItIs) {
    agent_->SetDestination({-8, 0, 8});
    RunSeconds(0.5f);
    agent_->transform().SetPosition({8.5f, 0, 0.5f});  // moved by something else, past the wall's end
    ASSERT_TRUE(RunUntil([&] { return agent_->remainingDistance() < 0.01f; }));
    EXPECT_NEAR(glm::distance(position(), glm::vec3(-8, 0, 8)), 0, 0.15f);

    // The warp puts the agent on the mesh, not at the exact point given: height 0.5 becomes about
    // 0. It also drops the path, and it reports false for a point far from the mesh.
    EXPECT_TRUE(agent_->Warp({5, 0.5f, -5}));
    EXPECT_NEAR(glm::distance(position(), glm::vec3(5, 0, -5)), 0, 0.15f);
    EXPECT_FALSE(agent_->hasPath());
    EXPECT_FALSE(agent_->Warp({50, 0, 50}));
}

TEST_F(NavAgentTest, WithoutNavMeshNothingIsPlanned) {
    // Takes the mesh away from an agent that was created while there was one, so both losing a
    // mesh and joining a new one are covered.
    engine::Navigation::Current().SetNavMesh(nullptr);
    EXPECT_FALSE(agent_->SetDestination({0, 0, 5}));
    EXPECT_EQ(agent_->pathStatus(), NavPathStatus::Invalid);
    EXPECT_FALSE(agent_->isOnNavMesh());
    RunSeconds(0.2f);
    EXPECT_EQ(position(), glm::vec3(0, 0, -5));

    engine::Navigation::Current().SetNavMesh(BuildYard());  // a new level: the agent joins its mesh
    EXPECT_TRUE(agent_->SetDestination({0, 0, -3}));
    ASSERT_TRUE(RunUntil([&] { return agent_->remainingDistance() < 0.01f; }));
    EXPECT_TRUE(agent_->isOnNavMesh());
}

}  // namespace
