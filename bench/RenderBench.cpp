// Frame time of a level-sized scene on the real GL back-end under SDL's offscreen driver:
// a ground plane, 500 boxes and 10 characters of about ten primitives each, a sun with shadows,
// two point lights, fog and the sky, at 1280 × 720; and the shipped yard level as built for a
// mission, seen from the player's spawn, with its surface textures and baked occlusion or in plain
// colours. Arguments: the quality level (and for the yard, 1 = textured).
//   build/release/bench/bench_render --benchmark_min_time=3
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelLoader.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/ModelBuilder.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;

// Draws two scenes offscreen and times whole engine frames. RenderLevel fills a synthetic scene
// through BuildLevel, which places these characters, while BM_YardFrame loads a shipped level
// through BuildYard. Both follow the same order: create the engine, obtain a GL renderer or skip,
// hand it over as a kit, set the quality, build the scene, run warm-up frames and only then start
// timing. The renderer's counters are read once the loop is over.
void BuildCharacter(glm::vec3 at, const Material& shirt, const Material& skin) {
    GameObject& root = GameObject::Create("Character");
    root.transform().SetPosition(at);
    // Ten parts each, so ten characters add 100 primitives to the boxes and the ground.
    engine::ModelBuilder(root)
        .Part(PrimitiveType::Box, {0, 1.2f, 0}, {0.5f, 0.6f, 0.3f}, shirt)
        .Part(PrimitiveType::Box, {0, 0.8f, 0}, {0.45f, 0.2f, 0.28f}, shirt)
        .Part(PrimitiveType::Sphere, {0, 1.75f, 0}, glm::vec3(0.3f), skin)
        .Part(PrimitiveType::Capsule, {-0.35f, 1.2f, 0}, {0.14f, 0.3f, 0.14f}, shirt)
        .Part(PrimitiveType::Capsule, {0.35f, 1.2f, 0}, {0.14f, 0.3f, 0.14f}, shirt)
        .Part(PrimitiveType::Sphere, {-0.35f, 0.85f, 0}, glm::vec3(0.12f), skin)
        .Part(PrimitiveType::Sphere, {0.35f, 0.85f, 0}, glm::vec3(0.12f), skin)
        .Part(PrimitiveType::Capsule, {-0.13f, 0.4f, 0}, {0.17f, 0.38f, 0.17f}, shirt)
        .Part(PrimitiveType::Capsule, {0.13f, 0.4f, 0}, {0.17f, 0.38f, 0.17f}, shirt)
        .Part(PrimitiveType::Box, {0.2f, 1.25f, 0.3f}, {0.06f, 0.08f, 0.5f},
              Material{.color = {0.1f, 0.1f, 0.1f, 1}});
}

// Everything is computed from loop indices with no random input, so each run and each quality
// level draws the same scene.
void BuildLevel() {
    engine::ModelBuilder::CreatePrimitive(PrimitiveType::Plane, Material{.color = {0.45f, 0.5f, 0.4f, 1}})
        .transform()
        .SetLocalScale({12, 1, 12});
    for (int i = 0; i < 500; ++i) {
        // Five reds times three blues give 15 different box colours.
        GameObject& box = engine::ModelBuilder::CreatePrimitive(
            PrimitiveType::Box, Material{.color = {0.5f + 0.1f * (i % 5), 0.45f, 0.35f + 0.1f * (i % 3), 1}});
        // Lays out 20 rows of 25 boxes, 4 apart, with x from -48 to 48 and z from -10 to 66. Box
        // 30 is column 5 of row 1, at x -28 and z -6.
        const float x = static_cast<float>(i % 25) * 4 - 48, z = static_cast<float>(i / 25) * 4 - 10;
        // The centre is raised by half the box's height, so each box rests on y 0. Box 30 has 30 %
        // 4 = 2, so it is 3 high with its centre at 1.5. Change this together with the scale
        // below.
        box.transform().SetPosition({x, 0.5f + (i % 4) * 0.5f, z});
        box.transform().SetLocalScale({1.5f, 1 + (i % 4), 1.5f});
    }
    // The characters stand in a line at z -4, in the gap between the box rows at -6 and -2, with x
    // from -9 to 9.
    for (int i = 0; i < 10; ++i)
        BuildCharacter({static_cast<float>(i) * 2 - 9, 0, -4}, Material{.color = {0.2f, 0.3f, 0.6f, 1}},
                       Material{.color = {0.9f, 0.7f, 0.55f, 1}});
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<engine::Light>(engine::LightType::Directional, glm::vec3(1, 0.95f, 0.85f), 1.0f);
    // With a range of 12, the two lamps between them reach the whole line of characters, even
    // those at x -1 and 1.
    for (float x : {-10.0f, 10.0f}) {
        GameObject& lamp = GameObject::Create("Lamp");
        lamp.transform().SetPosition({x, 3, 0});
        lamp.AddComponent<engine::Light>(engine::LightType::Point, glm::vec3(1, 0.7f, 0.4f), 1.5f).range = 12;
    }
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    // Two units before the first row of boxes, which starts at z -10.
    camera.transform().SetPosition({0, 1.7f, -12});
    camera.transform().SetEulerAngles({8, 0, 0});
    camera.AddComponent<engine::Camera>().fieldOfView = 65;
}

