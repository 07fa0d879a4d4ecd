#pragma once
// Moves a thing round an ellipse (or back and forth on a line) about where it started: a crane's
// hook swinging, a flag's cloth in the wind, a vehicle's circuit, a jet's wide loop.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class ObjectMover : public engine::Component {
public:
    glm::vec3 mainDir{0}, secondaryDir{0};  ///< the ellipse's axes (sine and cosine)
    float range = 1;
    float speed = 1;  ///< radians per second

    void Start() override;
    void Update() override;

private:
    glm::vec3 start_{0};
};
