/*
 * Moves the player's capsule and keeps health, crouching, footsteps and death. Each Update turns
 * input into a direction, lets the grounded or airborne branch handle jumping or gravity, sets the
 * horizontal speed, and only then moves the capsule. moveDirection carries the result: its y lives
 * on from frame to frame while x and z are rewritten each time. Damage only lowers hitpoints; the
 * next Update notices the death in Die, before the player moves again.
 */
#include "game/player/playercontroller.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/persistence/MMDataPersistenceHolderScript.h"
#include "game/tdm/DTMManagerScript.h"
#include "game/weapons/raycastfire.h"

namespace {

constexpr float kHeadroom = 2.2f;        ///< free height needed to crouch or stand up
constexpr float kCameraFollow = 4;       ///< camera height lerp factor per second
constexpr float kLandSoundPause = 0.8f;  ///< seconds between landing sounds
constexpr float kSpeedDampStep = 0.1f;

/// The sound manager's switch; without a manager there is no switch to obey.
bool SoundOn() {
    return !SoundManagerScript::Instance || SoundManagerScript::Instance->isSound;
}

/// A cutscene or the planting of a charge has put the player's controls away.
bool ControlsPutAway() {
    return GP_UIManagerScript::instance && GP_UIManagerScript::instance->playerControlsHidden();
}

bool IsTeamMatch() {
    const auto* holder = MMDataPersistenceHolderScript::Instance;
    // Without a data holder this is false, so a death takes the solo path.
    return holder && holder->selectedMode == 1;
}

engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o ? o->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

void playercontroller::Awake() {
    capsule_ = GetComponent<engine::CharacterController>();
    weaponAnimator_ = AnimatorOf(weaponroot);
    headAnimator_ = AnimatorOf(head);
}

void playercontroller::Start() {
    speed = normalspeed;
    cameranextposition = camerahighposition;
}

void playercontroller::Update() {
    engine::CharacterController* capsule = capsule_.get();
    if (!capsule) return;
    ReadDirection();
    if (capsule->isGrounded())
        UpdateGrounded();
    else
        UpdateAirborne();
    UpdateSpeed();
    // Stops here on death, because the player has just been destroyed or switched off and must not
    // be moved, healed or animated.
    if (Die()) return;
    MoveCamera();
    UpdateAnimators();
    capsule->Move(moveDirection * engine::Time::deltaTime());
    // Asked again after Move, which may have landed the capsule or carried it off an edge.
    OnGroundChanged(capsule->isGrounded());
    if (hitpoints < maxhitpoints) hitpoints += regen * engine::Time::deltaTime();
    ShowHealth();
}

/// Forward and right from the camera's yaw, the joystick into a desired direction.
void playercontroller::ReadDirection() {
    if (const engine::GameObject* camera = mycamera.get()) {
        // Only the yaw counts, so looking up or down does not slow the walk. A yaw of 90 gives
        // forward (1, 0, 0) and right (0, 0, -1). Without a camera the last forward is kept.
        const float yaw = glm::radians(camera->transform().eulerAngles().y);
        forward_ = {std::sin(yaw), 0, std::cos(yaw)};
    }
    right_ = {forward_.z, 0, -forward_.x};

    // With the touch controls put away the keys and the pad move nobody either, as on the phone.
    const bool still = ControlsPutAway();
    float ahead = still ? 0 : engine::Input::GetAxis("Vertical");
    const float side = still ? 0 : engine::Input::GetAxis("Horizontal");
    if (!still && engine::Input::GetButton("Run2")) ahead = 1;
    // Comes from the previous frame's Move, since this frame's is still ahead. Footsteps, the
    // running test and the animators all use this value.
    localvelocity = transform().InverseTransformDirection(capsule_->velocity());
    if (engine::Animator* cross = crossHair.get()) cross->SetBool("isWalk", localvelocity.z > 0.5f);
    const glm::vec3 wish = ahead * forward_ + side * right_;
    // Full length in every direction keeps diagonals from being faster: (1, 1) would otherwise
    // move at 1.41 times the speed. A wish near zero becomes zero, as normalizing it would divide
    // by almost nothing.
    desired_ = glm::length(wish) > 1e-5f ? glm::normalize(wish) : glm::vec3(0);
}

void playercontroller::UpdateGrounded() {
    airTime = 0;
    // Toggled before the height is read, so the capsule and the camera target change in the same
    // frame.
    if (engine::Input::GetButtonDown("Crouch")) crouchcheck();
    const float height = crouching ? crouchHeight : normalHeight;
    capsule_->SetHeight(height);
    // Half the height as centre keeps the capsule's foot at the object's origin in both postures:
    // a height of 1.8 is centred at 0.9.
    capsule_->SetCenter({0, height / 2, 0});
    canrun = !crouching;
    cameranextposition = crouching ? cameralowposition : camerahighposition;
    TryJump();
    UpdateFootsteps();
}

void playercontroller::TryJump() {
    // GetButton lets a held button jump again once the interval is over. UpdateAirborne keeps
    // pushing nextjump ahead, so the wait is counted from the last airborne frame and not from
    // take-off.
    if (!engine::Input::GetButton("Jump") || ControlsPutAway() || engine::Time::time() <= nextjump) {
        SetJump(false);
        return;
    }
    // Used as an upward speed, which gravity then wears down: 8 against a gravity of 20 peaks
    // after 0.4 s, about 1.6 up.
    moveDirection.y = jumpHeight;
    nextjump = engine::Time::time() + jumpinterval;
    if (engine::AudioSource* source = myAudioSource.get(); source && jumpclip && SoundOn())
        source->PlayOneShot(jumpclip);
    SetJump(true);
    // Jumping out of a crouch stands the player up, unless crouchcheck finds too little headroom.
    // The capsule takes its new height in the next grounded frame.
    if (crouching) crouchcheck();
}

void playercontroller::SetJump(bool on) {
    // Airborne frames do not touch the flag, so it stays set after a jump until a grounded frame
    // without a new one clears it.
    for (engine::Animator* animator : {weaponAnimator_.get(), headAnimator_.get()})
        if (animator) animator->SetBool("jump", on);
}

/// The walking, running or crouching loop while the player actually moves; paused when still.
void playercontroller::UpdateFootsteps() {
    engine::AudioSource* source = myAudioSource.get();
    if (!source) return;
    const glm::vec2 planar(localvelocity.x, localvelocity.z);
    // Testing speed first avoids dividing by zero. Below a tenth of the intended speed the player
    // counts as still: 0.3 at speed 4 is 0.075, so the loop pauses. The speed here is the one
    // UpdateSpeed chose last frame.
    if (speed <= 0 || glm::length(planar) / speed < 0.1f || !SoundOn()) {
        source->Pause();
        return;
    }
    const Clip& current = source->clip();
    Clip next = walkloop;
    // Exact comparison works because UpdateSpeed copies one of these fields into speed. Running
    // and crouching replace only each other's loop or the walking one; a different clip on the
    // source is kept.
    if (speed == runspeed)
        next = (current == walkloop || current == crouchloop) ? runloop : current;
    else if (speed == crouchspeed)
        next = (current == walkloop || current == runloop) ? crouchloop : current;
    if (next != current) source->SetClip(next);
    if (!source->isPlaying()) {
        source->SetLoop(true);
        source->Play();
    }
}

void playercontroller::UpdateAirborne() {
    airTime += engine::Time::deltaTime();
    moveDirection.y -= gravity * engine::Time::deltaTime();
    nextjump = engine::Time::time() + jumpinterval;
    if (engine::AudioSource* source = myAudioSource.get()) source->Pause();
}

bool playercontroller::WantsRun() const {
    // canrun is set on the ground only, so in the air the last grounded posture still decides.
    // Firing rules out running whichever way it was asked for.
    if (!canrun || engine::Input::GetButton("Fire1")) return false;
    return engine::Input::GetButton("Run1") || engine::Input::GetButton("Run2") ||
           (isRun && localvelocity.z > 0.5f);
}

void playercontroller::UpdateSpeed() {
    running = WantsRun();
    speed = running ? runspeed : (crouching ? crouchspeed : normalspeed);
    // Rewritten in the air too, so the player can steer during a jump. y is left alone, or the
    // jump and the fall would be lost.
    const glm::vec3 planar = respondstoInput ? desired_ * speed : glm::vec3(0);
    moveDirection.x = planar.x;
    moveDirection.z = planar.z;
}

/// Out of health: leave the body behind. Solo destroys the player; a team match keeps it for
/// the respawn.
bool playercontroller::Die() {
    if (hitpoints > 0) return false;
    // Read before the player is switched off or destroyed, so that the body appears where the
    // player fell.
    const glm::vec3 position = transform().position();
    const glm::quat rotation = transform().rotation();
    if (IsTeamMatch()) {
        FallInMatch(position, rotation);
    } else {
        if (Deadplayer) engine::Instantiate(Deadplayer, position, rotation);
        engine::Destroy(&gameObject());
    }
    if (engine::Animator* screen = damageScreen.get()) screen->SetTrigger("isDeath");
    return true;
}

/// In a team match the player is kept for the respawn: the death counts and team B scores.
void playercontroller::FallInMatch(const glm::vec3& position, const glm::quat& rotation) {
    // hitpoints is not restored here. It must be above 0 again when the player is switched back
    // on, or the next Update would count another death.
    gameObject().SetActive(false);
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->ToSetTDMPlayerUI(false);
    DTMManagerScript* match = DTMManagerScript::Instance;
    // Counting the death needs rFire for the player's id; the respawn below goes ahead without it.
    if (match && rFire) match->IncreamntInTeamADeathsCounter(rFire->playerID);
    if (TDM_Deadplayer) engine::Instantiate(TDM_Deadplayer, position, rotation);
    if (match) match->RespawnPlayer();
}

void playercontroller::MoveCamera() {
    engine::GameObject* camera = mycamera.get();
    if (!camera) return;
    glm::vec3 local = camera->transform().localPosition();
    // Covers a share of the remaining gap each frame: at 0.02 s that is 8%, so a drop from 1.6 to
    // 0.8 starts with a step of 0.064 and slows as it nears the target.
    local.y += (cameranextposition - local.y) * kCameraFollow * engine::Time::deltaTime();
    camera->transform().SetLocalPosition(local);
}

void playercontroller::UpdateAnimators() {
    const bool grounded = capsule_->isGrounded();
    for (engine::Animator* animator : {weaponAnimator_.get(), headAnimator_.get()}) {
        if (!animator) continue;
        animator->SetBool("grounded", grounded);
        // Takes the whole velocity, vertical part included, so falling raises the value as well.
        animator->SetFloat("speed", glm::length(localvelocity), dampTime, kSpeedDampStep);
    }
}

void playercontroller::OnGroundChanged(bool grounded) {
    // Only a change of state goes further, so landing damage and sounds come once per landing.
    if (grounded == prevGrounded) return;
    prevGrounded = grounded;
    if (!grounded) {
        PlayOneShot(jumpclip);
        return;
    }
    // airTime still holds the whole fall, because UpdateGrounded clears it only in the next
    // Update. With falldamage 10, a fall of 1.5 s costs 1.5 * 10 * 2 = 30, provided it exceeds
    // falltreshold.
    if (airTime > falltreshold) Damage(airTime * falldamage * 2);
    const engine::AudioSource* steps = myAudioSource.get();
    if ((!steps || !steps->isPlaying()) && engine::Time::time() > nextcheck) PlayOneShot(landclip);
    // Set on every landing, even a silent one, so a quick run of small hops does not repeat the
    // sound.
    nextcheck = engine::Time::time() + kLandSoundPause;
}

void playercontroller::PlayOneShot(const Clip& clip) {
    if (engine::AudioSource* source = myAudioSource2.get(); source && clip && SoundOn())
        source->PlayOneShot(clip);
}

void playercontroller::ShowHealth() {
    if (engine::Text* label = healthtext.get())
        label->text = std::to_string(static_cast<long>(std::nearbyint(hitpoints / playerHealthDiveder)));
    for (const auto& bar : healthBar)
        if (engine::Image* image = bar.get()) image->fillAmount = hitpoints / maxhitpoints;
}

void playercontroller::Damage(float damage) {
    if (GameManagerScript::Instance && GameManagerScript::Instance->isInvincible) return;
    const engine::AudioSource* steps = myAudioSource.get();
    if ((!steps || !steps->isPlaying()) && hitpoints >= 0) {
        // Entry 0 is left out of the draw, so at least two sounds are needed for one to play.
        if (hurtsounds.size() > 1) {
            // Entry 0 keeps the last sound played, so the same one never comes twice in a row.
            const auto picked =
                static_cast<std::size_t>(engine::Random::Range(1, static_cast<int>(hurtsounds.size())));
            const float pitch = 0.9f + engine::Random::Range(0.0f, 0.1f);
            if (engine::AudioSource* source = myAudioSource2.get(); source && SoundOn()) {
                source->SetPitch(pitch);
                source->PlayOneShot(hurtsounds[picked]);
            }
            std::swap(hurtsounds[0], hurtsounds[picked]);
        }
        if (engine::Animator* screen = damageScreen.get()) screen->SetTrigger("isHit");
    }
    // Stands outside the block above, so health drops even when the hit sound and screen flash are
    // skipped. The value may go below 0.
    hitpoints -= damage;
}

void playercontroller::IsReloading(bool toSet) {
    // Only hides: true puts away the low-ammo sign, false the reloading one.
    engine::GameObject* hidden = (toSet ? lowAmmoTM : reloadingTM).get();
    if (hidden) hidden->SetActive(false);
}

void playercontroller::IsLowAmmo(bool toSet) {
    if (engine::GameObject* indicator = lowAmmoTM.get()) indicator->SetActive(toSet);
}

void playercontroller::crouchcheck() {
    // Anything in mask within the headroom above refuses the toggle in both directions. The flag
    // and the crouch button then stay as they were, and the player can try again elsewhere.
    if (engine::Physics::Raycast(transform().position(), {0, 1, 0}, kHeadroom, mask)) return;
    crouching = !crouching;
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->SetBtnCrouchState(crouching);
}
