// Cost of a frame of tweens: a menu full of moving, scaling and fading elements.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace {

// Gives each element two overlapping tweens, a move and a scale with different lengths and
// settings, then times the tween kit by calling Animate directly, without the rest of an engine
// frame.
void BM_TweensFrame(benchmark::State& state) {
    engine::Engine e(
        {.dataDir = std::filesystem::temp_directory_path().string(), .seed = 1, .fixedFrameDelta = 1.0 / 60});
    auto& kit = e.AddKit<engine::Tweens>(std::make_unique<engine::Tweens>());
    for (int i = 0; i < state.range(0); ++i) {
        auto& element = engine::GameObject::Create("element" + std::to_string(i));
        engine::Tweens::Move(element, {100, 0, 0}, 1)
            .SetLoops(-1, engine::LoopType::PingPong)
            .SetEase(engine::Ease::OutBack);
        engine::Tweens::Scale(element, glm::vec3(2), 0.5f)
            .SetLoops(-1, engine::LoopType::PingPong)
            .SetIgnoreTimeScale();
    }
    for (auto _ : state) kit.Animate(1.0f / 60, 1.0f / 60);
    // Counts tweens, not elements: 100 elements with both tweens active make 200 items per
    // iteration.
    state.SetItemsProcessed(state.iterations() * kit.activeCount());
}
BENCHMARK(BM_TweensFrame)->Arg(100)->Arg(1000);

}  // namespace
