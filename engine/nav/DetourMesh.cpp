/*
 * Owns a single-tile Detour navmesh with its query object and wraps the lookups that path finding
 * needs. FromTileData checks the bytes, copies them into memory the navmesh takes over, and only
 * then starts the query on that mesh. Positions become polygon references through Nearest, where 0
 * means no polygon was found; FindPolys uses it to snap the target before searching.
 */
#include "engine/nav/DetourMesh.h"

#include "engine/nav/TileDataCheck.h"

#include <DetourAlloc.h>

#include <cstring>

namespace engine {

namespace {

// Size of the search node pool; a search that runs out of nodes ends with a partial path.
constexpr int kQueryNodes = 2048;

struct DetourFree {
    void operator()(unsigned char* data) const { dtFree(data); }
};

// Detour takes points as float[3], which works because x, y and z lie next to each other in a
// glm::vec3.
const float* Ptr(const glm::vec3& v) {
    return &v.x;
}
float* Ptr(glm::vec3& v) {
    return &v.x;
}

}  // namespace

std::unique_ptr<DetourMesh> DetourMesh::FromTileData(std::span<const std::uint8_t> data) {
    if (!IsSoundTileData(data)) return nullptr;
    const auto size = static_cast<int>(data.size());
    // Detour frees the tile with dtFree once it owns it, so the copy must come from dtAlloc.
    std::unique_ptr<unsigned char, DetourFree> copy(
        static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM)));
    if (!copy) return nullptr;
    std::memcpy(copy.get(), data.data(), data.size());

    auto detour = std::make_unique<DetourMesh>();
    detour->mesh_.reset(dtAllocNavMesh());
    detour->query_.reset(dtAllocNavMeshQuery());
    if (!detour->mesh_ || !detour->query_) return nullptr;
    // Ownership passes only when init succeeds: until then copy frees the bytes on every early
    // return, and keeping them in copy afterwards would free them twice.
    if (dtStatusFailed(detour->mesh_->init(copy.get(), size, DT_TILE_FREE_DATA))) return nullptr;
    copy.release();  // owned by the navmesh now
    if (dtStatusFailed(detour->query_->init(detour->mesh_.get(), kQueryNodes))) return nullptr;
    return detour;
}

// Members are destroyed in reverse order, so the query goes before the mesh it points to.
DetourMesh::~DetourMesh() = default;

std::span<const std::uint8_t> DetourMesh::tileData() const {
    // The cast selects the public const overload of getTile. The returned span views the tile's
    // own memory and is valid only while this object lives.
    const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
    return {tile->data, static_cast<std::size_t>(tile->dataSize)};
}

dtPolyRef DetourMesh::Nearest(const glm::vec3& position, const float* extents, glm::vec3* point) const {
    dtPolyRef ref = 0;
    // Starts as the input, so `point` receives the unchanged position when no polygon is found.
    glm::vec3 nearest = position;
    query_->findNearestPoly(Ptr(position), extents, &filter_, &ref, Ptr(nearest));
    if (point != nullptr) *point = nearest;
    return ref;
}

NavPathStatus DetourMesh::FindPolys(dtPolyRef start, const glm::vec3& startPos, const glm::vec3& target,
                                    std::vector<dtPolyRef>& polys, glm::vec3& end) const {
    polys.clear();
    glm::vec3 targetOnMesh;
    const dtPolyRef goal = Nearest(target, kSnapExtents, &targetOnMesh);
    // Callers may pass a failed Nearest result straight in as `start`. On Invalid, `end` must not
    // be relied on.
    if (start == 0 || goal == 0) return NavPathStatus::Invalid;
    polys.resize(kMaxPathPolys);
    int count = 0;
    const dtStatus status = query_->findPath(start, goal, Ptr(startPos), Ptr(targetOnMesh), &filter_,
                                             polys.data(), &count, kMaxPathPolys);
    // Sized to the full limit for Detour to write into, then cut to what it wrote.
    polys.resize(static_cast<std::size_t>(count));
    if (dtStatusFailed(status) || count == 0) return NavPathStatus::Invalid;
    // Only a path whose last polygon is the goal is complete. One cut off at kMaxPathPolys ends
    // short of it and so counts as partial.
    if (polys.back() == goal) {
        end = targetOnMesh;
        return NavPathStatus::Complete;
    }
    // Out of reach: walk to the point of the last reachable polygon nearest the destination.
    query_->closestPointOnPoly(polys.back(), Ptr(target), Ptr(end), nullptr);
    return NavPathStatus::Partial;
}

}  // namespace engine
