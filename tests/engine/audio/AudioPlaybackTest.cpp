// Play positions and clip ends as game code sees them, on the null back-end and on OpenAL
// (through a loopback device, so no sound card is needed and time is the frames' time).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudio.h"
#include "engine/audio/OpenALAudio.h"
#include "engine/core/Engine.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

enum class Backend { Null, OpenAL };

// Runs every test below once per back-end on a source that holds a one-second clip; the times in
// the tests count on that length.
class AudioPlayback : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::unique_ptr<engine::Audio> kit;
        if (GetParam() == Backend::Null) {
            kit = std::make_unique<engine::NullAudio>();
        } else {
            engine::LogCapture quiet;
            kit = engine::OpenALAudio::CreateLoopback(audiotest::TempPath("mix.wav"), audiotest::kRate);
            // A skip inside SetUp leaves it at once and keeps the test body from running, so the
            // pointers below are not used while still null.
            if (!kit) GTEST_SKIP() << "OpenAL loopback rendering is not available on this machine";
        }
        engine_.AddKit<engine::Audio>(std::move(kit));
        speaker_ = &engine::GameObject::Create("Speaker");
        source_ = &speaker_->AddComponent<engine::AudioSource>();
        source_->SetClip(audiotest::Sine(1.0f));
    }

    /// Run frames of 1/60 s until `seconds` more have passed.
    void RunFor(float seconds) {
        // Rounds to the nearest frame, since a product that lands just under a whole number would
        // lose a frame if truncated. 0.5 s is 30 frames.
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames)
            engine_.RunFrame();
    }

    // Each frame counts as 1/60 s however long it really takes. The two pointers below refer to
    // objects made in this engine's world and own nothing.
    engine::Engine engine_{engine::EngineConfig{.dataDir = ".", .seed = 1, .fixedFrameDelta = 1.0 / 60}};
    engine::GameObject* speaker_ = nullptr;
    engine::AudioSource* source_ = nullptr;
};

TEST_P(AudioPlayback, ClipEndsAfterItsLengthDividedByPitch) {
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(pitch);
        // time() is a position in the clip, not time elapsed. At pitch 2 the clip lasts 0.5 s, and
        // after 0.4 s the position is 1 - 0.1 * 2 = 0.8. The tolerance of 0.02 is a little more
        // than one frame.
        const float duration = 1.0f / pitch;
        source_->SetPitch(pitch);
        source_->Play();
        RunFor(duration - 0.1f);
        EXPECT_TRUE(source_->isPlaying());
        EXPECT_NEAR(source_->time(), 1.0f - 0.1f * pitch, 0.02f);
        RunFor(0.2f);
        EXPECT_FALSE(source_->isPlaying());
    }
}

TEST_P(AudioPlayback, LoopKeepsPlayingAndWrapsAround) {
    source_->SetLoop(true);
    source_->Play();
    RunFor(2.5f);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.5f, 0.02f);
    source_->SetLoop(false);  // the current pass is the last
    // The position was 0.5, so 0.6 s more runs past the end of the last pass.
    RunFor(0.6f);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_P(AudioPlayback, PauseHoldsThePositionUntilUnPause) {
    source_->Play();
    RunFor(0.4f);
    source_->Pause();
    EXPECT_FALSE(source_->isPlaying());
    // Longer than the whole clip, so a sound that secretly ran on would have ended by now.
    RunFor(2.0f);
    EXPECT_NEAR(source_->time(), 0.4f, 0.02f);
    source_->UnPause();
    // 0.4 + 0.5 = 0.9 s is still inside the clip; the next 0.2 s goes past its end.
    RunFor(0.5f);
    EXPECT_TRUE(source_->isPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_P(AudioPlayback, ListenerPauseHoldsEverySoundIncludingOnesStartedDuringIt) {
    source_->Play();
    RunFor(0.5f);
    engine::AudioListener::SetPause(true);
    auto& other = engine::GameObject::Create("Other").AddComponent<engine::AudioSource>();
    other.PlayOneShot(audiotest::Sine(0.3f));
    RunFor(2.0f);
    // Unlike Pause on the source itself, a listener pause leaves isPlaying true, although the
    // position stands still.
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_TRUE(other.isPlaying());
    EXPECT_NEAR(source_->time(), 0.5f, 0.02f);
    engine::AudioListener::SetPause(false);
    // The clip goes on from 0.5 to 0.9 s, while the 0.3 s one-shot starts only now and is
    // finished.
    RunFor(0.4f);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_FALSE(other.isPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_P(AudioPlayback, RunsOnRealTimeWhateverTheTimeScale) {
    engine::Time::SetTimeScale(0);
    source_->Play();
    RunFor(1.1f);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_P(AudioPlayback, OneShotsOverlapEachOtherAndTheClip) {
    const auto shot = audiotest::Sine(0.5f);
    source_->PlayOneShot(shot);
    RunFor(0.3f);
    source_->PlayOneShot(shot, 0.5f);
    source_->Play();
    RunFor(0.4f);  // the first shot is over, the second is not
    EXPECT_TRUE(source_->isPlaying());
    // time() follows the clip, started 0.4 s ago, and not the one-shots.
    EXPECT_NEAR(source_->time(), 0.4f, 0.02f);
    // Stop also ends the second one-shot, which still had 0.1 s to go; otherwise isPlaying would
    // stay true.
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());

    source_->PlayOneShot(shot);
    source_->PlayOneShot(shot);
    RunFor(0.6f);
    EXPECT_FALSE(source_->isPlaying());
}

TEST_P(AudioPlayback, DeactivatingTheObjectStopsItsSounds) {
    source_->Play();
    source_->PlayOneShot(audiotest::Sine(0.5f));
    RunFor(0.2f);
    speaker_->SetActive(false);
    EXPECT_FALSE(source_->isPlaying());
    source_->Play();  // a disabled source stays silent
    speaker_->SetActive(true);
    // Reactivation neither resumes the stopped sounds nor starts the Play made while the object
    // was inactive.
    RunFor(0.1f);
    EXPECT_FALSE(source_->isPlaying());
}

// The generator's names end up in the test names after a slash, which TempPath turns into an
// underscore for file names.
INSTANTIATE_TEST_SUITE_P(Backends, AudioPlayback, ::testing::Values(Backend::Null, Backend::OpenAL),
                         [](const auto& info) { return info.param == Backend::Null ? "Null" : "OpenAL"; });

}  // namespace

namespace {

TEST(AudioCreate, FallsBackToTheNullBackEndWithOneLineWhenThereIsNoDevice) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Audio::Create(false)->backendName(), "null");
    EXPECT_TRUE(log.lines().empty());
    const auto audio = engine::Audio::Create(true);
    ASSERT_NE(audio, nullptr);
    // Asking for no sound logged nothing, so this one line comes from the second Create. It must
    // mention missing sound exactly when the null back-end was chosen, which lets the test pass
    // with or without a sound device.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.CountErrors(), 0);
    const bool silent = audio->backendName() == "null";
    EXPECT_EQ(log.Contains("without sound"), silent) << audio->backendName();
}

}  // namespace
