/*
 * Builds each shape of a table through Primitives::Build and checks that its mesh is usable: unit
 * normals, the expected bounding box centred on the origin, indices in range, and triangles wound
 * to agree with their vertex normals. A second test checks which way the flat shapes face, and
 * that Primitives::Get hands back the same mesh for a repeated type and meshes with different
 * serials for different types.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Primitives.h"

namespace engine {
namespace {

struct PrimitiveCase {
    PrimitiveType type;
    const char* name;
    glm::vec3 halfExtent;  ///< expected half size of the bounding box
    bool closed;           ///< a solid whose normals point away from its centre
};

class PrimitivesTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitivesTest, VerticesNormalsAndWindingAreSound) {
    const PrimitiveCase& c = GetParam();
    const Mesh mesh = Primitives::Build(c.type);
    ASSERT_FALSE(mesh.indices().empty());
    ASSERT_EQ(mesh.indices().size() % 3, 0u);
    // Starts inside out, so the first vertex replaces both bounds whatever its sign.
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const MeshVertex& v : mesh.vertices()) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        // The position serves as the direction from the centre, which holds because the shapes are
        // centred on the origin. Plane and quad pass through their own centre, so the check would
        // say nothing about them.
        if (c.closed) {
            EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f) << "normal points inwards";
        }
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(hi[axis], c.halfExtent[axis], 1e-4f);
        EXPECT_NEAR(lo[axis], -c.halfExtent[axis], 1e-4f);
    }
    const auto idx = mesh.indices();
    const auto verts = mesh.vertices();
    int degenerate = 0;
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        // Asserted rather than expected: going on with a bad index would read past the end of
        // verts just below.
        ASSERT_LT(std::max({idx[i], idx[i + 1], idx[i + 2]}), verts.size());
        const MeshVertex &a = verts[idx[i]], &b = verts[idx[i + 1]], &d = verts[idx[i + 2]];
        // Points to the side from which a, b, d run counter-clockwise; its length is twice the
        // triangle's area, so a collapsed triangle gives almost zero and has no direction to test.
        const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
        if (glm::length(face) < 1e-7f) {
            ++degenerate;  // the pole caps of round shapes
            continue;
        }
        EXPECT_GT(glm::dot(face, a.normal + b.normal + d.normal), 0) << "triangle " << i / 3 << " faces away";
    }
    // At most a quarter of the triangles may be collapsed: 1200 indices are 400 triangles, which
    // allows 100. Without this bound, a mesh of nothing but collapsed triangles would skip the
    // winding check and pass.
    EXPECT_LE(degenerate, static_cast<int>(idx.size() / 3 / 4));
}

INSTANTIATE_TEST_SUITE_P(
    All, PrimitivesTest,
    ::testing::Values(PrimitiveCase{PrimitiveType::Box, "Box", glm::vec3(0.5f), true},
                      PrimitiveCase{PrimitiveType::Sphere, "Sphere", glm::vec3(0.5f), true},
                      PrimitiveCase{PrimitiveType::Capsule, "Capsule", {0.5f, 1, 0.5f}, true},
                      PrimitiveCase{PrimitiveType::Cylinder, "Cylinder", {0.5f, 1, 0.5f}, true},
                      PrimitiveCase{PrimitiveType::Plane, "Plane", {5, 0, 5}, false},
                      PrimitiveCase{PrimitiveType::Quad, "Quad", {0.5f, 0.5f, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitivesShared, FlatShapesFaceTheirDocumentedSide) {
    EXPECT_EQ(Primitives::Build(PrimitiveType::Plane).vertices()[0].normal, glm::vec3(0, 1, 0));
    EXPECT_EQ(Primitives::Build(PrimitiveType::Quad).vertices()[0].normal, glm::vec3(0, 0, -1));
    EXPECT_EQ(Primitives::Get(PrimitiveType::Box), Primitives::Get(PrimitiveType::Box));
    EXPECT_NE(Primitives::Get(PrimitiveType::Box)->serial(),
              Primitives::Get(PrimitiveType::Sphere)->serial());
}

}  // namespace
}  // namespace engine
