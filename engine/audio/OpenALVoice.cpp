/*
 * Plays one clip through one OpenAL source, which the voice owns until its destructor stops and
 * deletes it. Start makes the source, wraps it in a voice, then binds the buffer and applies the
 * settings before playing, so the first sound already has its gain, pitch and place. Play state
 * and time are not cached: they are read from OpenAL on each call.
 */
#include "engine/audio/OpenALVoice.h"

#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OpenALFilters.h"

namespace engine {

std::unique_ptr<OpenALVoice> OpenALVoice::Start(std::shared_ptr<const AudioClip> clip, ALuint buffer,
                                                const VoiceSettings& settings, OpenALFilters* filters) {
    ALuint source = 0;
    // Clears an older error first; alGetError keeps it until read, and the check below would blame
    // it on the new source.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    auto voice = std::make_unique<OpenALVoice>(std::move(clip), source, filters);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    voice->Apply(settings);
    alSourcePlay(source);
    return voice;
}

OpenALVoice::OpenALVoice(std::shared_ptr<const AudioClip> clip, ALuint source, OpenALFilters* filters)
    : clip_(std::move(clip)), source_(source), filters_(filters) {}

OpenALVoice::~OpenALVoice() {
    alSourceStop(source_);
    alDeleteSources(1, &source_);
}

void OpenALVoice::Apply(const VoiceSettings& settings) {
    const float highs = settings.positional ? settings.highFrequencyGain : 1.0f;
    if (filters_) {
        filters_->Apply(source_, highs);
        alSourcef(source_, AL_GAIN, settings.gain);
    } else {
        // Without filters, lost highs become a lower gain: gain 0.8 with highs 0.5 gives 0.8 *
        // 0.75 = 0.6, and highs 0 halves the gain.
        alSourcef(source_, AL_GAIN, settings.gain * (0.5f + 0.5f * highs));
    }
    alSourcef(source_, AL_PITCH, settings.pitch);
    alSourcei(source_, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // 2D voices sit on the listener; positional ones in OpenAL's right-handed space (z flipped).
    // A 2D stereo clip (music) goes to the speakers as it is, not re-panned.
    alSourcei(source_, AL_SOURCE_RELATIVE, settings.positional ? AL_FALSE : AL_TRUE);
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, settings.positional ? AL_FALSE : AL_TRUE);
    const glm::vec3 p = settings.positional ? settings.position : glm::vec3(0);
    alSource3f(source_, AL_POSITION, p.x, p.y, -p.z);
}

bool OpenALVoice::playing() const {
    const ALint s = state();
    // A paused voice counts as playing, so a held one is not taken for finished.
    return s == AL_PLAYING || s == AL_PAUSED;
}

float OpenALVoice::time() const {
    ALfloat seconds = 0;
    alGetSourcef(source_, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenALVoice::SetTime(float seconds) {
    alSourcef(source_, AL_SEC_OFFSET, std::clamp(seconds, 0.0f, clip_->length()));
}

void OpenALVoice::ApplyPause(bool held) {
    if (held) {
        alSourcePause(source_);
    } else if (state() == AL_PAUSED) {
        alSourcePlay(source_);
    }
}

ALint OpenALVoice::state() const {
    ALint s = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &s);
    return s;
}

}  // namespace engine
