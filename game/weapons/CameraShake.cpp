/*
 * Shakes a camera by adding a random offset and roll to its local pose after the frame's updates.
 * The amounts applied are kept in offset_ and roll_, and TakeBack removes them before the next
 * jitter and on disabling, so they do not pile up in the pose. FromBlast turns distance into
 * strength, which LateUpdate drains over time.
 */
#include "game/weapons/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void CameraShake::FromBlast(const glm::vec3& origin, float nearRange, float farRange) {
    engine::Camera* main = engine::Camera::main();
    if (main == nullptr) return;
    auto* shake = main->GetComponent<CameraShake>();
    if (shake == nullptr) return;
    const float distance = glm::distance(main->transform().position(), origin);
    if (distance >= farRange) return;
    // With ranges of 5 and 25, a blast 15 away has a share of 0.5 and adds 0.25. The division is
    // reached only between the two ranges, so its divisor is above zero.
    const float share = distance <= nearRange ? 1 : (farRange - distance) / (farRange - nearRange);
    shake->Add(share * share);  // quadratic: a blast across the yard is a tremor, not a jolt
}

void CameraShake::Add(float amount) {
    strength = std::min(1.0f, strength + amount);
}

// The roll was multiplied on the right, so the opposite roll on the right cancels it. Zeroing both
// fields makes a second call change nothing.
void CameraShake::TakeBack() {
    engine::Transform& view = transform();
    view.SetLocalPosition(view.localPosition() - offset_);
    view.SetLocalRotation(view.localRotation() * glm::angleAxis(glm::radians(-roll_), glm::vec3(0, 0, 1)));
    offset_ = glm::vec3(0);
    roll_ = 0;
}

void CameraShake::LateUpdate() {
    TakeBack();
    if (strength <= 0) return;
    // Each frame a new jitter of the current strength; the view itself is never moved for good.
    const float s = strength * strength;
    // Strength counts squared: at 0.5 the default maxOffset gives at most 0.015 on each axis.
    offset_ = glm::vec3(Jitter(), Jitter(), 0) * (maxOffset * s);
    roll_ = Jitter() * maxRoll * s;
    engine::Transform& view = transform();
    view.SetLocalPosition(view.localPosition() + offset_);
    view.SetLocalRotation(view.localRotation() * glm::angleAxis(glm::radians(roll_), glm::vec3(0, 0, 1)));
    strength = std::max(0.0f, strength - decay * engine::Time::deltaTime());
}

float CameraShake::Jitter() {
    return random_.Unit() * 2 - 1;
}

void CameraShake::OnDisable() {
    TakeBack();
}
