/*
 * Carries a grenade throw from the draw to the release. The throwstuff message checks the arm and
 * the stock, takes one grenade and starts "Get"; that clip's event starts "throwAnim", whose event
 * calls ThrowGrenade. This creates the grenade in the hand and leaves the push to a coroutine,
 * which also ends the throw. The throwing flag and the game manager's isInvincible are raised
 * together at the draw and dropped together by Push or OnDisable.
 */
#include "game/weapons/throwgrenade.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GameManagerScript.h"
#include "game/weapons/grenade.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weaponselector.h"

namespace {

// With the default throwforce of 200 the push is 200 forward and 50 upwards.
constexpr float kLift = 0.25f;  // share of the push that goes upwards: a lob, not a line

}  // namespace

void throwgrenade::FindPlayer() {
    if (!player) player = engine::GameObject::Find("playerController");
    if (!inventory && player) inventory = player->GetComponent<weaponselector>();
}

void throwgrenade::throwstuff() {
    FindPlayer();
    weaponselector* selector = inventory.get();
    if ((anim && anim->isPlaying()) || selector == nullptr || selector->grenade <= 0) return;
    // The stock is charged at the draw, so a throw cut short by OnDisable has already used its
    // grenade.
    --selector->grenade;
    throwing = true;
    SetInvincible(true);
    PlaySound(throwSound);
    if (anim) anim->Play("Get");
}

void throwgrenade::PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    const SoundManagerScript* sound = SoundManagerScript::Instance;
    if (!sound || !sound->isSound || !myAudioSource || !clip) return;
    myAudioSource->SetClip(clip);
    // A random pitch from 0.9 to 1.0 keeps repeated throws from sounding identical.
    myAudioSource->SetPitch(0.9f + engine::Random::Range(0.0f, 0.1f));
    myAudioSource->Play();
}

void throwgrenade::TriggerThrowAnimation() {
    if (anim) anim->Play("throwAnim");
}

void throwgrenade::ThrowGrenade() {
    if (!projectile || !grenadeThrowPosition) return;
    PlaySound(releaseSound);
    const engine::Transform& hand = grenadeThrowPosition->transform();
    engine::GameObject* thrown = engine::Instantiate(projectile, hand.position(), hand.rotation());
    const raycastfire* eye = player ? player->GetComponentInChildren<raycastfire>() : nullptr;
    // The grenade takes the player's ID from the raycastfire below the player; without one it
    // keeps its own default.
    if (auto* live = thrown ? thrown->GetComponent<grenade>() : nullptr; live && eye)
        live->shooterID = eye->playerID;
    StartCoroutine(Push(thrown));
}

engine::Routine throwgrenade::Push(engine::Ref<engine::GameObject> grenade) {
    co_await engine::NextFrame();
    // The grenade may have been destroyed during the frame of waiting, so the reference is tested
    // again before the push.
    if (grenade)
        if (auto* body = grenade->GetComponent<engine::Rigidbody>())
            body->AddRelativeForce({0, throwforce * kLift, throwforce});
    throwing = false;
    SetInvincible(false);
}

void throwgrenade::OnDisable() {
    if (anim) anim->Stop();
    // Only a throw in progress lifts the protection: isInvincible is shared, and an idle arm being
    // put away must not clear it for another user.
    if (throwing) SetInvincible(false);
    throwing = false;
}

void throwgrenade::SetInvincible(bool on) {
    if (GameManagerScript::Instance) GameManagerScript::Instance->isInvincible = on;
}
