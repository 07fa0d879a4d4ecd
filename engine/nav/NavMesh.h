#pragma once
// A navigation mesh: the walkable surface of a level's static geometry for one kind of agent,
// with the queries bots use to find their way (paths, nearest point, line of walk).
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class DetourMesh;

/// How the walkable surface is found: the agent it is baked for, and the voxel size.
struct NavMeshSettings {
    float agentRadius = 0.4f;    ///< metres kept clear of walls
    float agentHeight = 1.8f;    ///< headroom needed
    float agentMaxClimb = 0.4f;  ///< highest step walked up
    float agentMaxSlope = 45;    ///< steepest walkable slope, degrees
    float cellSize = 0.15f;      ///< horizontal voxel size, metres
    float cellHeight = 0.1f;     ///< vertical voxel size, metres
};

enum class NavPathStatus {
    Complete,  ///< reaches the destination
    Partial,   ///< the destination cannot be reached; ends at the nearest reachable point
    Invalid,   ///< no path: start or destination is not near the mesh
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;  ///< start, turning points, end

    float Length() const;
};

struct NavHit {
    glm::vec3 position{0};
    float distance = 0;
};

class NavMesh {
public:
    /// Bake from world-space triangles (three indices each); null, with the reason logged, when the
    /// geometry has no walkable surface or is too large for one mesh.
    static std::unique_ptr<NavMesh> Build(std::span<const glm::vec3> vertices,
                                          std::span<const std::uint32_t> indices,
                                          const NavMeshSettings& settings);
    /// A mesh from bytes written by ToBytes; null when they are not a navmesh of this version.
    static std::unique_ptr<NavMesh> FromBytes(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> ToBytes() const;

    explicit NavMesh(std::unique_ptr<DetourMesh> detour);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// The nearest point of the mesh within `maxDistance` of `position`.
    std::optional<NavHit> SamplePosition(const glm::vec3& position, float maxDistance) const;
    /// Walk the straight line from `from` towards `to` along the mesh; the point where an edge of
    /// the mesh stops it, or nothing when it gets through.
    std::optional<NavHit> Raycast(const glm::vec3& from, const glm::vec3& to) const;
    /// The shortest walk from `from` to `to`.
    NavPath CalculatePath(const glm::vec3& from, const glm::vec3& to) const;

private:
    friend class NavAgent;
    DetourMesh& detour() const { return *detour_; }

    std::unique_ptr<DetourMesh> detour_;
};

}  // namespace engine
