/*
 * Starts a fuse coroutine in Start that swaps the grenade for its explosion, while each collision
 * separately slows the body and may sound a knock.
 */
#include "game/weapons/grenade.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/audio/SoundManagerScript.h"
#include "game/weapons/explosionForce.h"

namespace {

constexpr float kLoudLanding = 6;  // m/s: a landing this hard knocks at full volume

}  // namespace

void grenade::Start() {
    StartCoroutine(Fuse());
}

engine::Routine grenade::Fuse() {
    co_await engine::WaitForSeconds(waitTime);
    if (explosion) {
        engine::GameObject* blast =
            engine::Instantiate(explosion, transform().position(), transform().rotation());
        if (auto* burst = blast ? blast->GetComponent<explosionForce>() : nullptr)
            burst->shooterID = shooterID;
    }
    // The grenade goes even when no explosion prefab is set.
    engine::Destroy(&gameObject());
}

void grenade::OnCollisionEnter(const engine::Collision& collision) {
    // A ball keeps rolling on the physics for ever; the casing's ribs and lever stop it.
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Set ahead of the sound checks, so a landing too soft to knock still slows the grenade.
        body->SetDrag(groundDrag);
        body->SetAngularDrag(groundDrag * 2);
    }
    const float speed = glm::length(collision.relativeVelocity);
    const SoundManagerScript* sound = SoundManagerScript::Instance;
    if (speed < bounceSpeed || !bounceSound || !myAudioSource || !sound || !sound->isSound) return;
    // Volume follows landing speed: 3 m/s gives 3 / 6 = 0.5, 6 m/s or more gives 1, and 1.2 m/s
    // gives 0.2.
    myAudioSource->PlayOneShot(bounceSound, std::clamp(speed / kLoudLanding, 0.2f, 1.0f));
}
