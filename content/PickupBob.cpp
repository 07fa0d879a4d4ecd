/*
 * Awake records the resting height; Update works out height and turn from the clock, so no drift
 * builds up.
 */
#include "content/PickupBob.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void PickupBob::Awake() {
    restY_ = transform().localPosition().y;
}

void PickupBob::Update() {
    const float t = engine::Time::time();
    glm::vec3 position = transform().localPosition();
    // Shifts the sine to 0..1: height 0.12 moves between restY_ and restY_ + 0.12.
    position.y = restY_ + 0.5f * height * (1 + std::sin(t * glm::two_pi<float>() / period));
    transform().SetLocalPosition(position);
    transform().SetLocalEulerAngles({0, std::fmod(t * turnSpeed, 360.0f), 0});
}
