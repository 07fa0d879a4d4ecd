// What was heard: a sine played through OpenAL's loopback device is recorded to a WAV file and
// its level measured per channel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALAudio.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

constexpr float kAmplitude = 0.5f;
constexpr float kSineRms = kAmplitude / std::numbers::sqrt2_v<float>;

struct Levels {
    float left = 0;
    float right = 0;
};

using Arrange = std::function<void(engine::AudioSource&)>;

/// Play a 1 s sine (of `channels`) on a source arranged by `arrange` with the listener at the
/// origin facing +Z, record the second, and measure the middle of it.
std::optional<Levels> Record(const Arrange& arrange, int channels = 1) {
    engine::Engine engine(engine::EngineConfig{.dataDir = ".", .seed = 1, .fixedFrameDelta = 1.0 / 60});
    const std::string path = audiotest::TempPath("mix.wav");
    std::unique_ptr<engine::OpenALAudio> kit;
    {
        engine::LogCapture quiet;
        kit = engine::OpenALAudio::CreateLoopback(path, audiotest::kRate);
    }
    if (!kit) return std::nullopt;
    engine::OpenALAudio& audio = *kit;
    engine.AddKit<engine::Audio>(std::move(kit));
    engine::GameObject::Create("Ears").AddComponent<engine::AudioListener>();
    auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(audiotest::Sine(1.0f, kAmplitude, channels));
    arrange(source);
    source.Play();
    for (int frame = 0; frame < 60; ++frame) engine.RunFrame();
    audio.FinishRecording();
    const auto recorded = engine::AudioClip::Load(path);
    EXPECT_NE(recorded, nullptr);
    if (!recorded) return Levels{};
    EXPECT_EQ(recorded->frames(), static_cast<std::size_t>(audiotest::kRate));
    return Levels{audiotest::Rms(*recorded, 0, 0.1f, 0.9f), audiotest::Rms(*recorded, 1, 0.1f, 0.9f)};
}

#define RECORD_OR_SKIP(levels, ...)          \
    const auto levels = Record(__VA_ARGS__); \
    if (!levels) GTEST_SKIP() << "OpenAL loopback rendering is not available on this machine"

TEST(AudioLoopback, StereoClipIsHeardAtThePlayedLevel) {
    RECORD_OR_SKIP(
        heard, [](engine::AudioSource&) {}, 2);
    EXPECT_NEAR(heard->left, kSineRms, 0.03f * kSineRms);
    EXPECT_NEAR(heard->right, kSineRms, 0.03f * kSineRms);
}

TEST(AudioLoopback, VolumeMasterVolumeAndMuteScaleTheLevel) {
    RECORD_OR_SKIP(full, [](engine::AudioSource&) {});
    // A mono sound in 2D is centred: equal on both speakers, below its own level by the pan law.
    EXPECT_NEAR(full->left, full->right, 0.01f * kSineRms);
    EXPECT_GT(full->left, 0.5f * kSineRms);
    EXPECT_LT(full->left, 1.01f * kSineRms);

    const std::vector<std::pair<const char*, Arrange>> halfCases = {
        {"volume", [](engine::AudioSource& s) { s.SetVolume(0.5f); }},
        {"one-shot scale",
         [](engine::AudioSource& s) {
             s.PlayOneShot(s.clip(), 0.5f);
             s.SetClip(nullptr);
         }},
        {"master volume", [](engine::AudioSource&) { engine::AudioListener::SetVolume(0.5f); }},
    };
    for (const auto& [what, arrange] : halfCases) {
        SCOPED_TRACE(what);
        RECORD_OR_SKIP(half, arrange);
        EXPECT_NEAR(half->left, 0.5f * full->left, 0.03f * full->left);
    }
    RECORD_OR_SKIP(muted, [](engine::AudioSource& s) { s.SetMute(true); });
    EXPECT_LT(muted->left + muted->right, 1e-4f);
}

TEST(AudioLoopback, PositionalSourceIsPannedAndFadesWithDistance) {
    RECORD_OR_SKIP(centred, [](engine::AudioSource&) {});
    const auto positional = [](glm::vec3 at) {
        return [at](engine::AudioSource& s) {
            s.SetSpatialBlend(1);
            s.transform().SetPosition(at);
        };
    };
    RECORD_OR_SKIP(right, positional({2, 0, 0}));
    EXPECT_GT(right->right, 2 * right->left);
    RECORD_OR_SKIP(left, positional({-2, 0, 0}));
    EXPECT_GT(left->left, 2 * left->right);
    RECORD_OR_SKIP(ahead, positional({0, 0, 10}));  // min distance 1: a tenth of the level
    EXPECT_NEAR(ahead->left, 0.1f * centred->left, 0.015f * centred->left);
    EXPECT_NEAR(ahead->right, 0.1f * centred->right, 0.015f * centred->right);
}

}  // namespace
