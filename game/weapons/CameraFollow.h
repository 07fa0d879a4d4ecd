#pragma once
// A camera that glides after a target at a fixed offset, each physics step. Once it has come down
// (or up) to the target's height it either switches itself off or, with `offObject`, keeps looking
// at the target.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    float smoothSpeed = 0.125f;  ///< share of the way covered each step, 0 to 1
    glm::vec3 offset{0};         ///< from the target to the camera
    bool offObject = false;      ///< true: keep watching the target; false: switch off on arrival

    void FixedUpdate() override;
};
