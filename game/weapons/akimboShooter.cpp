/*
 * Shoot reads fireleft and then flips it, so shots alternate between two sets of muzzle, sound,
 * clip and shell point; Awake passes both fire clips to AddClips after the base class's Awake.
 */
#include "game/weapons/akimboShooter.h"

#include "engine/audio/AudioSource.h"

void akimboShooter::Shoot() {
    const bool first = fireleft;
    fireleft = !fireleft;
    if (first) {
        ShootBarrel(muzzle1, fireAudioSource1.get(), fireAnim1);
        SpendRound(shellPos1, true);
    } else {
        ShootBarrel(muzzle2, fireAudioSource2.get(), fireAnim2);
        SpendRound(shellPos2, false);  // the low-ammo check follows the first pistol only
    }
}

void akimboShooter::Awake() {
    ClipShooter::Awake();
    AddClips({fireAnim1, fireAnim2});
}
