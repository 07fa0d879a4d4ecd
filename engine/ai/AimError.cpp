/*
 * Turns distance, speed and time in view into an error angle, and bends a direction at random
 * within such an angle.
 */
#include "engine/ai/AimError.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"

namespace engine {

float AimError::Degrees(float distance, float combinedSpeed, float timeInView) const {
    const float raw = settings_.baseDegrees + settings_.degreesPerMetre * std::max(distance, 0.0f) +
                      settings_.degreesPerSpeed * std::max(combinedSpeed, 0.0f);
    const float settled = std::clamp(timeInView / settings_.settleSeconds, 0.0f, 1.0f);
    // With the default settings, 20 m, no speed and 1 s in view, raw is 2.5 + 1.6 = 4.1 and
    // settled is 0.5, so the result is 4.1 * 0.65, about 2.67 degrees.
    return raw * (1 - (1 - settings_.settledFraction) * settled);
}

glm::vec3 AimError::Scatter(const glm::vec3& direction, float degrees) {
    const glm::vec3 forward = glm::normalize(direction);
    // A nearly vertical direction is almost parallel to the y axis, which would shrink the cross
    // product towards zero, so the x axis takes over.
    const glm::vec3 helper = std::abs(forward.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(helper, forward));
    const glm::vec3 up = glm::cross(forward, side);
    // Uniform over the disc of the cone's base, so small errors are as likely as the wide ones.
    const float radius = std::tan(glm::radians(degrees)) * std::sqrt(Random::value());
    const float turn = Random::Range(0.0f, glm::two_pi<float>());
    return glm::normalize(forward + side * (radius * std::cos(turn)) + up * (radius * std::sin(turn)));
}

}  // namespace engine
