#pragma once
// Yaw look on the player object: "Mouse X" turns the player about the up axis, slower while aiming,
// smoothed towards the target angle.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GP_UIManagerScript;

class playerrotate : public engine::Component {
public:
    float normalSens = 6;  ///< degrees per axis unit (the sensitivity setting writes it)
    float aimSens = 2;     ///< degrees per axis unit while "Aim" is held
    float minimumX = -360, maximumX = 360;
    float smoothFactor = 2;               ///< higher: slower follow
    engine::Ref<GP_UIManagerScript> UIM;  ///< while it pauses the game the view holds still

    float rotationX = 0;
    glm::quat originalRotation{1, 0, 0, 0};  ///< local rotation when it started

    void Start() override;
    void Update() override;
};