// Shared by both level benchmarks, so the frame capture is the single difference between them.
void RenderLevel(benchmark::State& state, bool readBack) {
    engine::Engine engine(engine::EngineConfig{.fixedFrameDelta = 1.0 / 60});
    auto gl = engine::GLRenderer::Create({.width = 1280, .height = 720, .vsync = false, .offscreen = true});
    if (!gl) return state.SkipWithError("no OpenGL context under SDL's offscreen driver");
    // Ownership moves to the engine here and gl is empty afterwards, so later code uses this
    // reference.
    engine::Renderer& renderer = engine.AddKit<engine::Renderer>(std::move(gl));
    renderer.SetQualityLevel(static_cast<int>(state.range(0)));
    renderer.settings().fog = true;
    BuildLevel();
    for (int i = 0; i < 5; ++i) engine.RunFrame();  // upload meshes, warm the driver
    for (auto _ : state) {
        if (readBack) renderer.RequestFrameCapture();  // waits for the frame to finish drawing
        engine.RunFrame();
    }
    // Taken once after the loop, so this is the renderer's state at the end, not an average over
    // the iterations.
    state.counters["instances"] = renderer.stats().meshInstances;
    state.counters["batches"] = renderer.stats().batches;
}

// The flag affects nothing but the texture load. The geometry and camera are the same either way,
// so a pair of runs shows what the textures cost.
void BuildYard(engine::Renderer& renderer, bool textured) {
    if (textured) renderer.LoadSurfaceTextures(std::string(VASK_ASSETS_DIR) + "/textures");
    const auto loaded =
        engine::LevelLoader::Load(std::string(VASK_ASSETS_DIR) + "/levels/episode1_yard.json");
    engine::BuildLevel(*loaded.level);
    const engine::SpawnPoint& spawn = loaded.level->playerSpawns.front();
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    // Raises the view 1.7 above the spawn point and turns it to the spawn's own yaw, with the same
    // field of view as the synthetic scene.
    camera.transform().SetPosition(spawn.position + glm::vec3(0, 1.7f, 0));
    camera.transform().SetEulerAngles({4, spawn.yaw, 0});
    camera.AddComponent<engine::Camera>().fieldOfView = 65;
}

void BM_YardFrame(benchmark::State& state) {
    engine::Engine engine(engine::EngineConfig{.fixedFrameDelta = 1.0 / 60});
    auto gl = engine::GLRenderer::Create({.width = 1280, .height = 720, .vsync = false, .offscreen = true});
    if (!gl) return state.SkipWithError("no OpenGL context under SDL's offscreen driver");
    engine.AddKit<engine::Physics>(std::make_unique<engine::Physics>());  // the level's colliders
    engine::Renderer& renderer = engine.AddKit<engine::Renderer>(std::move(gl));
    renderer.SetQualityLevel(static_cast<int>(state.range(0)));
    // The second benchmark argument is 0 for plain colours and 1 for textures.
    BuildYard(renderer, state.range(1) != 0);
    for (int i = 0; i < 5; ++i) engine.RunFrame();
    for (auto _ : state) {
        // Requested on each iteration, so compare these times with BM_LevelFrameWithReadback, not
        // with BM_LevelFrame.
        renderer.RequestFrameCapture();
        engine.RunFrame();
    }
    state.counters["instances"] = renderer.stats().meshInstances;
    state.counters["batches"] = renderer.stats().batches;
}

// Without a capture, OpenGL may still be drawing when RunFrame returns, so this time can leave out
// part of the GPU's work.
void BM_LevelFrame(benchmark::State& state) {
    RenderLevel(state, false);
}
void BM_LevelFrameWithReadback(benchmark::State& state) {
    RenderLevel(state, true);
}

// Wall-clock time is used because CPU time would miss the periods spent waiting for the GPU.
BENCHMARK(BM_LevelFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LevelFrameWithReadback)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
// Three quality levels times two texture settings give six runs.
BENCHMARK(BM_YardFrame)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
