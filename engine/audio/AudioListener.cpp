/*
 * Forwards the static calls to the current engine's audio kit and keeps that kit's listener list
 * in the order of enabling.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

void AudioListener::SetPause(bool paused) {
    Audio::Current().SetPaused(paused);
}

bool AudioListener::pause() {
    return Audio::Current().paused();
}

void AudioListener::SetVolume(float volume) {
    Audio::Current().SetMasterVolume(volume);
}

float AudioListener::volume() {
    return Audio::Current().masterVolume();
}

void AudioListener::SetHeadphones(bool on) {
    Audio::Current().SetHeadphones(on);
}

bool AudioListener::headphones() {
    return Audio::Current().headphones();
}

void AudioListener::OnEnable() {
    // The kit listens through the back of this list, so disabling the newest listener hands over
    // to the one enabled before it.
    Audio::Current().listeners_.push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Audio::Current().listeners_, this);
}

}  // namespace engine
