#include "engine/level/LevelMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/level/LevelGeometry.h"
#include "engine/level/LevelSurfaces.h"

namespace engine {
namespace {

constexpr int kMaxCuts = 32;
/// Authored colours are at most this bright once divided by a dark texture's mean.
constexpr float kMaxColourGain = 1.6f;

int Cuts(float length, const glm::vec3& normal) {
    // Undersides are never seen lit from the sky: no cells to bake occlusion into.
    if (normal.y < -0.9f) return 1;
    return std::clamp(static_cast<int>(std::ceil(length / LevelMeshBuilder::kCell)), 1, kMaxCuts);
}

/// The texture the shape names, else the one its tag and shape get (an unknown name falls back).
SurfaceChoice ChooseKnown(const StaticShape& shape, const SurfaceTextures& surfaces) {
    SurfaceChoice choice = LevelSurfaces::Choose(shape);
    if (surfaces.Find(choice.texture) || shape.material.texture.empty()) return choice;
    StaticShape fallback = shape;
    fallback.material.texture.clear();
    return LevelSurfaces::Choose(fallback);
}

/// Occlusion may differ this much from the straight blend between kept lines of a grid.
constexpr float kOcclusionTolerance = 0.06f;

/// The grid lines of one direction worth keeping: a line whose occlusion the lines either side of
/// it already give (open ground between two crates) is dropped, in every row at once, so the face
/// keeps a plain grid without cracks.
std::vector<int> KeptLines(const std::vector<MeshVertex>& cells, int nu, int nv, bool columns) {
    const int lines = columns ? nu : nv, across = columns ? nv : nu;
    auto at = [&](int line, int k) {
        return cells[static_cast<std::size_t>(columns ? k * (nu + 1) + line : line * (nu + 1) + k)].occlusion;
    };
    auto spans = [&](int from, int to) {
        for (int mid = from + 1; mid < to; ++mid)
            for (int k = 0; k <= across; ++k) {
                const float t = static_cast<float>(mid - from) / static_cast<float>(to - from);
                if (std::abs(at(mid, k) - (at(from, k) + (at(to, k) - at(from, k)) * t)) >
                    kOcclusionTolerance)
                    return false;
            }
        return true;
    };
    std::vector<int> kept{0};
    for (int end = 2; end <= lines; ++end)
        if (!spans(kept.back(), end)) kept.push_back(end - 1);
    kept.push_back(lines);
    return kept;
}

/// An underside lying on the ground: never seen, so never drawn.
bool OnTheGround(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& normal) {
    return normal.y < -0.99f && std::max({a.y, b.y, c.y}) <= 0.01f && std::min({a.y, b.y, c.y}) >= -0.01f;
}

struct Quad {
    glm::vec3 corners[4];  ///< in winding order
};

/// Polygons are fanned from their first corner: the triangle at `t` and the next one, when they
/// share that corner and an edge and lie in one plane, are one quad (in either winding).
std::optional<Quad> QuadAt(const TriangleMesh& mesh, std::size_t t, const glm::vec3& normal) {
    const auto& i = mesh.indices;
    const auto& v = mesh.vertices;
    if (t + 5 >= i.size() || i[t + 3] != i[t]) return std::nullopt;
    Quad quad;
    if (i[t + 4] == i[t + 2])
        quad = {{v[i[t]], v[i[t + 1]], v[i[t + 2]], v[i[t + 5]]}};
    else if (i[t + 5] == i[t + 1])
        quad = {{v[i[t]], v[i[t + 4]], v[i[t + 1]], v[i[t + 2]]}};
    else
        return std::nullopt;
    const glm::vec3* c = quad.corners;
    for (const glm::vec3& n : {glm::cross(c[1] - c[0], c[2] - c[0]), glm::cross(c[2] - c[0], c[3] - c[0])})
        if (glm::dot(glm::normalize(n), normal) < 0.999f) return std::nullopt;
    return quad;
}

}  // namespace

/// Texture coordinates of a shape: in its own frame, in metres from its corner, projected along
/// the axis a face looks down.
struct LevelMeshBuilder::Projection {
    glm::quat toLocal;
    glm::vec3 position, size;
    SurfaceChoice choice;
    glm::vec3 tint;  ///< the shape's colour

