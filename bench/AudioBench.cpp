// Cost of the audio kit per frame (source bookkeeping on the null back-end, OpenAL mixing into
// the loopback recording) and of decoding a WAV file image.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/OpenALAudio.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Engine.h"

namespace {

// Measures playback and decoding separately. The two playback benchmarks pass different back-ends
// to RunFrames, which fills the same scene for both and times whole engine frames, so their
// results differ by back-end and source count. The decoding benchmark needs no engine and works on
// bytes already in memory. This rate serves both the generated clip and the loopback device.
constexpr int kRate = 48000;

// Despite the name, the samples form a plain sine of amplitude 0.2, the same on each run. Two
// seconds make 96,000 mono samples.
std::shared_ptr<const engine::AudioClip> Noise(float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.2f * std::sin(0.05f * static_cast<float>(i));
    return engine::AudioClip::FromFloats("noise", samples, 1, kRate);
}

/// `sources` positional looping sources spread around a listener, one frame per iteration.
void RunFrames(benchmark::State& state, std::unique_ptr<engine::Audio> audio) {
    engine::Engine engine(engine::EngineConfig{.dataDir = ".", .seed = 1, .fixedFrameDelta = 1.0 / 60});
    engine.AddKit<engine::Audio>(std::move(audio));
    engine::GameObject::Create("Ears").AddComponent<engine::AudioListener>();
    const auto clip = Noise(2.0f);
    for (int i = 0; i < state.range(0); ++i) {
        auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
        // Places the sources on a circle of radius 10, one radian apart: source 0 is at (0, 0,
        // 10).
        source.transform().SetPosition({std::sin(i * 1.0f) * 10, 0, std::cos(i * 1.0f) * 10});
        source.SetSpatialBlend(1);
        // The clip lasts 2 s, or 120 frames, so without looping the sources would run out during a
        // longer measurement.
        source.SetLoop(true);
        source.SetClip(clip);
        source.Play();
    }
    for (auto _ : state) engine.RunFrame();
}

void BM_NullAudioFrame(benchmark::State& state) {
    RunFrames(state, std::make_unique<engine::NullAudio>());
}
BENCHMARK(BM_NullAudioFrame)->Arg(32)->Arg(256);

void BM_LoopbackMixFrame(benchmark::State& state) {
    const auto path = (std::filesystem::temp_directory_path() / "vask_bench_mix.wav").string();
    auto audio = engine::OpenALAudio::CreateLoopback(path, kRate);
    // Leaves before RunFrames, which needs a back-end to hand to the engine.
    if (!audio) return state.SkipWithError("no OpenAL loopback");
    RunFrames(state, std::move(audio));
}
BENCHMARK(BM_LoopbackMixFrame)->Arg(32)->Arg(200);

void BM_DecodeWav(benchmark::State& state) {
    const auto path = (std::filesystem::temp_directory_path() / "vask_bench_clip.wav").string();
    {
        engine::WavWriter writer(path, 2, 44100);
        // One second of stereo: 44,100 values for each of two channels.
        writer.Write(std::vector<std::int16_t>(2 * 44100, 1234));
    }
    std::ifstream file(path, std::ios::binary);
    // Reads the whole file up front, so disk access is not timed.
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    for (auto _ : state) benchmark::DoNotOptimize(engine::AudioClip::FromWav("clip", bytes));
}
BENCHMARK(BM_DecodeWav)->Unit(benchmark::kMicrosecond);

}  // namespace
