/*
 * Each enable draws a new pitch and volume for the source and plays one random clip through it.
 */
#include "game/cutscenes/DroneFireSFX.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void DroneFireSFX::OnEnable() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    // Set before the clip is played, so the shot starts with the new values.
    source->SetPitch(engine::Random::Range(0.7f, 1.0f));
    source->SetVolume(engine::Random::Range(0.03f, 0.09f));
    if (audioFireSFX.empty()) return;
    source->PlayOneShot(audioFireSFX[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(audioFireSFX.size())))]);
}
