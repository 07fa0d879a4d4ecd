/*
 * Each frame that is not paused, mouse travel is added to a clamped yaw angle, and the local
 * rotation slerps part of the way to that angle.
 */
#include "game/player/playerrotate.h"

#include <glm/trigonometric.hpp>

#include "engine/core/Transform.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/player/LookAxis.h"

void playerrotate::Start() {
    originalRotation = transform().localRotation();
}

void playerrotate::Update() {
    if (look::Paused(UIM.get())) return;
    rotationX = look::Turn(rotationX, "Mouse X", look::Sensitivity(normalSens, aimSens), minimumX, maximumX);
    // Built on the rotation captured in Start, not the current one, so smoothing lag never feeds
    // back into the target.
    const glm::quat target = originalRotation * glm::angleAxis(glm::radians(rotationX), glm::vec3(0, 1, 0));
    transform().SetLocalRotation(
        glm::slerp(transform().localRotation(), target, look::FollowFactor(smoothFactor)));
}
