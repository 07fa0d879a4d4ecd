#pragma once
// Base of the specialised guns (rocket launcher, akimbo pistols, double-barrel, minigun): legacy
// clips on the weapon instead of animator triggers, and no fire interval — a shot waits until no
// clip plays and the model is back at rest, so the fire clip's length sets the rate of fire.
#include <initializer_list>
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "game/weapons/genericShooter.h"

namespace engine {
class Animation;
}

class ClipShooter : public genericShooter {
public:
    using AnimClip = std::shared_ptr<const engine::AnimationClip>;

    AnimClip fireAnim, reloadAnim, readyAnim, hideAnim;  ///< legacy clips of the weapon
    float fireAnimSpeed = 1.1f;                          ///< fire clip speed
    engine::Ref<engine::Animator> head;                  ///< boolean "isFiring" (launcher, double-barrel)

    void fire() override;
    void doRetract() override;

    void Awake() override;

protected:
    void Shoot() override;
    void PlayReady() override;
    void PlayReload() override;
    /// No clip of the weapon is playing.
    bool ClipsIdle() const;
    void PlayClip(const AnimClip& clip, float clipSpeed = 1);
    /// Put clips on the weapon's animation component (once each).
    void AddClips(std::initializer_list<AnimClip> clips);
    /// What leaves the barrel: the rays of the ray firer, or a rocket.
    virtual void Discharge(const engine::Ref<engine::GameObject>& muzzlePoint) { FireRay(muzzlePoint); }
    /// A fire call was taken (`shot`) or refused.
    virtual void ReportFiring(bool shot) { (void)shot; }
    void SetHeadFiring(bool on);
    /// Kick-back, flash, discharge, sound and fire clip of one barrel.
    void ShootBarrel(const engine::Ref<engine::GameObject>& barrelMuzzle, engine::AudioSource* source,
                     const AnimClip& clip);

private:
    engine::Ref<engine::Animation> clips_;
    bool initialisedAmmo_ = false;
};
