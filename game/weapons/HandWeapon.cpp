/*
 * Gives hand-held weapons their pose movement, camera zoom, grenade throw and sounds, for derived
 * classes to call. MovePose chooses a pose from retract and the player's running flag and moves
 * the model a bounded step towards it. A throw is first granted by TakeThrowTurn; ThrowWithArm
 * then sets retract, and a coroutine clears it after the hold. Awake fetches the controller and
 * selector from player, so player must be set before it runs.
 */
#include "game/weapons/HandWeapon.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/player/playercontroller.h"
#include "game/weapons/weaponselector.h"

namespace {

constexpr float kZoomRate = 2;
constexpr float kGrenadeSpacing = 1;  // seconds between two throws

}  // namespace

void HandWeapon::Awake() {
    if (!player) return;
    playercontrol = player->GetComponent<playercontroller>();
    inventory = player->GetComponent<weaponselector>();
}

bool HandWeapon::Paused() {
    return GP_UIManagerScript::instance && GP_UIManagerScript::instance->isGamePause;
}

void HandWeapon::ZoomToNormal(float dt) {
    // A share of the remaining gap is covered per call, so the zoom slows as it nears its goal: at
    // a dt of 0.02 the share is 0.04, which takes a view of 75 to 74.6 when the normal one is 65.
    const float t = kZoomRate * dt;
    if (engine::Camera* main = engine::Camera::main())
        main->fieldOfView = glm::mix(main->fieldOfView, normalFOV, t);
    if (weaponcamera) weaponcamera->fieldOfView = glm::mix(weaponcamera->fieldOfView, weaponnormalFOV, t);
}

bool HandWeapon::PlayerRunning() const {
    return playercontrol && playercontrol->running;
}

void HandWeapon::MovePose(float step) {
    // Lowering wins over running and moves twice as fast. It leaves tilt_ as it was, so a run tilt
    // lasts through the throw.
    if (retract) {
        MoveModel(retractPos, 2 * step);
    } else if (PlayerRunning()) {
        const bool byClip = RunByClip();
        MoveModel(byClip ? normalposition : runposition, step);
        tilt_ = byClip ? glm::vec3(0) : glm::vec3(runXrotation, runYrotation, 0);
        runShown = true;
    } else {
        StopRunning();
        tilt_ = glm::vec3(0);
        MoveModel(normalposition, step);
    }
    // Clamped because a step above a third would carry the slerp past its target.
    const float t = std::clamp(step * 3, 0.0f, 1.0f);
    transform().SetLocalRotation(glm::slerp(transform().localRotation(), engine::Transform::Euler(tilt_), t));
}

void HandWeapon::MoveModel(const glm::vec3& target, float maxDelta) {
    const glm::vec3 from = transform().localPosition();
    const glm::vec3 offset = target - from;
    const float distance = glm::length(offset);
    // Landing on the target once it is within reach prevents overshoot and also avoids dividing by
    // a distance of zero.
    transform().SetLocalPosition(distance <= maxDelta ? target : from + offset / distance * maxDelta);
}

bool HandWeapon::TakeThrowTurn() {
    weaponselector* selector = inventory.get();
    const float now = engine::Time::timeSinceLevelLoad();
    // The time of the last throw lives on the selector, so weapons with the same selector share
    // the spacing: after a throw at 10 s the next must come later than 11 s. The stock is only
    // checked here, not reduced.
    if (selector == nullptr || selector->grenade <= 0 || now <= selector->lastGrenade + kGrenadeSpacing)
        return false;
    selector->lastGrenade = now;
    return true;
}

void HandWeapon::ThrowWithArm(float holdSeconds) {
    retract = true;
    if (grenadethrower) {
        grenadethrower->SetActive(true);
        grenadethrower->SendMessage("throwstuff");
    }
    StartCoroutine(PutArmAway(holdSeconds));
}

engine::Routine HandWeapon::PutArmAway(float holdSeconds) {
    co_await engine::WaitForSeconds(holdSeconds);
    retract = false;
    if (grenadethrower) grenadethrower->SetActive(false);
}

bool HandWeapon::PlaySound(engine::AudioSource* source, const Clip& clip, float pitch) {
    const SoundManagerScript* sound = SoundManagerScript::Instance;
    // A false return means the source was left untouched.
    if (sound == nullptr || !sound->isSound || source == nullptr || !clip) return false;
    source->SetClip(clip);
    source->SetLoop(false);
    source->SetPitch(pitch);
    source->Play();
    return true;
}
