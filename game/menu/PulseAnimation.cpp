/*
 * Drives an object's scale along a cosine of unscaled time.
 */
#include "game/menu/PulseAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void PulseAnimation::Update() {
    elapsed_ += engine::Time::unscaledDeltaTime();
    // Starts at 0, the object's own size, and peaks at 1 half a cycle later.
    const float wave = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * perSecond * elapsed_);
    transform().SetLocalScale(glm::vec3(1 + amount * wave));
}

void PulseAnimation::OnDisable() {
    transform().SetLocalScale(glm::vec3(1));
}
