#pragma once
// Base of the specialised guns (rocket launcher, akimbo pistols, double-barrel, minigun): legacy
// clips on the weapon instead of animator triggers, and no fire interval — a shot waits until no
// clip plays and the model is back at rest, so the fire clip's length sets the rate of fire.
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
    /// Every clip of the weapon has ended.
    bool ClipsIdle() const;
    void PlayClip(const AnimClip& clip, float clipSpeed = 1);
    /// The rays (or the rocket) of one shot.
    virtual void Discharge() { FireRay(muzzle); }
    /// RPG and Thumper drive their head animator's "isFiring" from shots.
    virtual bool DrivesHeadFiring() const { return false; }
    void SetHeadFiring(bool on);
    /// Kick-back along the local z axis, flash, the rays, sound and clip of one barrel.
    void ShootBarrel(const engine::Ref<engine::GameObject>& flash, engine::AudioSource* source,
                     const AnimClip& clip);

    engine::Ref<engine::Animation> clips_;

private:
    bool initialisedAmmo_ = false;
};
