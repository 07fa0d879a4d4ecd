/*
 * Gates the clip weapon's fire behind barrel spin: trigger and pose set a target, and Spin moves
 * the real speed and the servo's pitch towards it every frame.
 */
#include "game/weapons/minigun.h"

#include <glm/common.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace {
constexpr float kFollowRate = 2;
constexpr float kAimPitch = 1, kIdlePitch = 0.3f;
}  // namespace

void minigun::SetBarrelsRotateSpeed(float n) {
    if (gameObject().activeInHierarchy()) barrelsrotatespeed = n;
}

void minigun::fire() {
    // The target is raised before the check, so calls made while the barrels are slow still spin
    // them up.
    barrelsrotatespeed = kFullSpin;
    if (spin_ >= minimumFireSpin) ClipShooter::fire();
}

void minigun::ReportFiring(bool shot) {
    if (shot) SetHeadFiring(true);
}

void minigun::OnPose(GunPose pose) {
    switch (pose) {
        case GunPose::Aim:
            barrelsrotatespeed = kFullSpin;
            targetPitch_ = kAimPitch;
            break;
        case GunPose::Hip:
            // The target spin is left alone here, so firing from the hip keeps the barrels
            // turning.
            targetPitch_ = kIdlePitch;
            break;
        case GunPose::Run:
            barrelsrotatespeed = 0;
            targetPitch_ = kIdlePitch;
            break;
    }
}

void minigun::Update() {
    ClipShooter::Update();
    if (engine::Input::Current().buttonUp(engine::VirtualButton::Fire1)) {
        barrelsrotatespeed = 0;
        SetHeadFiring(false);
    }
    Spin(engine::Time::deltaTime());
}

void minigun::Spin(float dt) {
    const float t = kFollowRate * dt;
    // Closes a share of the gap each frame: from rest at 60 frames a second, the first step
    // towards 600 is 20, and 450 is reached after about 0.7 s.
    spin_ = glm::mix(spin_, barrelsrotatespeed, t);
    if (barrels) barrels->transform().Rotate(barrelrotatedirection * (spin_ * dt));
    if (servoSound) servoSound->SetPitch(glm::mix(servoSound->pitch(), targetPitch_, t));
}
