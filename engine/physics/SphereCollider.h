#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& center);

private:
    void BuildShape(ColliderState& state, const glm::vec3& scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

    float radius_ = 0.5f;
    glm::vec3 center_{0};
};

}  // namespace engine
