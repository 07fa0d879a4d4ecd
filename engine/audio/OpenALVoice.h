#pragma once
// Private to the audio kit: a voice played by one OpenAL source.
#include <AL/al.h>

#include <memory>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioClip;

class OpenALVoice : public AudioVoice {
public:
    /// A playing source over `buffer`, or null when OpenAL has no source left.
    static std::unique_ptr<OpenALVoice> Start(std::shared_ptr<const AudioClip> clip, ALuint buffer,
                                              const VoiceSettings& settings);
    OpenALVoice(std::shared_ptr<const AudioClip> clip, ALuint source);
    ~OpenALVoice() override;

    void Apply(const VoiceSettings& settings) override;
    bool playing() const override;
    float time() const override;
    void SetTime(float seconds) override;

protected:
    void ApplyPause(bool held) override;

private:
    ALint state() const;

    std::shared_ptr<const AudioClip> clip_;  ///< keeps the buffer's clip alive while it plays
    ALuint source_;
};

}  // namespace engine
