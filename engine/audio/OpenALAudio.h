#pragma once
// The OpenAL Soft back-end: voices are OpenAL sources on the default sound device, or on a
// loopback device that renders each frame's share of the mix (frame time × sample rate) into a
// WAV file, so a run can be listened to or checked afterwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

class OpenALBuffers;
class OpenALContext;
class OpenALFilters;
class WavWriter;

class OpenALAudio : public Audio {
public:
    /// The default sound device, or null (and one log line) when there is none.
    static std::unique_ptr<OpenALAudio> CreateDevice();
    /// Render the mix as 16-bit stereo at `sampleRate` into the WAV file `path`; null (and one
    /// log line) when loopback rendering is unavailable or the file cannot be written.
    static std::unique_ptr<OpenALAudio> CreateLoopback(const std::string& path, int sampleRate = 48000);

    OpenALAudio(std::unique_ptr<OpenALContext> context, std::unique_ptr<WavWriter> recording, int sampleRate);
    ~OpenALAudio() override;

    std::string_view backendName() const override;
    /// End the recording now (the file is complete); later frames are no longer written.
    void FinishRecording();

protected:
    std::unique_ptr<AudioVoice> NewVoice(std::shared_ptr<const AudioClip> clip,
                                         const VoiceSettings& settings) override;
    void ApplyListener(const ListenerPose& pose, float masterVolume) override;
    bool ApplyHeadphones(bool on) override;
    void Mix(float unscaledDeltaTime) override;

private:
    std::unique_ptr<OpenALContext> context_;
    std::unique_ptr<OpenALBuffers> buffers_;
    std::unique_ptr<OpenALFilters> filters_;
    std::unique_ptr<WavWriter> recording_;
    int sampleRate_;
    double pendingFrames_ = 0;
    std::vector<std::int16_t> mix_;
};

}  // namespace engine
