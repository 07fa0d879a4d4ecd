/*
 * Turns layout shapes into triangle meshes in level coordinates. Each kind of solid is laid out in
 * a unit cube, then one shared builder corrects the winding of its triangles and applies the
 * shape's size, rotation and position. Merging a level appends these finished parts and shifts
 * their indices.
 */
#include "engine/level/LevelGeometry.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "engine/core/Transform.h"

namespace engine {

namespace {

/// Builds a convex solid in a unit cube centred on the origin. Faces are given as corner indices in
/// either order; each is wound to face away from the solid's centre.
class ConvexBuilder {
public:
    std::uint32_t Add(const glm::vec3& v) {
        mesh_.vertices.push_back(v);
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    /// A convex polygon, fanned into triangles from its first corner.
    void Face(std::initializer_list<std::uint32_t> corners) {
        // Corners must go round the polygon's edge, since each triangle joins neighbours to the
        // first corner: (0, 1, 3, 2) gives (0, 1, 3) and (0, 3, 2).
        const std::uint32_t* c = corners.begin();
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            mesh_.indices.insert(mesh_.indices.end(), {c[0], c[i], c[i + 1]});
    }

    /// Wind every triangle outwards, then scale, turn and place the solid.
    TriangleMesh Finish(const StaticShape& shape) {
        // Winding is settled in the unit cube, before scaling, so it holds for positive sizes; one
        // negative component would mirror the solid and turn its faces inwards.
        OrientOutwards();
        const glm::quat rotation = Transform::Euler(shape.eulerAngles);
        // Size applies along the shape's own axes, so it must come before the rotation. Unrotated,
        // corner (0.5, 0.5, 0.5) with size (4, 2, 6) at (10, 1, 0) lands on (12, 2, 3).
        for (glm::vec3& v : mesh_.vertices) v = shape.position + rotation * (v * shape.size);
        // The mesh is moved out, so a builder serves for one solid.
        return std::move(mesh_);
    }

private:
    void OrientOutwards() {
        const auto& v = mesh_.vertices;
        // The origin would not do for a ramp, whose slope passes through it; the mean of its six
        // corners is (0, -1/6, 1/6), below the slope.
        glm::vec3 centre{0};  // the mean of a convex solid's corners lies inside it
        for (const glm::vec3& p : v) centre += p;
        centre /= static_cast<float>(v.size());
        for (std::size_t t = 0; t < mesh_.indices.size(); t += 3) {
            std::uint32_t* tri = &mesh_.indices[t];
            const glm::vec3 normal = glm::cross(v[tri[1]] - v[tri[0]], v[tri[2]] - v[tri[0]]);
            const glm::vec3 outward = (v[tri[0]] + v[tri[1]] + v[tri[2]]) / 3.0f - centre;
            // Swapping two corners reverses the normal. In a box's -Z face, (0, 1, 3) has a normal
            // along +Z while outward is -Z, so it becomes (0, 3, 1).
            if (glm::dot(normal, outward) < 0) std::swap(tri[1], tri[2]);
        }
    }

    TriangleMesh mesh_;
};

TriangleMesh BoxMesh(const StaticShape& shape) {
    ConvexBuilder b;
    std::uint32_t corner[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of the index choose the +X, +Y and +Z side: corner 5 is (0.5, -0.5,
        // 0.5).
        corner[i] = b.Add({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    }
    b.Face({corner[0], corner[1], corner[3], corner[2]});  // -Z
    b.Face({corner[4], corner[5], corner[7], corner[6]});  // +Z
    b.Face({corner[0], corner[1], corner[5], corner[4]});  // -Y
    b.Face({corner[2], corner[3], corner[7], corner[6]});  // +Y
    b.Face({corner[0], corner[2], corner[6], corner[4]});  // -X
    b.Face({corner[1], corner[3], corner[7], corner[5]});  // +X
    return b.Finish(shape);
}

TriangleMesh RampMesh(const StaticShape& shape) {
    ConvexBuilder b;
    const std::uint32_t lowLeft = b.Add({-0.5f, -0.5f, -0.5f}), lowRight = b.Add({0.5f, -0.5f, -0.5f});
    const std::uint32_t backLeft = b.Add({-0.5f, -0.5f, 0.5f}), backRight = b.Add({0.5f, -0.5f, 0.5f});
    const std::uint32_t topLeft = b.Add({-0.5f, 0.5f, 0.5f}), topRight = b.Add({0.5f, 0.5f, 0.5f});
    b.Face({lowLeft, lowRight, backRight, backLeft});  // floor
    b.Face({lowLeft, lowRight, topRight, topLeft});    // slope
    b.Face({backLeft, backRight, topRight, topLeft});  // high end
    b.Face({lowLeft, backLeft, topLeft});
    b.Face({lowRight, backRight, topRight});
    return b.Finish(shape);
}

TriangleMesh CylinderMesh(const StaticShape& shape) {
    ConvexBuilder b;
    constexpr int n = LevelGeometry::kCylinderSides;
    std::uint32_t bottom[n], top[n];
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / n;
        // Radius 0.5 makes the unit solid one across, so the shape's size is its diameter.
        const float x = 0.5f * std::cos(angle), z = 0.5f * std::sin(angle);
        bottom[i] = b.Add({x, -0.5f, z});
        top[i] = b.Add({x, 0.5f, z});
    }
    const std::uint32_t bottomCentre = b.Add({0, -0.5f, 0}), topCentre = b.Add({0, 0.5f, 0});
    for (int i = 0; i < n; ++i) {
        // Wraps round so that the last side closes against corner 0.
        const int next = (i + 1) % n;
        b.Face({bottom[i], bottom[next], top[next], top[i]});
        b.Face({bottomCentre, bottom[i], bottom[next]});
        b.Face({topCentre, top[i], top[next]});
    }
    return b.Finish(shape);
}

}  // namespace

TriangleMesh LevelGeometry::ShapeMesh(const StaticShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box:
            return BoxMesh(shape);
        case ShapeKind::Ramp:
            return RampMesh(shape);
        case ShapeKind::Cylinder:
            return CylinderMesh(shape);
    }
    // Reached only by a kind outside the enumerators above; the empty mesh adds nothing to a
    // level.
    return {};
}

TriangleMesh LevelGeometry::StaticMesh(const LevelData& level) {
    TriangleMesh all;
    for (const StaticShape& shape : level.shapes) {
        const TriangleMesh part = ShapeMesh(shape);
        // Taken before the part's vertices are appended: after one box of 8 corners, the next
        // part's index 0 becomes 8.
        const auto base = static_cast<std::uint32_t>(all.vertices.size());
        all.vertices.insert(all.vertices.end(), part.vertices.begin(), part.vertices.end());
        for (std::uint32_t index : part.indices) all.indices.push_back(base + index);
    }
    return all;
}

}  // namespace engine
