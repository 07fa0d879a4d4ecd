#include "game/audio/SoundManagerScript.h"

#include "engine/core/Random.h"

SoundManagerScript* SoundManagerScript::Instance = nullptr;

void SoundManagerScript::Awake() {
    if (!Instance) Instance = this;
}

void SoundManagerScript::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void SoundManagerScript::TriggerCoinSFX() {
    engine::AudioSource* source = sfxSource.get();
    if (!source || !coinsSFX) return;
    source->SetPitch(engine::Random::Range(0.7f, 1.0f));
    source->PlayOneShot(coinsSFX);
}
