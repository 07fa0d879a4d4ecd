#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A static triangle mesh (level geometry). It never belongs to a moving body.
class MeshCollider : public Collider {
public:
    /// Object-space vertices and three indices per triangle.
    void SetMesh(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

private:
    void BuildShape(ColliderState& state, const glm::vec3& scale) const override;
    glm::vec3 shapeCenter() const override { return glm::vec3(0); }
    bool joinsBody() const override { return false; }

    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace engine
