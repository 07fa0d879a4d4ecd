#include "game/mission/FloatingBar.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void FloatingBar::LateUpdate() {
    if (engine::GameObject* bar = fill.get()) {
        engine::Transform* quad = &bar->transform();
        // Keep the left end in place: the quad shrinks towards it.
        const float shown = std::clamp(fillAmount, 0.0f, 1.0f);
        const glm::vec3 scale = quad->localScale();
        quad->SetLocalScale({width * shown, scale.y, scale.z});
        const glm::vec3 at = quad->localPosition();
        quad->SetLocalPosition({-width * (1 - shown) / 2, at.y, at.z});
    }
    if (const engine::Camera* camera = engine::Camera::main())
        transform().SetRotation(camera->transform().rotation());
}
