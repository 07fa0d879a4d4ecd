// The story cutscenes made from a level: the flight and the walkers go to the level's objective
// marker, or to the level's middle when it has none.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "RecordingDraw2D.h"
#include "TestEngine.h"
#include "content/scenes/LevelSight.h"
#include "content/scenes/StoryCutscenes.h"
#include "engine/anim/Animators.h"
#include "engine/core/World.h"
#include "engine/level/LevelData.h"
#include "engine/nav/Navigation.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/UISystem.h"
#include "game/cutscenes/CutsceneManager.h"

namespace {

/// A 60 × 40 yard with the player's start at its south end.
engine::LevelData Yard() {
    engine::LevelData level;
    engine::StaticShape ground;
    ground.position = {0, -0.5f, 0};
    ground.size = {60, 1, 40};
    level.shapes.push_back(ground);
    level.playerSpawns.push_back({{0, 0, -18}, 0});
    return level;
}

class StoryCutscenesTest : public ::testing::Test {
protected:
    StoryCutscenesTest() {
        t.engine().AddKit<engine::Animators>(std::make_unique<engine::Animators>());
        t.engine().AddKit<engine::Navigation>(std::make_unique<engine::Navigation>());  // the walkers' legs
        t.engine().AddKit<engine::Prefs>(engine::Prefs::OpenInMemory());
        t.engine().AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&draw));
    }
    CutsceneManager& Build(const engine::LevelData& level) {
        content::BuildStoryCutscenes(level, {});
        t.Step();
        return *CutsceneManager::Instance;
    }
    /// Where the cutscene's camera is at its end, and where it looks.
    std::pair<glm::vec3, glm::vec3> EndOfFlight(const CutsceneData& cut) {
        cut.Cutscene->SetActive(true);
        t.StepSeconds(cut.Play_Time + 0.1);
        const engine::Transform& eye = cut.Cutscene->transform().Find("Camera")->gameObject().transform();
        return {eye.position(), eye.forward()};
    }

    vask_test::RecordingDraw2D draw;
    vask::test::TestEngine t;
};

/// The camera ends near `focus`, looking at it, and the walkers head for it.
void ExpectShows(const CutsceneData& cut, std::pair<glm::vec3, glm::vec3> end, glm::vec3 focus) {
    const auto [eye, forward] = end;
    EXPECT_LT(glm::distance(eye, focus), 14.0f);
    EXPECT_GT(glm::dot(forward, glm::normalize(focus + glm::vec3(0, 1, 0) - eye)), 0.98f);
    const engine::Transform* point = cut.Cutscene->transform().Find("PlayerPoint");
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->position(), focus);
}

}  // namespace

TEST_F(StoryCutscenesTest, TheFlightAndTheWalkersGoToTheObjectiveMarker) {
    engine::LevelData level = Yard();
    level.markers.push_back({"defuseBomb", engine::MarkerKind::Objective, {14, 0, 9}, 0, {4, 3, 4}});
    level.markers.push_back({"flagZone", engine::MarkerKind::Objective, {-20, 0, 12}, 0, {6, 3, 6}});
    CutsceneManager& manager = Build(level);
    ExpectShows(manager.BombDiffuseScene, EndOfFlight(manager.BombDiffuseScene), {14, 0, 9});
    ExpectShows(manager.CaptureFlagScene, EndOfFlight(manager.CaptureFlagScene), {-20, 0, 12});
    EXPECT_GE(manager.BombDiffuseScene.Play_Time, 8.0f) << "time to read its caption";
}

TEST_F(StoryCutscenesTest, ALevelWithoutTheMarkerIsShownAroundItsMiddle) {
    CutsceneManager& manager = Build(Yard());
    ExpectShows(manager.RescueScene, EndOfFlight(manager.RescueScene), {0, 0, 0});
    EXPECT_FALSE(manager.RescueScene.TextOnScreen.empty());
}

