#pragma once
// The static geometry of a level as world-space triangles: the input of the navmesh bake and of a
// static collision mesh. Triangles wind so that cross(b - a, c - a) points out of the solid.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/level/LevelData.h"

namespace engine {

struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;  ///< three per triangle
};

class LevelGeometry {
public:
    /// Sides of the polygon that stands in for a cylinder.
    static constexpr int kCylinderSides = 16;

    /// One shape's triangles in world space.
    static TriangleMesh ShapeMesh(const StaticShape& shape);
    /// Every shape of the level in one mesh.
    static TriangleMesh StaticMesh(const LevelData& level);
};

}  // namespace engine
