#pragma once
// How far off a bot's shots land. The error cone widens with distance to the target and with the
// speed of shooter and target, and narrows while the target stays in view: a bot that has tracked
// someone for a while shoots much straighter than one that just turned round.
#include <glm/vec3.hpp>

namespace engine {

struct AimErrorSettings {
    float baseDegrees = 2.5f;       ///< error at point-blank range, standing still, just acquired
    float degreesPerMetre = 0.08f;  ///< added per metre of distance
    float degreesPerSpeed = 0.9f;   ///< added per m/s of shooter plus target speed
    float settleSeconds = 2;        ///< time in view over which the error shrinks
    float settledFraction = 0.3f;   ///< what is left of the error once settled
};

class AimError {
public:
    AimError() = default;
    explicit AimError(const AimErrorSettings& settings) : settings_(settings) {}

    /// Half-angle of the error cone, degrees.
    float Degrees(float distance, float combinedSpeed, float timeInView) const;
    /// `direction` turned by a random angle inside a cone of `degrees` (result is unit length).
    static glm::vec3 Scatter(const glm::vec3& direction, float degrees);

    const AimErrorSettings& settings() const { return settings_; }

private:
    AimErrorSettings settings_;
};

}  // namespace engine
