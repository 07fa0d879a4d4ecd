#pragma once
// Ambient occlusion of level geometry, baked once when a level is built: from a point on a surface,
// how much of the sky above it is open, found by casting a fixed fan of short rays over the
// surface's hemisphere against the level's solid shapes. Corners, the foot of a wall and the ground
// beside a crate come out darker than open ground.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/level/LevelData.h"

namespace engine {

class OcclusionBaker {
public:
    /// Rays cast from every point; reach of a ray in metres (what lies further away occludes nothing).
    static constexpr int kRays = 16;
    static constexpr float kReach = 2.0f;

    /// Glass and water let the sky through, so they occlude nothing.
    explicit OcclusionBaker(std::span<const StaticShape> shapes);

    /// 1 = open sky, down to 0 = shut in, for a point on a surface facing `normal` (unit length).
    float Openness(const glm::vec3& point, const glm::vec3& normal) const;

private:
    struct Occluder {
        glm::vec3 boundsMin, boundsMax;
        glm::quat toLocal;                 ///< boxes: world to the box's own axes
        glm::vec3 centre, half;            ///< boxes
        std::vector<glm::vec3> triangles;  ///< other shapes: world-space corners, three a triangle
    };

    /// Distance along the ray to the occluder, or a value above `reach` when it misses.
    static float Hit(const Occluder& occluder, const glm::vec3& origin, const glm::vec3& direction,
                     float reach);

    std::vector<Occluder> occluders_;
    std::vector<glm::vec3> fan_;  ///< ray directions about +Z, cosine-weighted over the hemisphere
};

}  // namespace engine
