/*
 * Checks a byte buffer against the layout of a single Detour tile. Map copies the header, vets its
 * counts and turns them into array pointers; the later checks read through those pointers, so they
 * may run only after Map has succeeded. Polygons are checked one by one, then the bounding-volume
 * tree and the coordinates, and the first failure refuses the whole tile.
 */
#include "engine/nav/TileDataCheck.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cmath>
#include <cstring>

namespace engine {
namespace {

/// The tile's arrays, laid out after the header exactly as Detour reads them.
struct TileView {
    // The header is a copy, but the pointers below aim into the caller's bytes, so a view must not
    // outlive them.
    dtMeshHeader header;
    const float* verts;
    const dtPoly* polys;
    const dtPolyDetail* detailMeshes;
    const float* detailVerts;
    const unsigned char* detailTris;
    const dtBVNode* bvTree;
};

// Rounds up to a multiple of 4: 5 becomes 8, and 8 stays 8.
std::int64_t Align4(std::int64_t n) { return (n + 3) & ~std::int64_t{3}; }

/// Levels are far smaller than this; coordinates beyond it would overflow Detour's squared distances
/// to infinity, after which its nearest-point search has no candidate and reads through null.
constexpr float kMaxCoordinate = 100000;

bool CoordinatesInRange(const float* values, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i)
        if (!(std::abs(values[i]) <= kMaxCoordinate)) return false;  // also false for NaN
    return true;
}

// Negative counts are refused before Map multiplies them into sizes. With no off-mesh connections,
// offMeshBase, the index of the first such polygon, has to equal polyCount.
bool CountsPlausible(const dtMeshHeader& h) {
    return h.magic == DT_NAVMESH_MAGIC && h.version == DT_NAVMESH_VERSION && h.vertCount >= 0 &&
           h.polyCount > 0 && h.detailMeshCount == h.polyCount &&
           h.detailVertCount >= 0 && h.detailTriCount >= 0 && h.bvNodeCount >= 0 && h.offMeshConCount == 0 &&
           h.maxLinkCount > 0 && h.offMeshBase == h.polyCount && std::isfinite(h.bvQuantFactor) &&
           CoordinatesInRange(h.bmin, 3) && CoordinatesInRange(h.bmax, 3);
}

/// Map the arrays when the data is exactly as long as the header's counts say.
bool Map(std::span<const std::uint8_t> data, TileView& view) {
    if (data.size() < sizeof(dtMeshHeader)) return false;
    std::memcpy(&view.header, data.data(), sizeof(dtMeshHeader));
    const dtMeshHeader& h = view.header;
    if (!CountsPlausible(h)) return false;
    // The order is that of the arrays in the tile, and offsets follow from it. The 64-bit
    // arithmetic keeps huge counts from wrapping: 12 bytes times 2^31 vertices is about 2.6e10.
    const std::int64_t sizes[] = {
        Align4(sizeof(dtMeshHeader)),
        Align4(std::int64_t{sizeof(float)} * 3 * h.vertCount),
        Align4(std::int64_t{sizeof(dtPoly)} * h.polyCount),
        Align4(std::int64_t{sizeof(dtLink)} * h.maxLinkCount),
        Align4(std::int64_t{sizeof(dtPolyDetail)} * h.detailMeshCount),
        Align4(std::int64_t{sizeof(float)} * 3 * h.detailVertCount),
        Align4(std::int64_t{4} * h.detailTriCount),
        Align4(std::int64_t{sizeof(dtBVNode)} * h.bvNodeCount),
    };
    std::int64_t offsets[8];
    std::int64_t total = 0;
    for (int i = 0; i < 8; ++i) {
        offsets[i] = total;
        total += sizes[i];
    }
    if (total != static_cast<std::int64_t>(data.size())) return false;
    const std::uint8_t* base = data.data();
    // Slots 0 and 3 get no pointer: the header was copied, and Detour fills the link array itself
    // when the tile is added.
    view.verts = reinterpret_cast<const float*>(base + offsets[1]);
    view.polys = reinterpret_cast<const dtPoly*>(base + offsets[2]);
    view.detailMeshes = reinterpret_cast<const dtPolyDetail*>(base + offsets[4]);
    view.detailVerts = reinterpret_cast<const float*>(base + offsets[5]);
    view.detailTris = base + offsets[6];
    view.bvTree = reinterpret_cast<const dtBVNode*>(base + offsets[7]);
    return true;
}

bool PolyIndicesInRange(const TileView& v, int index) {
    const dtMeshHeader& h = v.header;
    const dtPoly& poly = v.polys[index];
    if (poly.vertCount < 3 || poly.vertCount > DT_VERTS_PER_POLYGON ||
        poly.getType() != DT_POLYTYPE_GROUND)
        return false;
    for (int j = 0; j < poly.vertCount; ++j) {
        if (poly.verts[j] >= h.vertCount) return false;
        const unsigned short nei = poly.neis[j];
        // A neighbour is stored as its index plus one, with 0 for none; DT_EXT_LINK marks a tile
        // border instead of an index. With 10 polygons, 10 means polygon 9 and passes, while 11 is
        // refused.
        if (nei != 0 && !(nei & DT_EXT_LINK) && nei - 1 >= h.polyCount) return false;
    }
    const dtPolyDetail& detail = v.detailMeshes[index];
    // Widened before adding, so a large base cannot wrap round to a small sum.
    if (std::int64_t{detail.vertBase} + detail.vertCount > h.detailVertCount ||
        std::int64_t{detail.triBase} + detail.triCount > h.detailTriCount)
        return false;
    // Detour's nearest-point search walks the detail triangles' edges and assumes it finds one: every
    // polygon needs a triangle, with distinct corners, and an edge marked as the polygon's boundary.
    bool boundary = false;
    for (int t = 0; t < detail.triCount; ++t) {
        const unsigned char* tri = v.detailTris + (std::int64_t{detail.triBase} + t) * 4;
        for (int k = 0; k < 3; ++k) {
            // Corners count through the polygon's own vertices first, then its detail vertices:
            // with 4 and 2 of them, 0 to 3 and 4 to 5 are valid and 6 is refused.
            if (tri[k] >= poly.vertCount + detail.vertCount) return false;
            boundary |= (dtGetDetailTriEdgeFlags(tri[3], k) & DT_DETAIL_EDGE_BOUNDARY) != 0;
        }
        if (tri[0] == tri[1] || tri[1] == tri[2] || tri[0] == tri[2]) return false;
    }
    return detail.triCount > 0 && boundary;
}

bool BvTreeInRange(const TileView& v) {
    for (int k = 0; k < v.header.bvNodeCount; ++k) {
        const int i = v.bvTree[k].i;
        // A leaf holds a polygon index; a negative value is how many nodes to skip when the box is
        // missed. Node 3 with -4 leads to node 7, which may be at most one past the last node.
        if (i >= 0 ? i >= v.header.polyCount : std::int64_t{k} - i > v.header.bvNodeCount) return false;
    }
    return true;
}

}  // namespace

bool IsSoundTileData(std::span<const std::uint8_t> data) {
    TileView view{};
    if (!Map(data, view)) return false;
    for (int i = 0; i < view.header.polyCount; ++i)
        if (!PolyIndicesInRange(view, i)) return false;
    return BvTreeInRange(view) && CoordinatesInRange(view.verts, std::int64_t{3} * view.header.vertCount) &&
           CoordinatesInRange(view.detailVerts, std::int64_t{3} * view.header.detailVertCount);
}

}  // namespace engine
