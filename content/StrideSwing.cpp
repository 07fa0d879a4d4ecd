/*
 * Swings four limb pivots in a sine wave whose pace and width follow the agent's horizontal speed.
 */
#include "content/StrideSwing.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"

namespace content {

namespace {

void Pitch(const engine::Ref<engine::GameObject>& pivot, float degrees) {
    if (engine::GameObject* p = pivot.get()) p->transform().SetLocalEulerAngles({degrees, 0, 0});
}

}  // namespace

void StrideSwing::LateUpdate() {
    const auto* agent = GetComponent<engine::NavAgent>();
    glm::vec3 velocity = agent ? agent->velocity() : glm::vec3(0);
    velocity.y = 0;
    const float speed = glm::length(velocity);
    constexpr float kTwoPi = 6.2831853f;
    // Phase follows distance walked: 1.4 m/s with a 1.4 m stride makes one turn per second.
    phase_ = std::fmod(phase_ + speed / strideLength * kTwoPi * engine::Time::deltaTime(), kTwoPi);
    // The swing is full from 1.5 m/s; 0.75 m/s gives 14 of 28 degrees.
    const float amount = std::fmin(speed / 1.5f, 1.0f) * swing;
    const float s = std::sin(phase_) * amount;
    Pitch(leftLeg, s);
    Pitch(rightLeg, -s);
    Pitch(leftArm, -s * 0.6f);
    Pitch(rightArm, s * 0.6f);
}

}  // namespace content
