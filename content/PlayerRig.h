#pragma once
// The first-person player of a mission: a capsule that walks and looks, the world camera at eye
// height with the weapon camera drawing the held weapon over it, the ray firer at the eye, the
// weapon root with every weapon of the list, and the head.
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace content {

/// Layer of the held weapon models: only the weapon camera draws it.
inline constexpr int kWeaponLayer = 9;

/// Build the player (tagged "Player") standing at `position`, facing `yaw` degrees.
engine::GameObject& BuildPlayerRig(const glm::vec3& position, float yaw);

}  // namespace content
