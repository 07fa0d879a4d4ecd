// Frame dispatch costs of the engine core.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Ticker : public engine::Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Sleeper : public engine::Component {
public:
    engine::Routine EveryFrame() {
        for (;;) co_await engine::NextFrame();
    }
};

/// One frame's Update phase over 10,000 components; reports time per Update call.
void BM_UpdateDispatch(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine e(engine::EngineConfig{".", 1, 1.0 / 60, true});
    constexpr int kCount = 10'000;
    for (int i = 0; i < kCount; ++i) engine::GameObject::Create("t").AddComponent<Ticker>();
    e.RunFrame();
    for (auto _ : state) e.world().RunPhase(engine::Component::kUpdate);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_UpdateDispatch);

/// One frame of 1,000 routines that each resume every frame; reports time per resumption.
void BM_RoutineResume(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Engine e(engine::EngineConfig{".", 1, 1.0 / 60, true});
    constexpr int kCount = 1'000;
    for (int i = 0; i < kCount; ++i) {
        auto& s = engine::GameObject::Create("s").AddComponent<Sleeper>();
        s.StartCoroutine(s.EveryFrame());
    }
    for (auto _ : state) {
        ++e.clock().frameCount;
        e.scheduler().Service();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_RoutineResume);

}  // namespace
