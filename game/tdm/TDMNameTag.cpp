/*
 * Places the name label once a frame by projecting the anchor point through the main camera into
 * canvas units. A lost anchor destroys the tag; a missing component, canvas or renderer leaves it
 * untouched for that frame.
 */
#include "game/tdm/TDMNameTag.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void TDMNameTag::LateUpdate() {
    engine::GameObject* point = anchor.get();
    if (!point) return engine::Destroy(&gameObject());
    engine::Transform* at = &point->transform();
    auto* rect = GetComponent<engine::RectTransform>();
    auto* label = GetComponent<engine::Text>();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    const engine::Renderer* renderer = engine::Renderer::Find();
    if (!rect || !label || !canvas || !renderer) return;
    // With no camera the depth is -1, which the test below treats as behind the camera, so the
    // name hides.
    const glm::vec3 screen =
        camera ? camera->WorldToScreenPoint(at->position(), renderer->screenSize()) : glm::vec3(0, 0, -1);
    const bool shown = point->activeInHierarchy() && screen.z > 0 && screen.z < maxDistance;
    // The label alone is switched off; deactivating the object would stop this update and the name
    // could not come back.
    label->SetEnabled(shown);
    if (!shown) return;
    const float scale = canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    rect->anchorMin = rect->anchorMax = {0, 1};
    // Measured from the top left corner with y turned negative: at scale 2, screen point (400,
    // 200) becomes (200, -100).
    rect->anchoredPosition = {screen.x / scale, -screen.y / scale};
}
