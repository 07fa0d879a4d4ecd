// Frame time of the UI showcase on the real GL back-end under SDL's offscreen driver at 1280 × 720:
// the full HUD and menu cards (text, 9-slice panels, fills, clipping) over the lit 3D shot with
// particles and a tracer. Argument: the quality level.
//   build/release/bench/bench_showcase --benchmark_min_time=3
#include <benchmark/benchmark.h>

#include "content/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/GLRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UISystem.h"

namespace {

void BM_ShowcaseFrame(benchmark::State& state) {
    engine::Engine engine(engine::EngineConfig{.fixedFrameDelta = 1.0 / 60});
    auto gl = engine::GLRenderer::Create({.width = 1280, .height = 720, .vsync = false, .offscreen = true});
    if (!gl) return state.SkipWithError("no OpenGL context under SDL's offscreen driver");
    engine.AddKit<engine::Input>(std::make_unique<engine::Input>());
    engine.AddKit<engine::Tweens>(std::make_unique<engine::Tweens>());
    engine::Renderer& renderer = engine.AddKit<engine::Renderer>(std::move(gl));
    engine.AddKit<engine::UISystem>(std::make_unique<engine::UISystem>(&renderer));
    renderer.SetQualityLevel(static_cast<int>(state.range(0)));
    content::RegisterScenes(engine.scenes());
    engine::SceneManager::LoadScene("UIShowcase");
    for (int i = 0; i < 90; ++i) engine.RunFrame();  // cards in place, textures made, driver warm
    for (auto _ : state) {
        renderer.RequestFrameCapture();  // waits for the frame to finish drawing
        engine.RunFrame();
    }
    state.counters["batches"] = renderer.stats().batches;
}

BENCHMARK(BM_ShowcaseFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
