/*
 * Each unpaused Update adds input and sway to rotationY, then eases the camera towards
 * originalRotation tilted by that angle. Start must have stored originalRotation first.
 */
#include "game/player/camerarotate.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/player/LookAxis.h"

void camerarotate::Start() {
    originalRotation = transform().localRotation();
}

void camerarotate::Update() {
    if (look::Paused(UIM.get())) return;
    const bool aiming = engine::Input::GetButton("Aim");
    const float sensitivity = look::Sensitivity(normalSens, aimSens) * (invertY ? -1.0f : 1.0f);
    rotationY = look::Turn(rotationY, "Mouse Y", sensitivity, minimumY, maximumY);
    // Added after Turn has clamped, so rotationY can pass a limit by up to sway until the next
    // Turn.
    rotationY += std::sin(engine::Time::time()) * (aiming ? 0 : sway);
    // Positive "Mouse Y" looks up: a turn about the left axis.
    const glm::quat target = originalRotation * glm::angleAxis(glm::radians(rotationY), glm::vec3(-1, 0, 0));
    const glm::quat smoothed =
        glm::slerp(transform().localRotation(), target, look::FollowFactor(smoothFactor));
    // Only x is replaced, which leaves the yaw and roll as they were.
    glm::vec3 euler = transform().localEulerAngles();
    euler.x = engine::Transform::ToEuler(smoothed).x;
    transform().SetLocalEulerAngles(euler);
}
