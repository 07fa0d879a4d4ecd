// Ray casts as the guns and bots fire them, in a level of 500 static boxes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace {

/// Crates, walls and pillars of varied sizes on a 25 x 20 grid of 4 m cells, on a floor.
void BuildLevel() {
    auto box = [](const glm::vec3& position, const glm::vec3& size, int layer) {
        engine::GameObject& object = engine::GameObject::Create("box");
        object.transform().SetPosition(position);
        object.SetLayer(layer);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
    };
    box({50, -0.5f, 40}, {100, 1, 80}, 0);
    for (int i = 0; i < 499; ++i) {
        const float x = 4.0f * (i % 25) + 2, z = 4.0f * (i / 25) + 2;
        const glm::vec3 size{0.5f + (i % 3), 1.0f + (i % 5), 0.5f + (i % 4) * 0.7f};
        box({x, size.y / 2, z}, size, i % 7 == 0 ? 14 : 0);
    }
}

void BM_RaycastIn500BoxLevel(benchmark::State& state) {
    engine::Engine engine(engine::EngineConfig{.dataDir = ".", .seed = 1});
    engine.AddKit<engine::Physics>(std::make_unique<engine::Physics>());
    BuildLevel();
    engine.RunFrame(0.02);
    // Shots from eye height at random points, in random directions slightly up or down.
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    for (int i = 0; i < 1024; ++i) {
        const float yaw = engine::Random::Range(0.0f, 6.2832f);
        const float pitch = engine::Random::Range(-0.2f, 0.2f);
        const glm::vec3 origin{engine::Random::Range(0.0f, 100.0f), 1.6f, engine::Random::Range(0.0f, 80.0f)};
        rays.emplace_back(origin, glm::vec3(std::sin(yaw), pitch, std::cos(yaw)));
    }
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const auto& [origin, direction] = rays[next++ % rays.size()];
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(origin, direction, 100, engine::kAllLayers, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastIn500BoxLevel)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
