/*
 * When the first pointer goes down, Update spawns the tracer at the spawn point's pose and sets
 * the velocity of its rigid body, if it has one.
 */
#include "game/weapons/ShootScript.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace {

/// The first finger (or the mouse button) went down this frame.
bool PrimaryPointerPressed() {
    const auto pointers = engine::Input::pointers();
    // The empty test has to come first, as front() needs an element.
    return !pointers.empty() && pointers.front().pressed;
}

}  // namespace

void ShootScript::Update() {
    if (!PrimaryPointerPressed() || !tracerSpawnPoint) return;
    const engine::Transform& spawn = tracerSpawnPoint->transform();
    engine::GameObject* round = engine::Instantiate(tracer, spawn.position(), spawn.rotation());
    if (round == nullptr) return;
    if (auto* body = round->GetComponent<engine::Rigidbody>())
        body->SetVelocity(transform().right() * tracerSpeed);
}
