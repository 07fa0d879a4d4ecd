// Logic and physics of the yard while ten grenades burst at once among twenty soldiers, who fall
// as ragdolls and are thrown: every frame from the bursts until the bodies have landed, headless
// (no drawing, no sound). Counters: the 50th and 99th percentile of those frames.
//   build/release/bench/bench_blast --benchmark_min_time=2
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/PlatformKits.h"
#include "content/EnemyTemplates.h"
#include "content/Scenes.h"
#include "content/ShippedLevels.h"
#include "content/weapons/ThrowableModels.h"
#include "engine/ai/AIBaseScript.h"
#include "engine/ai/BotArena.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/mission/HealthScript.h"

namespace {

using glm::vec3;

constexpr int kSoldiers = 20, kGrenades = 10;
constexpr int kFramesAfter = 120;  // two seconds: the bodies are down by then

/// Twenty soldiers in four rows up the open middle of the yard.
void BuildBlastYard(engine::Scene&) {
    engine::BotArena::PrepareLevel(content::LoadShippedLevel("episode1_yard.json"));
    const std::vector<engine::Prefab> kinds = content::EnemyTemplates();
    for (int i = 0; i < kSoldiers; ++i) {
        const vec3 at{-4.0f + 2.0f * static_cast<float>(i % 5), 0, -24.0f + 2.5f * static_cast<float>(i / 5)};
        engine::GameObject& soldier =
            *engine::Instantiate(kinds[i % 3], at, engine::Transform::Euler({0, 180, 0}));
        soldier.GetComponent<engine::AIBaseScript>()->SetEnabled(false);
    }
}

void BM_TenGrenadesAmongTwentySoldiers(benchmark::State& state) {
    const auto dataDir = std::filesystem::temp_directory_path() / "vask-bench-blast";
    std::filesystem::create_directories(dataDir);
    engine::Engine engine(engine::EngineConfig{dataDir.string(), 1, 1.0 / 60, true});
    app::Options options;
    options.headless = true;
    std::string error;
    app::AddPlatformKits(engine, options, (dataDir / "prefs.sqlite").string(), error);
    content::RegisterScenes(engine.scenes());
    engine.scenes().Register("BlastYard", BuildBlastYard);
    std::vector<double> frames;
    int killed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::SceneManager::LoadScene("BlastYard");
        for (int i = 0; i < 10; ++i) engine.RunFrame();
        const engine::Prefab grenade = content::GrenadePrefab(0.05f);
        for (int g = 0; g < kGrenades; ++g)
            engine::Instantiate(grenade, {-4.0f + 0.9f * static_cast<float>(g), 0.05f, -20.5f + (g % 2)},
                                glm::quat(1, 0, 0, 0));
        state.ResumeTiming();
        for (int f = 0; f < kFramesAfter; ++f) {
            const auto start = std::chrono::steady_clock::now();
            engine.RunFrame();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        killed = 0;
        for (const auto& object : engine::World::Current().objects())
            if (auto* health = object->GetComponent<HealthScript>()) killed += health->IsDead() ? 1 : 0;
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double share) {
        return frames[static_cast<std::size_t>(share * (frames.size() - 1))];
    };
    state.counters["frame_ms_p50"] = at(0.5);
    state.counters["frame_ms_p99"] = at(0.99);
    state.counters["frame_ms_max"] = frames.back();
    state.counters["ragdolls"] = killed;
}

BENCHMARK(BM_TenGrenadesAmongTwentySoldiers)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