    glm::vec2 Uv(const glm::vec3& world, const glm::vec3& worldNormal) const {
        const glm::vec3 local = toLocal * (world - position) + size * 0.5f;
        const glm::vec3 n = glm::abs(toLocal * worldNormal);
        const int axis = n.x >= n.y && n.x >= n.z ? 0 : n.y >= n.z ? 1 : 2;
        const int a = axis == 0 ? 2 : 0, b = axis == 1 ? 2 : 1;
        if (choice.fitFaces) return {local[a] / size[a], -local[b] / size[b]};
        return glm::vec2(local[a], -local[b]) / choice.metresPerTile;
    }
};

LevelMeshBuilder::LevelMeshBuilder(const OcclusionBaker& baker, const SurfaceTextures& surfaces)
    : baker_(baker), surfaces_(surfaces) {}

Material LevelMeshBuilder::Look(const StaticShape& shape) const {
    Material m;
    m.color = glm::vec4(shape.material.color, 1);
    const std::optional<int> layer = surfaces_.Find(ChooseKnown(shape, surfaces_).texture);
    if (layer) {
        m.textureLayer = *layer;
        const glm::vec3 mean = surfaces_.layers()[static_cast<std::size_t>(*layer)].mean;
        m.color = glm::vec4(glm::min(shape.material.color / mean, glm::vec3(kMaxColourGain)), 1);
    }
    if (shape.surface == SurfaceTag::Glass) {
        m.color.a = 0.35f;
        m.transparent = true;
    }
    return m;
}

LevelMeshBuilder::Group& LevelMeshBuilder::GroupFor(const Material& m, const glm::vec3& position) {
    const int cx = static_cast<int>(std::floor(position.x / kChunk));
    const int cz = static_cast<int>(std::floor(position.z / kChunk));
    Group& group = groups_[std::make_tuple(cx, cz, m.textureLayer, m.transparent)];
    group.material = m;
    group.material.color = glm::vec4(1, 1, 1, m.color.a);  // the colour goes into each corner's tint
    return group;
}

MeshVertex LevelMeshBuilder::Corner(const Projection& projection, const glm::vec3& point,
                                    const glm::vec3& normal) const {
    return {point, normal, projection.Uv(point, normal), baker_.Openness(point, normal), projection.tint};
}

void LevelMeshBuilder::AddGrid(Group& group, const Projection& projection, const glm::vec3 (&c)[4],
                               const glm::vec3& normal) {
    // Cells where nothing stands near (the outside of the perimeter, roofs) merge back into
    // large quads: every triangle costs the software rasteriser memory and time each frame.
    const int nu = Cuts(glm::distance(c[0], c[1]), normal), nv = Cuts(glm::distance(c[0], c[3]), normal);
    std::vector<MeshVertex> cells;
    for (int j = 0; j <= nv; ++j)
        for (int i = 0; i <= nu; ++i) {
            const float u = static_cast<float>(i) / nu, v = static_cast<float>(j) / nv;
            cells.push_back(
                Corner(projection, glm::mix(glm::mix(c[0], c[1], u), glm::mix(c[3], c[2], u), v), normal));
        }
    const std::vector<int> columns = KeptLines(cells, nu, nv, true), rows = KeptLines(cells, nu, nv, false);
    const auto base = static_cast<std::uint32_t>(group.vertices.size());
    for (int j : rows)
        for (int i : columns) group.vertices.push_back(cells[static_cast<std::size_t>(j * (nu + 1) + i)]);
    const auto row = static_cast<std::uint32_t>(columns.size());
    for (std::uint32_t j = 0; j + 1 < rows.size(); ++j)
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
            const std::uint32_t a = base + j * row + i, b = a + 1, d = a + row, e = d + 1;
            group.indices.insert(group.indices.end(), {a, b, e, a, e, d});
        }
}

bool LevelMeshBuilder::EvenlyOpen(const glm::vec3 (&c)[3], const glm::vec3& normal) const {
    // A cap of a drum or a pipe out in the open: its corners and middle see the same sky, so cells
    // would only add corners (and memory) without adding shade.
    const float middle = baker_.Openness((c[0] + c[1] + c[2]) / 3.0f, normal);
    for (const glm::vec3& corner : c)
        if (std::abs(baker_.Openness(corner, normal) - middle) > kOcclusionTolerance) return false;
    return true;
}

void LevelMeshBuilder::AddTriangle(Group& group, const Projection& projection, const glm::vec3 (&c)[3],
                                   const glm::vec3& normal) {
    const float longest =
        std::max({glm::distance(c[0], c[1]), glm::distance(c[1], c[2]), glm::distance(c[2], c[0])});
    const int n = EvenlyOpen(c, normal) ? 1 : std::min(Cuts(longest, normal), kMaxCuts / 4);
    const auto base = static_cast<std::uint32_t>(group.vertices.size());
    // Rows of the triangle from corner 0: row j has j + 1 corners between the two other edges.
    auto index = [&](int j, int i) { return base + static_cast<std::uint32_t>(j * (j + 1) / 2 + i); };
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= j; ++i) {
            const float s = static_cast<float>(j) / n, t = j == 0 ? 0 : static_cast<float>(i) / j;
            const glm::vec3 p = c[0] + (c[1] - c[0]) * s * (1 - t) + (c[2] - c[0]) * s * t;
            group.vertices.push_back(Corner(projection, p, normal));
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i <= j; ++i) {
            group.indices.insert(group.indices.end(), {index(j, i), index(j + 1, i), index(j + 1, i + 1)});
            if (i < j)
                group.indices.insert(group.indices.end(),
                                     {index(j, i), index(j + 1, i + 1), index(j, i + 1)});
        }
}

void LevelMeshBuilder::Add(const StaticShape& shape) {
    const Material material = Look(shape);
    Group& group = GroupFor(material, shape.position);
    const Projection projection{glm::conjugate(Transform::Euler(shape.eulerAngles)), shape.position,
                                shape.size, ChooseKnown(shape, surfaces_), glm::vec3(material.color)};
    const TriangleMesh mesh = LevelGeometry::ShapeMesh(shape);
    const auto& v = mesh.vertices;
    const auto& idx = mesh.indices;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const glm::vec3 a = v[idx[t]], b = v[idx[t + 1]], c = v[idx[t + 2]];
        const glm::vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        if (OnTheGround(a, b, c, normal)) continue;
        if (const auto quad = QuadAt(mesh, t, normal)) {
            AddGrid(group, projection, quad->corners, normal);
            t += 3;
            continue;
        }
        AddTriangle(group, projection, {a, b, c}, normal);
    }
}

std::vector<LevelMeshPart> LevelMeshBuilder::Finish() {
    std::vector<LevelMeshPart> parts;
    for (auto& [key, group] : groups_)
        parts.push_back({std::make_shared<const Mesh>(std::move(group.vertices), std::move(group.indices)),
                         group.material});
    groups_.clear();
    return parts;
}

}  // namespace engine
