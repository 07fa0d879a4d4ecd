#pragma once
// How a story soldier dies: its "Body" (legs, torso and head together) topples over as one piece,
// backwards or forwards and twisting, as the mission's health record picks "isDie0" or "isDie1",
// and lies there until the body is cleared away.
#include <glm/vec3.hpp>
#include <memory>

#include "engine/anim/AnimatorController.h"

namespace content {

/// The death falls of a soldier of `size` (1 for the soldiers, more for the boss) whose legs hang
/// from hips at `hipAt` on its "Legs".
std::shared_ptr<const engine::AnimatorController> SoldierDeathController(float size, glm::vec3 hipAt);

}  // namespace content
