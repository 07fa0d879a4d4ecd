/*
 * Keeps a play position in clip seconds, which Advance moves, wraps or ends, using the pitch and
 * loop of the latest Apply.
 */
#include "engine/audio/NullVoice.h"

#include <algorithm>
#include <cmath>

namespace engine {

NullVoice::NullVoice(float length, const VoiceSettings& settings) : length_(length) {
    Apply(settings);
}

void NullVoice::Apply(const VoiceSettings& settings) {
    pitch_ = std::max(settings.pitch, 0.0f);
    loop_ = settings.loop;
}

void NullVoice::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.0f, length_);
}

void NullVoice::Advance(float unscaledDeltaTime) {
    if (!playing_ || held()) return;
    time_ += unscaledDeltaTime * pitch_;
    if (time_ < length_) return;
    if (loop_ && length_ > 0) {
        // Keeps the overshoot: in a 2 s clip, a position of 2.5 becomes 0.5.
        time_ = std::fmod(time_, length_);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

}  // namespace engine
