#pragma once
// Keeps a thing turning: a fan, a radar dish, a vehicle on a roundabout. It turns by `rotations`
// every frame, so it turns faster when the game draws more frames.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class TrafficVehicleRotatorScript : public engine::Component {
public:
    glm::vec3 rotations{0};  ///< degrees per frame about each axis
    bool isRotate = true;

    void Update() override;
};
