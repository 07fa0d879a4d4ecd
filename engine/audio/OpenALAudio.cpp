/*
 * Turns the engine's audio requests into OpenAL calls, on a sound device or on a loopback device
 * whose output goes into a WAV file. Both factories turn an exception into a log line and null, so
 * their caller gets a ready back-end or none. NewVoice picks a streaming or a buffered voice by
 * the kind of clip and falls back to a silent one. The presence of recording_ tells the two modes
 * apart, and without it Mix does nothing.
 */
#include "engine/audio/OpenALAudio.h"

#include <AL/al.h>

#include <array>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/NullVoice.h"
#include "engine/audio/OpenALBuffers.h"
#include "engine/audio/OpenALContext.h"
#include "engine/audio/OpenALFilters.h"
#include "engine/audio/OpenALStreamVoice.h"
#include "engine/audio/OpenALVoice.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<OpenALAudio> OpenALAudio::CreateDevice() {
    try {
        auto audio = std::make_unique<OpenALAudio>(OpenALContext::OpenDevice(), nullptr, 0);
        Log::InfoF("Audio: OpenAL on ", audio->context_->deviceName());
        return audio;
    } catch (const std::exception& e) {
        Log::InfoF("Audio: ", e.what(), "; running without sound");
        return nullptr;
    }
}

std::unique_ptr<OpenALAudio> OpenALAudio::CreateLoopback(const std::string& path, int sampleRate) {
    try {
        auto context = OpenALContext::OpenLoopback(sampleRate);
        auto recording = std::make_unique<WavWriter>(path, 2, sampleRate);
        // The writer reports failure through ok(); throwing here sends it down the same path as a
        // missing loopback device.
        if (!recording->ok()) throw std::runtime_error("cannot write " + path);
        return std::make_unique<OpenALAudio>(std::move(context), std::move(recording), sampleRate);
    } catch (const std::exception& e) {
        Log::ErrorF("Audio recording: ", e.what());
        return nullptr;
    }
}

OpenALAudio::OpenALAudio(std::unique_ptr<OpenALContext> context, std::unique_ptr<WavWriter> recording,
                         int sampleRate)
    : context_(std::move(context)),
      buffers_(std::make_unique<OpenALBuffers>()),
      filters_(OpenALFilters::Create()),
      recording_(std::move(recording)),
      sampleRate_(sampleRate) {}

// Members are destroyed in reverse order of declaration, so the filter and the buffers are deleted
// while the context still exists.
OpenALAudio::~OpenALAudio() = default;

std::string_view OpenALAudio::backendName() const {
    return recording_ ? "OpenAL loopback" : "OpenAL";
}

void OpenALAudio::FinishRecording() {
    if (recording_) recording_->Close();
}

std::unique_ptr<AudioVoice> OpenALAudio::NewVoice(std::shared_ptr<const AudioClip> clip,
                                                  const VoiceSettings& settings) {
    // A streamed clip that fails to start is not tried as a buffered one; either failure ends at
    // the silent voice below.
    if (clip->streamed()) {
        if (auto voice = OpenALStreamVoice::Start(clip, settings, filters_.get())) return voice;
    } else if (const ALuint buffer = buffers_->BufferFor(clip); buffer != 0) {
        if (auto voice = OpenALVoice::Start(clip, buffer, settings, filters_.get())) return voice;
    }
    // Out of OpenAL sources or memory: this sound is not heard, but it still takes its time.
    Log::Error("Audio: OpenAL cannot play another sound now; one is skipped");
    return std::make_unique<NullVoice>(clip->length(), settings);
}

void OpenALAudio::ApplyListener(const ListenerPose& pose, float masterVolume) {
    // Our world is left-handed with +Z forward; OpenAL's is right-handed, so z flips.
    alListener3f(AL_POSITION, pose.position.x, pose.position.y, -pose.position.z);
    const std::array<ALfloat, 6> orientation = {pose.forward.x, pose.forward.y, -pose.forward.z,
                                                pose.up.x,      pose.up.y,      -pose.up.z};
    alListenerfv(AL_ORIENTATION, orientation.data());
    alListenerf(AL_GAIN, masterVolume);
}

bool OpenALAudio::ApplyHeadphones(bool on) {
    const bool hrtf = context_->SetHrtf(on);
    if (on != hrtf) Log::InfoF("Audio: HRTF is not available; positional sounds stay stereo-panned");
    return hrtf;
}

void OpenALAudio::Mix(float unscaledDeltaTime) {
    if (!recording_) return;
    // The fraction of a frame is carried over, as dropping it each time would make the recording
    // shorter than the run. At 48000 Hz a step of 0.01001 s gives 480.48: 480 frames are rendered
    // now and 0.48 waits for the next call.
    pendingFrames_ += static_cast<double>(unscaledDeltaTime) * sampleRate_;
    const auto frames = static_cast<std::size_t>(pendingFrames_);
    pendingFrames_ -= static_cast<double>(frames);
    // Each frame holds a left and a right sample, so 480 frames need 960 values.
    mix_.resize(frames * 2);
    if (frames == 0) return;
    context_->Render(mix_);
    recording_->Write(mix_);
}

}  // namespace engine
