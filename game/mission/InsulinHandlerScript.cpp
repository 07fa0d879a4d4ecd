/*
 * Plays a random stroke animation with its sound and fires the melee ray after a delay. Awake
 * resolves the ray firer and makes sure an animation component holds every stroke clip, which
 * melee relies on when it plays one by name.
 */
#include "game/mission/InsulinHandlerScript.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/audio/SoundManagerScript.h"
#include "game/weapons/raycastfire.h"

void InsulinHandlerScript::Awake() {
    if (rayfirer) weaponfirer = rayfirer->GetComponent<raycastfire>();
    myanimation = GetComponent<engine::Animation>();
    if (!myanimation) myanimation = &gameObject().AddComponent<engine::Animation>();
    // Clips are looked up by name first, so one already on the component isn't added twice.
    for (const auto& clip : attackAnims)
        if (clip && (*myanimation)[clip->name()] == nullptr) myanimation->AddClip(clip);
}

void InsulinHandlerScript::melee() {
    engine::Animation* clips = myanimation.get();
    // A stroke still playing blocks the next one, and with it a second delayed ray.
    if (!clips || clips->isPlaying() || attackAnims.empty()) return;
    const auto picked =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(attackAnims.size())));
    PlayStrokeSound();
    if (attackAnims[picked]) clips->Play(attackAnims[picked]->name());
    StartCoroutine(FireAfterDelay());
}

void InsulinHandlerScript::PlayStrokeSound() {
    engine::AudioSource* source = myAudioSource.get();
    const SoundManagerScript* sound = SoundManagerScript::Instance;
    // Each stroke sounds slightly different, at a pitch from 0.9 to 1.0.
    const float pitch = 0.9f + engine::Random::Range(0.0f, 1.0f) * 0.1f;
    if (!source || !attackSound || !sound || !sound->isSound) return;
    source->SetPitch(pitch);
    source->PlayOneShot(attackSound);
}

engine::Routine InsulinHandlerScript::FireAfterDelay() {
    co_await engine::WaitForSeconds(firedelay);
    if (raycastfire* firer = weaponfirer.get()) firer->fireMelee();
}
