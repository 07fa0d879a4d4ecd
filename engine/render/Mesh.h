#pragma once
// Triangle geometry shared by mesh renderers. Triangles face the side their vertex normals point
// to: in our left-handed world, cross(b - a, c - a) points out of the front face.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    /// How open the corner is to the sky, 1 = open, 0 = shut in (baked by the level builder):
    /// darkens the ambient light in corners and under objects.
    float occlusion = 1;
    /// Multiplies the material's colour: merged level geometry keeps each shape's colour here.
    glm::vec3 tint{1};
};

class Mesh {
public:
    Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

    std::span<const MeshVertex> vertices() const { return vertices_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    /// Bounding sphere in the mesh's own space (used to cull by view and draw distance).
    glm::vec3 boundsCenter() const { return boundsCenter_; }
    float boundsRadius() const { return boundsRadius_; }
    /// Unique per mesh ever made, so back-ends can cache their buffers by it.
    std::uint64_t serial() const { return serial_; }

private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    glm::vec3 boundsCenter_{0};
    float boundsRadius_ = 0;
    std::uint64_t serial_;
};

}  // namespace engine
