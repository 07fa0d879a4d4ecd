/*
 * Bakes a triangle soup into the bytes of one Detour tile. Bake validates the indices and grid
 * size, then runs the stages in a fixed order: voxels, walkable regions, polygons, tile data. Each
 * stage consumes the result of the one before and returns an empty value on failure, which skips
 * the rest. Recast and Detour objects are held in smart pointers with matching free functions, so
 * an early return releases them.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>

namespace engine {

namespace {

/// Poly flag of walkable ground; Detour's default query filter accepts any set flag.
constexpr unsigned short kWalkableFlag = 1;

// One deleter for every type used here, picked by overload. The byte overload is for tile data,
// which Detour allocates and dtFree must release.
struct RecastFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    void operator()(unsigned char* p) const { dtFree(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

/// Triangles as Recast reads them.
struct Input {
    // Borrowed from the caller's span, three floats a vertex, so the span must outlive the bake.
    const float* vertices;
    int vertexCount;
    std::vector<int> triangles;
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

rcConfig MakeConfig(const Input& input, const NavMeshSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Sizes become whole voxels, rounded to the strict side: height and radius up, climb down. A
    // radius of 0.4 m with 0.15 m cells is 2.67, so 3 cells or 0.45 m are kept clear; a climb of
    // 0.35 m with 0.1 m voxels becomes 3, or 0.3 m.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;  // cells; smaller islands are noise
    // Regions below this size are merged into neighbours where possible. With 0.15 m cells, 400
    // cells are 9 m², and the 64 above are 1.44 m².
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // Unlike the voxel counts above, the two detail settings are world distances.
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    // The bounds cover all vertices, even those no triangle uses, and need at least one, which
    // Bake ensures.
    rcCalcBounds(input.vertices, input.vertexCount, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

/// Voxelise the walkable triangles and drop spans an agent cannot stand in.
RecastPtr<rcHeightfield> Rasterize(rcContext& ctx, const rcConfig& cfg, const Input& input) {
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        return nullptr;
    }
    // Marking only sets triangles that are flat enough, so the rest must start as null. Those are
    // still rasterised, and so act as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(input.triangleCount()), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, input.vertices, input.vertexCount,
                            input.triangles.data(), input.triangleCount(), areas.data());
    if (!rcRasterizeTriangles(&ctx, input.vertices, input.vertexCount, input.triangles.data(), areas.data(),
                              input.triangleCount(), *solid, cfg.walkableClimb)) {
        return nullptr;
    }
    // This filter can make spans walkable again, while the next two take walkability away. It has
    // to run first, or it could bring back ledges and low spaces they had removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
    return solid;
}

/// Keep the agent's radius off the walls and split the surface into simple regions.
RecastPtr<rcCompactHeightfield> Regions(rcContext& ctx, const rcConfig& cfg, rcHeightfield& solid) {
    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    // The order matters: erosion must shrink the walkable area before distances and regions are
    // computed from it. The && chain stops at the first failure, and the 0 is the border size, as
    // there are no neighbouring tiles.
    const bool ok = chf &&
                    rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid, *chf) &&
                    rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) && rcBuildDistanceField(&ctx, *chf) &&
                    rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea);
    return ok ? std::move(chf) : nullptr;
}

struct Polygons {
    RecastPtr<rcPolyMesh> mesh;
    RecastPtr<rcPolyMeshDetail> detail;
};

// Traces region outlines into contours, joins them into convex polygons, then adds a detail mesh
// that follows the surface height. The contours are only needed for the polygons and are freed on
// return.
std::optional<Polygons> TracePolygons(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& chf) {
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    Polygons p{RecastPtr<rcPolyMesh>(rcAllocPolyMesh()),
               RecastPtr<rcPolyMeshDetail>(rcAllocPolyMeshDetail())};
    const bool ok =
        contours && p.mesh && p.detail &&
        rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *p.mesh) &&
        rcBuildPolyMeshDetail(&ctx, *p.mesh, chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *p.detail);
    if (!ok) return std::nullopt;
    for (int i = 0; i < p.mesh->npolys; ++i) {
        // Recast leaves polygon flags at zero, and the query filter rejects a polygon with no flag
        // set, so without this no query would find any ground.
        if (p.mesh->areas[i] == RC_WALKABLE_AREA) p.mesh->flags[i] = kWalkableFlag;
    }
    return p;
}

std::optional<std::vector<std::uint8_t>> TileData(const Polygons& p, const NavMeshSettings& s) {
    dtNavMeshCreateParams params{};
    const rcPolyMesh& mesh = *p.mesh;
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = p.detail->meshes;
    params.detailVerts = p.detail->verts;
    params.detailVertsCount = p.detail->nverts;
    params.detailTris = p.detail->tris;
    params.detailTriCount = p.detail->ntris;
    // Agent sizes go in as metres from the settings, not the rounded voxel counts of the config.
    // The vertices above are in voxel units, which cs, ch and bmin turn back into world positions.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;
    params.buildBvTree = true;
    unsigned char* raw = nullptr;
    int size = 0;
    // Also fails when the mesh has no vertices or polygons, so geometry without walkable ground
    // ends here.
    if (!dtCreateNavMeshData(&params, &raw, &size)) return std::nullopt;
    // Takes ownership before the copy is made, so the Detour buffer is freed even if the vector's
    // allocation throws.
    const RecastPtr<unsigned char> data(raw);
    return std::vector<std::uint8_t>(data.get(), data.get() + size);
}

}  // namespace

std::optional<std::vector<std::uint8_t>> NavMeshBuilder::Bake(std::span<const glm::vec3> vertices,
                                                              std::span<const std::uint32_t> indices,
                                                              const NavMeshSettings& settings,
                                                              std::string& error) {
    if (vertices.empty() || indices.empty() || indices.size() % 3 != 0) {
        error = "no triangles";
        return std::nullopt;
    }
    Input input{&vertices.front().x, static_cast<int>(vertices.size()), {}};
    for (std::uint32_t index : indices) {
        // Checked before the index is narrowed to int, since Recast reads vertices through these
        // indices without testing them.
        if (index >= vertices.size()) {
            error = "triangle index out of range";
            return std::nullopt;
        }
        input.triangles.push_back(static_cast<int>(index));
    }
    const rcConfig cfg = MakeConfig(input, settings);
    if (cfg.width < 1 || cfg.height < 1) {  // no horizontal extent at all
        error = "no walkable surface";
        return std::nullopt;
    }
    // Widened before multiplying, because a grid of 50000 by 50000 is 2.5 billion columns and
    // would overflow an int. Testing here comes before any voxel memory is allocated.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxColumns) {
        error = "level too large for one navmesh";
        return std::nullopt;
    }
    // False turns off Recast's logging and timers; failures show only through return values.
    rcContext ctx(false);
    // A failed stage leaves a null or empty value that each later line passes on, so whichever
    // stage fails, the caller gets the one message set below.
    auto solid = Rasterize(ctx, cfg, input);
    auto chf = solid ? Regions(ctx, cfg, *solid) : nullptr;
    auto polygons = chf ? TracePolygons(ctx, cfg, *chf) : std::nullopt;
    auto data = polygons ? TileData(*polygons, settings) : std::nullopt;
    if (!data) error = "no walkable surface";
    return data;
}

}  // namespace engine
