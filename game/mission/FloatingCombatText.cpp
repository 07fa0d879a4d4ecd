#include "game/mission/FloatingCombatText.h"

#include <algorithm>
#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace {

struct Look {
    float size;
    glm::vec4 color;
};

Look LookOf(int style) {
    if (style == FloatingCombatText::kHeadStyle) return {58, {1.0f, 0.78f, 0.18f, 1}};
    return {40, {1, 1, 1, 0.95f}};
}

}  // namespace

FloatingCombatText& FloatingCombatText::Show(engine::RectTransform& layer, const engine::GameObject& over,
                                             std::string text, int style) {
    engine::RectTransform& rt = engine::UISystem::CreateElement("DamageNumber", layer);
    rt.anchorMin = rt.anchorMax = glm::vec2(0);
    rt.sizeDelta = {240, 80};
    auto& label = rt.gameObject().AddComponent<engine::Text>();
    const Look look = LookOf(style);
    label.text = std::move(text);
    label.fontSize = look.size;
    label.fontStyle = engine::FontStyle::Bold;
    label.color = look.color;
    label.effect = engine::TextEffect::Outline;
    label.effectColor = {0, 0, 0, 0.75f};
    auto& number = rt.gameObject().AddComponent<FloatingCombatText>();
    // A little to one side, so the numbers of a burst do not sit on each other.
    number.worldPoint = over.transform().position() + glm::vec3(engine::Random::Range(-0.25f, 0.25f), 0.2f,
                                                                engine::Random::Range(-0.1f, 0.1f));
    number.baseAlpha_ = look.color.a;
    number.LateUpdate();
    return number;
}

void FloatingCombatText::LateUpdate() {
    age_ += engine::Time::deltaTime();
    if (age_ >= lifetime) {
        engine::Destroy(&gameObject());
        return;
    }
    auto* label = GetComponent<engine::Text>();
    const engine::Camera* camera = engine::Camera::main();
    const engine::Renderer* renderer = engine::Renderer::Find();
    if (!label || !camera || !renderer) return;
    const float t = age_ / lifetime;
    const glm::ivec2 screen = renderer->screenSize();
    const glm::vec3 at = camera->WorldToScreenPoint(worldPoint + glm::vec3(0, rise * t, 0), screen);
    // Full for the first half, then fading out; nothing behind the camera.
    label->color.a = at.z > 0 ? baseAlpha_ * std::clamp(2 - 2 * t, 0.0f, 1.0f) : 0;
    PlaceAt(glm::vec2(at.x, static_cast<float>(screen.y) - at.y));
}

void FloatingCombatText::PlaceAt(glm::vec2 screenUp) {
    // The layer covers the screen, so its lower left corner is the screen's.
    const engine::Transform* parent = transform().parent();
    const auto* layer = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (auto* rt = GetComponent<engine::RectTransform>())
        rt->anchoredPosition = screenUp / (layer ? layer->pixelScale() : glm::vec2(1));
}
