/*
 * Runs a gun on legacy animation clips. A fire call that passes the idle and rest tests goes
 * through Shoot to ShootBarrel, which kicks the model back, discharges and starts the fire clip;
 * while that clip plays, further calls are refused. Derived guns change what leaves the barrel
 * through Discharge and hear of taken and refused calls through ReportFiring.
 */
#include "game/weapons/ClipShooter.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/weapons/weaponselector.h"

void ClipShooter::Awake() {
    genericShooter::Awake();
    clips_ = GetComponent<engine::Animation>();
    if (!clips_) clips_ = &gameObject().AddComponent<engine::Animation>();
    clips_->playAutomatically = false;
    AddClips({fireAnim, reloadAnim, readyAnim, hideAnim});
}

void ClipShooter::AddClips(std::initializer_list<AnimClip> clips) {
    // Clips are looked up by name, so one assigned to two slots, or already on the component, is
    // added once; empty slots are skipped.
    for (const AnimClip& clip : clips)
        if (clip && (*clips_)[clip->name()] == nullptr) clips_->AddClip(clip);
}

void ClipShooter::fire() {
    const bool shot = ClipsIdle() && AtRest();
    if (shot) Shoot();
    ReportFiring(shot);
}

void ClipShooter::Shoot() {
    ShootBarrel(muzzle, fireAudioSource.get(), fireAnim);
    SpendRound(shellPos, true);
}

void ClipShooter::ShootBarrel(const engine::Ref<engine::GameObject>& barrelMuzzle,
                              engine::AudioSource* source, const AnimClip& clip) {
    glm::vec3 position = transform().localPosition();
    position.z += engine::Random::Range(-0.05f, -0.01f);  // kick-back, undone by the pose movement
    transform().SetLocalPosition(position);
    StartCoroutine(flashthemuzzle(barrelMuzzle));
    Discharge(barrelMuzzle);
    const float pitch = 0.9f + 0.1f * engine::Random::value();
    if (source) source->SetPitch(pitch);
    PlayFireSound(source);
    PlayClip(clip, fireAnimSpeed);
}

void ClipShooter::PlayReady() {
    // The ammo is handed over on the first ready that finds an inventory; without one the flag
    // stays false and a later ready tries again.
    if (!initialisedAmmo_ && inventory) {
        inventory->InitCurrentWeaponAmmo(ammo);
        initialisedAmmo_ = true;
    }
    PlaySound(myAudioSource.get(), readySound);
    PlayClip(readyAnim);
}

void ClipShooter::PlayReload() {
    PlayClip(reloadAnim);
}

void ClipShooter::doRetract() {
    PlayClip(hideAnim);
}

bool ClipShooter::ClipsIdle() const {
    // A missing animation component counts as idle, so it does not block firing.
    return !clips_ || !clips_->isPlaying();
}

void ClipShooter::PlayClip(const AnimClip& clip, float clipSpeed) {
    if (!clip || !clips_) return;
    clips_->Stop();
    clips_->Play(clip->name());
    // The speed is written on each play, so a clip last run at fireAnimSpeed goes back to 1 when
    // played with the default.
    if (engine::AnimationState* state = (*clips_)[clip->name()]) state->speed = clipSpeed;
}

void ClipShooter::SetHeadFiring(bool on) {
    if (head) head->SetBool("isFiring", on);
}
