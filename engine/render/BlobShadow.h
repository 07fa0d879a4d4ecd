#pragma once
// A soft dark disc on the ground under its object (a soldier's feet), drawn where the quality level
// casts no sun shadows, so figures still stand on the ground instead of floating over it.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class BlobShadow : public Component {
public:
    float radius = 0.5f;  ///< metres
    float darkness = 1;   ///< 0 invisible … 1 the full shade
    Ref<GameObject>
        follow;  ///< the part it lies under (a soldier's torso, which falls with the body); else its object

    /// Where the shade lies: under `follow` (or its own object) at its own object's height.
    glm::vec3 GroundPoint() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
