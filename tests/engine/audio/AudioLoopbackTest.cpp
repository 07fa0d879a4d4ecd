// What was heard: a sine played through OpenAL's loopback device is recorded to a WAV file and
// its level measured per channel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
/// origin facing +Z and record that second; null when loopback rendering is unavailable.
std::shared_ptr<const engine::AudioClip> RecordClip(const Arrange& arrange, int channels = 1) {
    engine::Engine engine(engine::EngineConfig{.dataDir = ".", .seed = 1, .fixedFrameDelta = 1.0 / 60});
    const std::string path = audiotest::TempPath("mix.wav");
    std::unique_ptr<engine::OpenALAudio> kit;
    {
        engine::LogCapture quiet;
        kit = engine::OpenALAudio::CreateLoopback(path, audiotest::kRate);
    }
    if (!kit) return nullptr;
    engine::OpenALAudio& audio = *kit;
    engine.AddKit<engine::Audio>(std::move(kit));
    engine::GameObject::Create("Ears").AddComponent<engine::AudioListener>();
    auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
    source.SetClip(audiotest::Sine(1.0f, kAmplitude, channels));
    arrange(source);
    source.Play();
    for (int frame = 0; frame < 60; ++frame) engine.RunFrame();
    audio.FinishRecording();
    auto recorded = engine::AudioClip::Load(path);
    EXPECT_NE(recorded, nullptr);
    if (recorded) EXPECT_EQ(recorded->frames(), static_cast<std::size_t>(audiotest::kRate));
    return recorded;
}

/// The levels of the middle of a recorded second.
std::optional<Levels> Record(const Arrange& arrange, int channels = 1) {
    const auto recorded = RecordClip(arrange, channels);
    if (!recorded) return std::nullopt;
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

/// A positional source at `at`, heard through HRTF with `headphones`.
Arrange Positional(glm::vec3 at, bool headphones = false) {
    return [at, headphones](engine::AudioSource& s) {
        if (headphones) engine::AudioListener::SetHeadphones(true);
        s.SetSpatialBlend(1);
        s.transform().SetPosition(at);
    };
}

TEST(AudioLoopback, PositionalSourceFadesWithDistance) {
    RECORD_OR_SKIP(centred, [](engine::AudioSource&) {});
    RECORD_OR_SKIP(ahead, Positional({0, 0, 10}));  // min distance 1: a tenth of the level
    EXPECT_NEAR(ahead->left, 0.1f * centred->left, 0.015f * centred->left);
    EXPECT_NEAR(ahead->right, 0.1f * centred->right, 0.015f * centred->right);
}

TEST(AudioLoopback, SourcesToOneSideAreClearlyLouderOnThatSideOnSpeakersAndHeadphones) {
    // A 3 kHz tone: the head shadows the far ear above a kilohertz or so (below it the ears
    // hear direction by time more than level).
    const auto tone = [](glm::vec3 at, bool headphones) {
        return [at, headphones](engine::AudioSource& s) {
            s.SetClip(audiotest::Sine(1.0f, kAmplitude, 1, 3000));
            Positional(at, headphones)(s);
        };
    };
    for (const bool headphones : {false, true}) {
        SCOPED_TRACE(headphones ? "headphones (HRTF)" : "speakers");
        RECORD_OR_SKIP(right, tone({2, 0, 0}, headphones));
        RECORD_OR_SKIP(left, tone({-2, 0, 0}, headphones));
        RECORD_OR_SKIP(ahead, tone({0, 0, 2}, headphones));
        // At least 6 dB between the ears for a source at one side; balanced for one ahead.
        EXPECT_GT(right->right, 2 * right->left);
        EXPECT_GT(left->left, 2 * left->right);
        EXPECT_NEAR(ahead->left, ahead->right, 0.1f * ahead->left);
    }
}

TEST(AudioLoopback, HeadphonesTurnHrtfOnAndOff) {
    std::optional<bool> on, off;
    const auto probe = RecordClip([&](engine::AudioSource&) {
        engine::AudioListener::SetHeadphones(true);
        on = engine::AudioListener::headphones();
        engine::AudioListener::SetHeadphones(false);
        off = engine::AudioListener::headphones();
    });
    if (!probe) GTEST_SKIP() << "OpenAL loopback rendering is not available on this machine";
    if (!*on) GTEST_SKIP() << "this OpenAL has no HRTF data for the loopback's rate";
    EXPECT_FALSE(*off);
}

TEST(AudioLoopback, FarSoundsLoseTheirHighsMoreThanTheirLows) {
    const auto tone = [](float hz, glm::vec3 at) {
        return [hz, at](engine::AudioSource& s) {
            s.SetClip(audiotest::Sine(1.0f, kAmplitude, 1, hz));
            Positional(at)(s);
        };
    };
    RECORD_OR_SKIP(lowNear, tone(300, {0, 0, 2}));
    RECORD_OR_SKIP(lowFar, tone(300, {0, 0, 60}));
    RECORD_OR_SKIP(highNear, tone(8000, {0, 0, 2}));
    RECORD_OR_SKIP(highFar, tone(8000, {0, 0, 60}));
    const float lowDrop = lowFar->left / lowNear->left;
    const float highDrop = highFar->left / highNear->left;
    EXPECT_NEAR(lowDrop, 2.0f / 60.0f, 0.3f * 2.0f / 60.0f) << "the lows fade by distance alone";
    EXPECT_LT(highDrop, 0.5f * lowDrop) << "a far sound is duller, not only quieter";
}

TEST(AudioLoopback, AStreamedClipLoopsWithoutAGapOrPlaysOnceAndEnds) {
    // tone.ogg: half a second of a 440 Hz sine at half amplitude, stereo (a whole number of cycles).
    const auto streamed = std::make_shared<engine::AudioClip>(
        engine::AudioClip::StreamedOgg("tone", VASK_AUDIO_TEST_DATA "/tone.ogg"));
    ASSERT_TRUE(streamed->streamed());
    ASSERT_NEAR(streamed->length(), 0.5f, 0.01f);
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        const auto heard = RecordClip([&](engine::AudioSource& s) {
            s.SetClip(streamed);
            s.SetLoop(loop);
        });
        if (!heard) GTEST_SKIP() << "OpenAL loopback rendering is not available on this machine";
        // Every 20 ms of the first half second carries the tone; after it, only a loop does.
        for (float at = 0.02f; at < 0.94f; at += 0.02f) {
            const float level = audiotest::Rms(*heard, 0, at, at + 0.02f);
            if (loop || at < 0.46f) {
                EXPECT_NEAR(level, kSineRms, 0.1f * kSineRms) << "at " << at << " s";
            } else if (at > 0.52f) {
                EXPECT_LT(level, 0.01f) << "at " << at << " s";
            }
        }
    }
}

}  // namespace
