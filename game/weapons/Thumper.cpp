/*
 * Shoot picks the barrel from currentammo before SpendRound runs: at 1 it fires muzzleRight, at
 * any other count muzzleLeft.
 */
#include "game/weapons/Thumper.h"

#include "engine/audio/AudioSource.h"

Thumper::Thumper() {
    currentammo = 2;
    clipSize = 2;
}

void Thumper::Shoot() {
    ShootBarrel(currentammo == 1 ? muzzleRight : muzzleLeft, fireAudioSource.get(), fireAnim);
    SpendRound(shellPos, true);
}

void Thumper::ReportFiring(bool shot) {
    SetHeadFiring(shot);
}
