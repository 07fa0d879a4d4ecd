// One frame of a five-versus-five bot fight in the test arena: physics, navigation and AI.
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target
//   bench_ai && build/release/bench/bench_ai
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/ai/AiWorld.h"
#include "engine/ai/BotArena.h"
#include "engine/core/Engine.h"
#include "engine/level/LevelLoader.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"

namespace {

engine::LevelData TestArena() {
    auto result = engine::LevelLoader::Load(std::string(VASK_ASSETS_DIR) + "/levels/test_arena.json");
    if (!result) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        std::abort();
    }
    return *result.level;
}

/// Frames of 1/60 s once the fight is under way (10 s after the bots spawned).
void BM_BotFightFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine e(engine::EngineConfig{.dataDir = ".", .seed = 7, .fixedFrameDelta = 1.0 / 60});
    e.AddKit<engine::Physics>(std::make_unique<engine::Physics>());
    e.AddKit<engine::Navigation>(std::make_unique<engine::Navigation>());
    e.AddKit<engine::AiWorld>(std::make_unique<engine::AiWorld>());
    const engine::BotArena* arena = engine::BotArena::Create(TestArena());
    if (arena == nullptr) {
        state.SkipWithError("the test arena did not build");
        return;
    }
    for (int i = 0; i < 600; ++i) e.RunFrame();
    for (auto _ : state) e.RunFrame();
    state.counters["kills"] = arena->result().teamAKills + arena->result().teamBKills;
}
BENCHMARK(BM_BotFightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
