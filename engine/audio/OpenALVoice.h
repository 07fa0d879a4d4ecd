#pragma once
// Private to the audio kit: a voice played by one OpenAL source.
#include <AL/al.h>

#include <memory>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioClip;
class OpenALFilters;

class OpenALVoice : public AudioVoice {
public:
    /// A playing source over `buffer`, or null when OpenAL has no source left.
    /// `filters` (null without EFX) dull far positional voices; without them distance only quietens.
    static std::unique_ptr<OpenALVoice> Start(std::shared_ptr<const AudioClip> clip, ALuint buffer,
                                              const VoiceSettings& settings, OpenALFilters* filters);
    OpenALVoice(std::shared_ptr<const AudioClip> clip, ALuint source, OpenALFilters* filters);
    ~OpenALVoice() override;

    void Apply(const VoiceSettings& settings) override;
    bool playing() const override;
    float time() const override;
    void SetTime(float seconds) override;

protected:
    void ApplyPause(bool held) override;
    ALuint source() const { return source_; }
    ALint state() const;

private:
    std::shared_ptr<const AudioClip> clip_;  ///< keeps the buffer's clip alive while it plays
    ALuint source_;
    OpenALFilters* filters_;
};

}  // namespace engine
