#include "content/FallDirection.h"

#include "engine/ai/HealthScript.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace content {

namespace {

constexpr unsigned kLevelLayers = 1u;  ///< walls, crates and cover
constexpr float kKneeHeight = 0.5f;    ///< low enough to meet the low cover too

}  // namespace

void FallDirection::Awake() {
    health_ = GetComponent<engine::HealthScript>();
    animator_ = GetComponent<engine::Animator>();
}

// Before the animators step: the death trigger set this frame is taken with these values.
void FallDirection::LateUpdate() {
    const engine::HealthScript* health = health_.get();
    engine::Animator* animator = animator_.get();
    if (health == nullptr || animator == nullptr || !health->IsDead()) return;
    animator->SetBool("roomBehind", RoomToward(-1));
    animator->SetBool("roomAhead", RoomToward(1));
    SetEnabled(false);
}

bool FallDirection::RoomToward(float sign) const {
    const glm::vec3 knee = transform().position() + glm::vec3(0, kKneeHeight, 0);
    return !engine::Physics::Raycast(knee, transform().forward() * sign, bodyLength, kLevelLayers);
}

}  // namespace content
