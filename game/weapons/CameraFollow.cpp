#include "game/weapons/CameraFollow.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/GameObject.h"

void CameraFollow::FixedUpdate() {
    if (!target) return;
    const glm::vec3 goal = target->transform().position();
    const glm::vec3 desired = goal + offset;
    const glm::vec3 reached = glm::mix(transform().position(), desired, std::clamp(smoothSpeed, 0.0f, 1.0f));
    transform().SetPosition(reached);
    // Arrived once it is at the same whole metre of height as where it is heading.
    if (static_cast<int>(desired.y) != static_cast<int>(reached.y)) return;
    if (offObject)
        transform().LookAt(goal);
    else
        gameObject().SetActive(false);
}
