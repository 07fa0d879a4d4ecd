/*
 * Answers walking questions in world space on top of a DetourMesh: nearest point, straight walk
 * and shortest path. Build bakes triangles to tile bytes and passes them to FromBytes, so fresh
 * and stored meshes go through the same checks. Each query first snaps its start to a polygon and
 * then searches from there.
 */
#include "engine/nav/NavMesh.h"

#include <cfloat>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/nav/DetourMesh.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

// Sums the straight pieces between neighbouring corners; an empty path or a single corner gives 0.
float NavPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

std::unique_ptr<NavMesh> NavMesh::Build(std::span<const glm::vec3> vertices,
                                        std::span<const std::uint32_t> indices,
                                        const NavMeshSettings& settings) {
    std::string error;
    const auto data = NavMeshBuilder::Bake(vertices, indices, settings, error);
    if (!data) {
        Log::ErrorF("navmesh: ", error);
        return nullptr;
    }
    return FromBytes(*data);
}

std::unique_ptr<NavMesh> NavMesh::FromBytes(std::span<const std::uint8_t> bytes) {
    auto detour = DetourMesh::FromTileData(bytes);
    return detour ? std::make_unique<NavMesh>(std::move(detour)) : nullptr;
}

std::vector<std::uint8_t> NavMesh::ToBytes() const {
    const auto data = detour_->tileData();
    return {data.begin(), data.end()};
}

NavMesh::NavMesh(std::unique_ptr<DetourMesh> detour) : detour_(std::move(detour)) {}

// Defined here because destroying the unique_ptr needs the full DetourMesh type, which the header
// only declares.
NavMesh::~NavMesh() = default;

std::optional<NavHit> NavMesh::SamplePosition(const glm::vec3& position, float maxDistance) const {
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    glm::vec3 nearest;
    if (detour_->Nearest(position, extents, &nearest) == 0) return std::nullopt;
    const float distance = glm::distance(position, nearest);
    // The search covers a box, whose corners lie beyond the radius. With maxDistance 1, a point
    // offset by (0.9, 0.9, 0) is inside the box but 1.27 away, so it is rejected.
    if (distance > maxDistance) return std::nullopt;
    return NavHit{nearest, distance};
}

std::optional<NavHit> NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to) const {
    glm::vec3 start;
    const dtPolyRef startRef = detour_->Nearest(from, DetourMesh::kSnapExtents, &start);
    if (startRef == 0) return NavHit{from, 0};  // off the mesh: stopped before it starts
    // Zeroed, so it has no buffer for visited polygons and only the hit itself is reported.
    dtRaycastHit hit{};
    detour_->query().raycast(startRef, &start.x, &to.x, &detour_->filter(), 0, &hit);
    // Detour sets t to FLT_MAX when the walk reaches the end, so an empty result here means a
    // clear way, not a failure.
    if (hit.t == FLT_MAX) return std::nullopt;
    // t is a fraction of the way: from (0, 0, 0) to (10, 0, 0) with t = 0.3 the walk stops at (3,
    // 0, 0), distance 3. The height is interpolated along that line, not read from the mesh.
    const glm::vec3 stop = start + (to - start) * hit.t;
    return NavHit{stop, glm::distance(start, stop)};
}

NavPath NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to) const {
    NavPath path;
    glm::vec3 start, end;
    std::vector<dtPolyRef> polys;
    const dtPolyRef startRef = detour_->Nearest(from, DetourMesh::kSnapExtents, &start);
    // A startRef of 0 needs no check of its own, as FindPolys turns it into Invalid.
    path.status = detour_->FindPolys(startRef, start, to, polys, end);
    if (path.status == NavPathStatus::Invalid) return path;
    // Detour writes the corners as packed floats into this array, so it must have its full size
    // before the call and is cut to the real count afterwards.
    path.corners.resize(DetourMesh::kMaxPathPolys);
    int count = 0;
    detour_->query().findStraightPath(&start.x, &end.x, polys.data(), static_cast<int>(polys.size()),
                                      &path.corners.front().x, nullptr, nullptr, &count,
                                      DetourMesh::kMaxPathPolys);
    path.corners.resize(static_cast<std::size_t>(count));
    return path;
}

}  // namespace engine
