/*
 * Takes the tagged player's x, z and yaw in each LateUpdate and keeps its own y; without a player
 * the camera stays where it was.
 */
#include "game/mission/MiniMapScript.h"

#include "engine/core/GameObject.h"

void MiniMapScript::LateUpdate() {
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (!player) return;
    const glm::vec3 at = player->transform().position();
    transform().SetPosition({at.x, transform().position().y, at.z});
    transform().SetEulerAngles({90, player->transform().eulerAngles().y, 0});
}
