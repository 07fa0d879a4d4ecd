#pragma once
// A voice without sound: a play position moved by real time × pitch.
#include "engine/audio/AudioVoice.h"

namespace engine {

class NullVoice : public AudioVoice {
public:
    NullVoice(float length, const VoiceSettings& settings);

    void Apply(const VoiceSettings& settings) override;
    bool playing() const override { return playing_; }
    float time() const override { return time_; }
    void SetTime(float seconds) override;
    void Advance(float unscaledDeltaTime) override;

protected:
    void ApplyPause(bool) override {}

private:
    float length_;
    float time_ = 0;
    float pitch_ = 1;
    bool loop_ = false;
    bool playing_ = true;
};

}  // namespace engine
