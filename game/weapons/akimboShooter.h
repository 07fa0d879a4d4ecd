#pragma once
// Two pistols that fire in turn, the first one first.
#include "game/weapons/ClipShooter.h"

class akimboShooter : public ClipShooter {
public:
    engine::Ref<engine::GameObject> muzzle1, muzzle2;
    AnimClip fireAnim1, fireAnim2;
    engine::Ref<engine::AudioSource> fireAudioSource1, fireAudioSource2;
    engine::Ref<engine::GameObject> shellPos1, shellPos2;
    bool fireleft = true;  ///< the first pistol fires next

    void Awake() override;

protected:
    void Shoot() override;
};
