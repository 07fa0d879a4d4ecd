#pragma once
// One sound being heard: a clip playing from start to end (or looping), owned by the AudioSource
// that started it and made by the audio back-end. Destroying a voice stops it.
#include <glm/vec3.hpp>

namespace engine {

class Audio;

/// What a source asks of one voice; sent again whenever a setting or the source's place changes.
struct VoiceSettings {
    float gain = 1;   ///< volume after mute, one-shot scale and distance
    float pitch = 1;  ///< playback speed: 2 plays twice as fast, an octave up
    bool loop = false;
    bool positional = false;  ///< panned from `position` (world space) instead of centred
    glm::vec3 position{0};
    /// Share of the highs that reach the listener: far sounds come through duller (positional only).
    float highFrequencyGain = 1;
};

class AudioVoice {
public:
    AudioVoice() = default;
    virtual ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    virtual void Apply(const VoiceSettings& settings) = 0;
    /// Still to be heard: false once a non-looping clip has reached its end.
    virtual bool playing() const = 0;
    /// Play position in clip seconds.
    virtual float time() const = 0;
    virtual void SetTime(float seconds) = 0;
    /// Move the play position by a frame of real time (only where no device does it).
    virtual void Advance(float /*unscaledDeltaTime*/) {}

    /// The source's own pause; the listener-wide pause holds the voice as well.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

protected:
    virtual void ApplyPause(bool held) = 0;
    bool held() const { return paused_ || listenerPaused_; }

private:
    friend class Audio;
    void SetListenerPaused(bool paused);
    void SetFlag(bool& flag, bool on);

    Audio* kit_ = nullptr;
    bool paused_ = false;
    bool listenerPaused_ = false;
};

}  // namespace engine
