/*
 * Eases the holder toward a displaced pose computed from this frame's mouse movement. Start must
 * record the rest pose before Update moves anything, since both targets are offsets from it; with
 * no look input the offsets are zero and the holder drifts back.
 */
#include "game/weapons/WeaponSway.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void WeaponSway::Start() {
    initialPosition = transform().localPosition();
    initialRotation = transform().localRotation();
}

glm::vec3 WeaponSway::TargetOffset(glm::vec2 look) const {
    // At the default values a look of 1 gives 0.045 m, and a look of 2 gives 0.09, cut to 0.08.
    const glm::vec2 offset = glm::clamp(look * amount, -maxAmount, maxAmount);
    return {offset.x, offset.y, 0};
}

glm::vec3 WeaponSway::TargetTilt(glm::vec2 look) const {
    const glm::vec2 tilt = glm::clamp(look * rotationAmount, -maxRotationmount, maxRotationmount);
    return {rotationX ? -tilt.y : 0, rotationY ? tilt.x : 0, rotationZ ? tilt.x : 0};
}

void WeaponSway::Update() {
    // The weapon is pushed against the turn, as if its weight held it back.
    const glm::vec2 look{-engine::Input::GetAxis("Mouse X"), -engine::Input::GetAxis("Mouse Y")};
    const float dt = engine::Time::deltaTime();
    const glm::vec3 place = initialPosition + TargetOffset(look);
    transform().SetLocalPosition(
        glm::mix(transform().localPosition(), place, std::clamp(dt * smoothAmount, 0.0f, 1.0f)));
    const glm::quat tilt = initialRotation * engine::Transform::Euler(TargetTilt(look));
    transform().SetLocalRotation(glm::slerp(transform().localRotation(), tilt, dt * smoothRotation));
}
