#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A box of `size` centred at `center` (object space, scaled with the object).
class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void SetSize(const glm::vec3& size);
    glm::vec3 center() const { return center_; }
    void SetCenter(const glm::vec3& center);

private:
    void BuildShape(ColliderState& state, const glm::vec3& scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

    glm::vec3 size_{1};
    glm::vec3 center_{0};
};

}  // namespace engine