namespace {

engine::StaticShape Wall(glm::vec3 centre, glm::vec3 size, glm::vec3 turn = glm::vec3(0)) {
    engine::StaticShape wall;
    wall.position = centre;
    wall.size = size;
    wall.eulerAngles = turn;
    return wall;
}

}  // namespace

// Sight lines over the level's own boxes, turned ones included; glass is seen through.
TEST(LevelSight, ALineIsBlockedOnlyByTheShapesItCrosses) {
    engine::LevelData level;
    level.shapes.push_back(Wall({0, 1.5f, 0}, {4, 3, 0.3f}));
    level.shapes.push_back(Wall({10, 1.5f, 0}, {4, 3, 0.3f}, {0, 90, 0}));  // runs along z
    engine::StaticShape pane = Wall({-10, 1.5f, 0}, {4, 3, 0.1f});
    pane.surface = engine::SurfaceTag::Glass;
    level.shapes.push_back(pane);
    struct Case {
        glm::vec3 a, b;
        bool clear;
    } const cases[] = {
        {{0, 1, -3}, {0, 1, 3}, false},     // through the wall
        {{0, 4, -3}, {0, 4, 3}, true},      // over it
        {{3, 1, -3}, {3, 1, 3}, true},      // past its end
        {{10, 1, -1}, {10, 1, 1}, false},   // inside the turned wall, along its length
        {{8, 1, 1}, {12, 1, 1}, false},     // across the turned wall
        {{-10, 1, -3}, {-10, 1, 3}, true},  // through the glass
    };
    for (const Case& c : cases)
        EXPECT_EQ(content::ClearSight(level, c.a, c.b), c.clear) << c.a.x << "," << c.a.z << " to " << c.b.x;
    EXPECT_FALSE(content::InOpenAir(level, {0, 1, 0.3f}, 0.35f)) << "a lens against the wall";
    EXPECT_TRUE(content::InOpenAir(level, {0, 1, 1}, 0.35f));
}

// A hostage held in a walled court with one gateway: the flight ends where the camera sees them
// whole, and flies in to that point on a clear line, however the player's start lies.
TEST_F(StoryCutscenesTest, TheRescueFlightEndsWithTheHostageInView) {
    engine::LevelData level = Yard();
    const glm::vec3 hostage{8, 0, 8};
    level.shapes.push_back(Wall({8, 1.5f, 4}, {8, 3, 0.3f}));     // south, between it and the start
    level.shapes.push_back(Wall({8, 1.5f, 12}, {8, 3, 0.3f}));    // north
    level.shapes.push_back(Wall({12, 1.5f, 8}, {0.3f, 3, 8}));    // east
    level.shapes.push_back(Wall({4, 1.5f, 6.6f}, {0.3f, 3, 3}));  // west, a gateway north of it
    level.shapes.push_back(Wall({4, 1.5f, 11.2f}, {0.3f, 3, 1.6f}));
    level.shapes.push_back(Wall({8, 3.1f, 8}, {8.4f, 0.2f, 8.4f}));  // a roof over the court
    level.markers.push_back({"hostage", engine::MarkerKind::Pickup, hostage, 0, {1, 1, 1}});
    CutsceneManager& manager = Build(level);
    const auto [eye, forward] = EndOfFlight(manager.RescueScene);
    EXPECT_TRUE(content::ClearSight(level, eye, hostage + glm::vec3(0, 1.2f, 0))) << "the head in view";
    EXPECT_TRUE(content::ClearSight(level, eye, hostage + glm::vec3(0, 0.4f, 0))) << "the knees in view";
    EXPECT_GT(glm::dot(forward, glm::normalize(hostage + glm::vec3(0, 1, 0) - eye)), 0.98f);
    content::Vantage vantage;
    ASSERT_TRUE(content::FindVantage(level, hostage, level.playerSpawns.front().position, vantage));
    EXPECT_TRUE(content::ClearSight(level, vantage.approach, vantage.eye)) << "the last leg flies in clear";
}
