#pragma once
// Private to the navigation kit: the Detour navmesh and its query object, with the few operations
// the public NavMesh and NavAgent are built from.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/nav/NavMesh.h"

namespace engine {

class DetourMesh {
public:
    /// Distance searched around a point (half extents) to find the mesh below or beside it.
    static constexpr float kSnapExtents[3] = {1.0f, 2.0f, 1.0f};
    static constexpr int kMaxPathPolys = 256;

    /// A single-tile mesh from Detour tile data; null when the data is not valid tile data.
    static std::unique_ptr<DetourMesh> FromTileData(std::span<const std::uint8_t> data);

    DetourMesh() = default;
    DetourMesh(const DetourMesh&) = delete;
    DetourMesh& operator=(const DetourMesh&) = delete;
    ~DetourMesh();

    dtNavMeshQuery& query() { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }
    std::span<const std::uint8_t> tileData() const;

    /// The polygon nearest `position` within `extents`, and the point on it; 0 when none.
    dtPolyRef Nearest(const glm::vec3& position, const float* extents, glm::vec3* point) const;
    /// Polygons from `start` towards `target`; `end` becomes the point reached, on the last one.
    NavPathStatus FindPolys(dtPolyRef start, const glm::vec3& startPos, const glm::vec3& target,
                            std::vector<dtPolyRef>& polys, glm::vec3& end) const;

private:
    struct Free {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    std::unique_ptr<dtNavMesh, Free> mesh_;
    std::unique_ptr<dtNavMeshQuery, Free> query_;
    dtQueryFilter filter_;
};

}  // namespace engine
