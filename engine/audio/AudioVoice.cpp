/*
 * Merges a voice's own pause and the listener-wide one into a single held state, and calls the
 * back-end only when that state flips.
 */
#include "engine/audio/AudioVoice.h"

#include "engine/audio/Audio.h"

namespace engine {

AudioVoice::~AudioVoice() {
    if (kit_) kit_->Forget(*this);
}

void AudioVoice::SetPaused(bool paused) {
    SetFlag(paused_, paused);
}

void AudioVoice::SetListenerPaused(bool paused) {
    SetFlag(listenerPaused_, paused);
}

void AudioVoice::SetFlag(bool& flag, bool on) {
    const bool wasHeld = held();
    flag = on;
    if (held() != wasHeld) ApplyPause(held());
}

}  // namespace engine
