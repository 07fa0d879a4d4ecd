/*
 * Plays one strike sound when the impact object starts. The shared limit is asked last, so an
 * impact that is silent anyway uses none of it.
 */
#include "game/audio/ImpactSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManagerScript.h"
#include "game/audio/SoundRateLimit.h"

void ImpactSound::Start() {
    engine::AudioSource* speaker = source.get();
    if (!speaker || !clip || !SoundManagerScript::SoundOn()) return;
    if (limit && !limit->TryStart(engine::Time::unscaledTime())) return;
    speaker->SetPitch(engine::Random::Range(0.9f, 1.1f));  // no two strikes quite alike
    speaker->PlayOneShot(clip, volume);
}
