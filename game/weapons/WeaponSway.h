#pragma once
// The held weapon lags behind the look: turning the view pushes the weapon holder the other way and
// tilts it a little, within limits, and it eases back to its rest pose when the look stops. Put it on
// the weapon holder under the camera.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class WeaponSway : public engine::Component {
public:
    float amount = 0.045f;                                      ///< metres of offset per unit of look input
    float maxAmount = 0.08f;                                    ///< largest offset, metres
    float smoothAmount = 6;                                     ///< how fast the offset follows
    float rotationAmount = 4;                                   ///< degrees of tilt per unit of look input
    float maxRotationmount = 5;                                 ///< largest tilt, degrees
    float smoothRotation = 12;                                  ///< how fast the tilt follows
    bool rotationX = true, rotationY = true, rotationZ = true;  ///< which axes tilt

    glm::vec3 initialPosition{0};           ///< local position when it started
    glm::quat initialRotation{1, 0, 0, 0};  ///< local rotation when it started

    /// Where the holder heads for a look input (already turned against the look), metres.
    glm::vec3 TargetOffset(glm::vec2 look) const;
    /// The tilt it heads for, Euler degrees on top of the rest rotation.
    glm::vec3 TargetTilt(glm::vec2 look) const;

    void Start() override;
    void Update() override;
};
