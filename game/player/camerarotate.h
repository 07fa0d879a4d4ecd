#pragma once
// Pitch look on the camera: "Mouse Y" tilts the view up and down within limits, slower while aiming,
// with a slow idle drift when not aiming. Only the pitch angle of the camera is written.
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GP_UIManagerScript;

class camerarotate : public engine::Component {
public:
    float normalSens = 6;  ///< degrees per axis unit (the sensitivity setting writes it)
    float aimSens = 2;     ///< degrees per axis unit while "Aim" is held
    float minimumY = -70, maximumY = 70;
    float smoothFactor = 2;               ///< higher: slower follow
    engine::Ref<GP_UIManagerScript> UIM;  ///< while it pauses the game the view holds still
    float sway = 0.01f;                   ///< idle drift amplitude, degrees
    bool invertY = false;                 ///< pushing up looks down (a flight-stick habit)

    float rotationY = 0;
    glm::quat originalRotation{1, 0, 0, 0};  ///< local rotation when it started

    void Start() override;
    void Update() override;
};
