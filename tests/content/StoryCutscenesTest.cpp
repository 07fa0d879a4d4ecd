// The story cutscenes made from a level: the flight and the walkers go to the level's objective
// marker, or to the level's middle when it has none.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "RecordingDraw2D.h"
#include "TestEngine.h"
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
