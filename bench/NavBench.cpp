// Navmesh bake of the test arena and of every episode level, and path queries across the arena.
//   cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build/release --target
//   bench_nav build/release/bench/bench_nav
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/level/LevelGeometry.h"
#include "engine/level/LevelLoader.h"
#include "engine/nav/NavMesh.h"

namespace {

engine::LevelData LoadLevel(const std::string& file) {
    auto result = engine::LevelLoader::Load(std::string(VASK_ASSETS_DIR) + "/levels/" + file);
    if (!result) {
        std::fprintf(stderr, "%s\n", result.error.c_str());
        std::abort();
    }
    return *result.level;
}

const engine::LevelData& TestArena() {
    static const engine::LevelData level = LoadLevel("test_arena.json");
    return level;
}

void BM_BuildTestArenaNavMesh(benchmark::State& state) {
    const engine::TriangleMesh geometry = engine::LevelGeometry::StaticMesh(TestArena());
    for (auto _ : state) {
        auto mesh = engine::NavMesh::Build(geometry.vertices, geometry.indices, {});
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(BM_BuildTestArenaNavMesh)->Unit(benchmark::kMillisecond);

/// A whole episode level, as a mission bakes it when its cache is cold.
void BM_BuildEpisodeNavMesh(benchmark::State& state, const char* file) {
    const engine::TriangleMesh geometry = engine::LevelGeometry::StaticMesh(LoadLevel(file));
    for (auto _ : state) {
        auto mesh = engine::NavMesh::Build(geometry.vertices, geometry.indices, {});
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK_CAPTURE(BM_BuildEpisodeNavMesh, Yard, "episode1_yard.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildEpisodeNavMesh, Docks, "episode2_docks.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildEpisodeNavMesh, Town, "episode3_town.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildEpisodeNavMesh, Base, "episode4_base.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildEpisodeNavMesh, Peak, "episode5_peak.json")->Unit(benchmark::kMillisecond);

/// Every team A spawn to every team B spawn, round the central wall and the crates, in turn.
void BM_PathAcrossTestArena(benchmark::State& state) {
    const engine::LevelData& level = TestArena();
    const engine::TriangleMesh geometry = engine::LevelGeometry::StaticMesh(level);
    const auto mesh = engine::NavMesh::Build(geometry.vertices, geometry.indices, {});
    std::size_t pair = 0;
    for (auto _ : state) {
        const auto& a = level.teamASpawns[pair % level.teamASpawns.size()];
        const auto& b = level.teamBSpawns[(pair / level.teamASpawns.size()) % level.teamBSpawns.size()];
        benchmark::DoNotOptimize(mesh->CalculatePath(a.position, b.position));
        ++pair;
    }
}
BENCHMARK(BM_PathAcrossTestArena)->Unit(benchmark::kMicrosecond);

}  // namespace
