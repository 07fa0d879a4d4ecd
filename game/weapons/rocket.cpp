/*
 * Drives a rocket from launch to burst: Start schedules its removal, Update pushes it along its
 * own forward axis, and the first contact leaves an explosion credited to the same shooter.
 */
#include "game/weapons/rocket.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/explosionForce.h"

void rocket::Start() {
    engine::Destroy(&gameObject(), waitTime);
}

void rocket::Update() {
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddRelativeForce({0, 0, speed});
}

void rocket::OnCollisionEnter(const engine::Collision&) {
    // Further contacts may be reported before the rocket is gone; the flag keeps it to one
    // explosion.
    if (exploded_) return;
    exploded_ = true;
    engine::GameObject* blast =
        explosion ? engine::Instantiate(explosion, transform().position(), glm::quat(1, 0, 0, 0)) : nullptr;
    if (auto* burst = blast ? blast->GetComponent<explosionForce>() : nullptr) burst->shooterID = shooterID;
    engine::Destroy(&gameObject());
}
