/*
 * Does all its work in Start: one randomly drawn clip is played, then the object's own destruction
 * is scheduled.
 */
#include "game/mission/HitEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/audio/SoundManagerScript.h"

void HitEffect::Start() {
    auto* source = GetComponent<engine::AudioSource>();
    // Without a sound manager the sound counts as on.
    const bool soundOn = !SoundManagerScript::Instance || SoundManagerScript::Instance->isSound;
    if (source && soundOn && !m_HitSounds.empty())
        source->PlayOneShot(m_HitSounds[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(m_HitSounds.size())))]);
    engine::Destroy(&gameObject(), m_HitEffectLifeTime);
}
