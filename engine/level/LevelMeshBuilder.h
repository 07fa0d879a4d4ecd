#pragma once
// The render meshes of a level's static geometry: every shape's faces cut into cells about a metre
// across, given box-projected texture coordinates in the shape's own frame (so a texture lines up
// with the edges of a rotated wall) and baked ambient occlusion at every corner, then merged by
// material and by area of the map, so the whole level draws in a few batches yet far areas can
// still be culled. Each shape's colour is kept in its corners' tint.
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/level/LevelData.h"
#include "engine/level/OcclusionBaker.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SurfaceTextures.h"

namespace engine {

struct LevelMeshPart {
    std::shared_ptr<const Mesh> mesh;
    Material material;
};

class LevelMeshBuilder {
public:
    /// Longest edge of a cell faces are cut into, in metres.
    static constexpr float kCell = 1.0f;
    /// Side of the square areas of the map whose shapes share a mesh, in metres.
    static constexpr float kChunk = 24.0f;

    /// `surfaces` may be empty (no textures loaded): shapes keep their plain colours.
    LevelMeshBuilder(const OcclusionBaker& baker, const SurfaceTextures& surfaces);

    void Add(const StaticShape& shape);
    std::vector<LevelMeshPart> Finish();

    /// How a shape looks: its colour (divided by its texture's mean, so it keeps its authored
    /// colour on average), its texture layer, and glass see-through.
    Material Look(const StaticShape& shape) const;

private:
    struct Group {
        Material material;
        std::vector<MeshVertex> vertices;
        std::vector<std::uint32_t> indices;
    };
    struct Projection;

    Group& GroupFor(const Material& material, const glm::vec3& position);
    void AddGrid(Group& group, const Projection& projection, const glm::vec3 (&corner)[4],
                 const glm::vec3& normal);
    /// The triangle's corners and middle are about as open to the sky as each other.
    bool EvenlyOpen(const glm::vec3 (&corner)[3], const glm::vec3& normal) const;
    void AddTriangle(Group& group, const Projection& projection, const glm::vec3 (&corner)[3],
                     const glm::vec3& normal);
    MeshVertex Corner(const Projection& projection, const glm::vec3& point, const glm::vec3& normal) const;

    const OcclusionBaker& baker_;
    const SurfaceTextures& surfaces_;
    std::map<std::tuple<int, int, int, bool>, Group> groups_;  ///< by area of the map, layer, see-through
};

}  // namespace engine
