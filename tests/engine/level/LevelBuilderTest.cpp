/*
 * Builds the test arena from its level file and checks the result through the engine's own
 * systems: rays and overlaps for collision, a path for navigation, and renderer figures for
 * drawing and look. A shared rig does the setup, adding the physics, navigation and renderer kits
 * before the level is built and then stepping twice. The tests read the built level's spawn
 * holders and the state of the current kits.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestEngine.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelLoader.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/NullRenderer.h"

using vask::test::TestEngine;

namespace {

/// The shipped test arena built into a headless engine with physics, navigation and a renderer.
struct ArenaRig {
    // One folder per test: CTest runs the tests of this file in parallel processes.
    std::filesystem::path cache =
        std::filesystem::temp_directory_path() /
        ("vask-level-builder-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    TestEngine t;
    engine::BuiltLevel level;
    ArenaRig() {
        // BuildLevel is given no engine, so it works with the current one, and the kits have to be
        // in place before that call.
        t.engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());
        t.engine().AddKit<engine::Navigation>(std::make_unique<engine::Navigation>());
        t.engine().AddKit<engine::Renderer>(std::make_unique<engine::NullRenderer>());
        auto loaded = engine::LevelLoader::Load(std::string(VASK_TEST_ASSETS) + "/levels/test_arena.json");
        EXPECT_TRUE(loaded) << loaded.error;
        level = engine::BuildLevel(*loaded.level, cache.string());
        t.Step(2);
    }
    // Each test has its own cache folder, and without this they would pile up in the temp
    // directory.
    ~ArenaRig() { std::filesystem::remove_all(cache); }
};

}  // namespace

TEST(LevelBuilder, ArenaCollidesNavigatesAndCarriesItsPoints) {
    ArenaRig rig;
    // A ray straight down from above the middle lands on tagged level geometry.
    engine::RaycastHit hit;
    // The ray starts at y = 30 and can reach down to y = -70. ASSERT is needed because
    // hit.gameObject is read next.
    ASSERT_TRUE(engine::Physics::Raycast({0, 30, 0}, {0, -1, 0}, 100, engine::kAllLayers, hit));
    EXPECT_NE(hit.gameObject->tag, "");
    EXPECT_TRUE(rig.level.navigable);
    // Stops the test here if there is no mesh, since the path check below goes through this
    // pointer.
    ASSERT_NE(engine::Navigation::Current().navMesh(), nullptr);

    // The counts are asserted first because GetChild(0) needs at least one child.
    ASSERT_GT(rig.level.teamASpawns->childCount(), 0);
    ASSERT_GT(rig.level.teamBSpawns->childCount(), 0);
    const glm::vec3 a = rig.level.teamASpawns->GetChild(0)->position();
    const glm::vec3 b = rig.level.teamBSpawns->GetChild(0)->position();
    // Complete means the path goes all the way, so the first spawn points of the two teams lie on
    // connected ground.
    EXPECT_EQ(engine::Navigation::Current().navMesh()->CalculatePath(a, b).status,
              engine::NavPathStatus::Complete);

    // Enemy spawn points are findable by an overlap query on their layer.
    ASSERT_GT(rig.level.enemySpawns->childCount(), 0);
    const glm::vec3 spawn = rig.level.enemySpawns->GetChild(0)->position();
    // The mask has a single bit set, so objects on other layers can't add to the count. Collide
    // makes the query include trigger colliders.
    const auto found = engine::Physics::OverlapSphere(spawn, 1, 1u << engine::kEnemySpawnLayer,
                                                      engine::QueryTriggerInteraction::Collide);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(rig.level.playerSpawns->gameObject().name, "PSpawnHolder");
}

TEST(LevelBuilder, TheWholeLevelDrawsInAFewMergedMeshes) {
    ArenaRig rig;
    auto& camera = engine::GameObject::Create("camera");
    camera.transform().SetPosition({0, 25, -30});
    camera.transform().LookAt({0, 0, 0});
    camera.AddComponent<engine::Camera>();
    // The figures below describe a rendered frame, so the camera must exist before this step.
    rig.t.Step();
    const auto& stats = engine::Renderer::Current().stats();
    // Twenty-seven shapes and their dressing, merged: one mesh per texture in each part of the map.
    EXPECT_EQ(stats.meshInstances, stats.batches);
    // The limit is far below one draw for each shape, so the test fails if merging stops working.
    EXPECT_LT(stats.batches, 12);
}

TEST(LevelBuilder, TheArenaSetsItsSkyAmbientAndFogAndShowsItsLamps) {
    ArenaRig rig;
    const engine::RenderSettings& look = engine::Renderer::Current().settings();
    EXPECT_EQ(look.ambientSkyColor, glm::vec3(0.5f, 0.55f, 0.64f));
    EXPECT_FLOAT_EQ(look.cloudiness, 0.35f);
    EXPECT_TRUE(look.fog);
    EXPECT_EQ(look.skyHorizonColor, glm::vec3(0.62f, 0.68f, 0.75f)) << "no horizon given: the fog's colour";
    EXPECT_EQ(look.fogColor, look.skyHorizonColor) << "far things fade into the horizon";
    int bulbs = 0;
    // Only point lights with a child named "Bulb" are counted, so a directional light or a lamp
    // without a visible bulb would not raise the number.
    for (const engine::Light* light : engine::Renderer::Current().tracked<engine::Light>())
        if (light->type == engine::LightType::Point && light->transform().Find("Bulb")) ++bulbs;
    EXPECT_EQ(bulbs, 1) << "every lamp is seen where its light comes from";
}
