/*
 * Checks the meshes made from level shapes by measuring the volume they enclose, which goes wrong
 * if a face is missing, doubled or turned inwards. Single shapes are compared with volumes worked
 * out by hand, a ramp is checked for direction, and a joined mesh must give the sum of its parts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/level/LevelGeometry.h"
#include "tests/engine/level/TestShapes.h"

namespace {

using engine::LevelGeometry;
using engine::ShapeKind;
using engine::StaticShape;
using engine::TriangleMesh;
using engine::test::Shape;

/// Signed volume by the divergence theorem: equals the solid's volume only when the mesh is closed
/// and every triangle winds outwards.
float SignedVolume(const TriangleMesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3& a = mesh.vertices[mesh.indices[i]];
        const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]];
        const glm::vec3& c = mesh.vertices[mesh.indices[i + 2]];
        // Signed volume of the tetrahedron between the origin and this triangle: (1, 0, 0), (0, 1,
        // 0), (0, 0, 1) gives 1/6, and the opposite winding gives -1/6.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

TEST(LevelGeometry, ShapesAreClosedOutwardSolidsOfTheirVolume) {
    const float sides = LevelGeometry::kCylinderSides;
    // The round side is made of flat faces, so the base is a polygon of equal triangles, each
    // sin(2π / sides) / 2, and not a full circle.
    const float polygonArea = 0.5f * sides * std::sin(2 * std::numbers::pi_v<float> / sides);  // unit radius
    struct Case {
        StaticShape shape;
        float volume;
    } cases[] = {
        {Shape(ShapeKind::Box, {3, 1, -2}, {2, 3, 4}, {10, 30, 0}), 24},
        {Shape(ShapeKind::Ramp, {-5, 0, 5}, {3, 2, 6}, {0, 180, 0}), 18},
        {Shape(ShapeKind::Cylinder, {0, 2, 0}, {2, 4, 2}), polygonArea * 4},
    };
    for (const Case& c : cases) {
        // The box holds 2 * 3 * 4 = 24, the ramp half of 3 * 2 * 6 = 18, and the cylinder has
        // radius 1 and height 4. Moving and turning a shape must not change its volume.
        EXPECT_NEAR(SignedVolume(LevelGeometry::ShapeMesh(c.shape)), c.volume, 1e-3f)
            << "shape kind " << static_cast<int>(c.shape.kind);
    }
}

TEST(LevelGeometry, RampRisesTowardsLocalForward) {
    // Turned 90° about Y, local +Z points along world +X: the high edge is at the +X end.
    const StaticShape ramp = Shape(ShapeKind::Ramp, {0, 1, 0}, {2, 2, 6}, {0, 90, 0});
    // The ramp spans x from -3 to 3 and y from 0 to 2, so the two filters below pick out its top
    // edge and its low end.
    const TriangleMesh mesh = LevelGeometry::ShapeMesh(ramp);
    for (const glm::vec3& v : mesh.vertices) {
        if (v.y > 1.5f) {
            EXPECT_NEAR(v.x, 3, 1e-4f);
        }
        if (v.x < -2.9f) {
            EXPECT_NEAR(v.y, 0, 1e-4f);
        }
    }
}

TEST(LevelGeometry, StaticMeshJoinsShapesWithOffsetIndices) {
    engine::LevelData level;
    level.shapes.push_back(Shape(ShapeKind::Box, {0, -0.5f, 0}, {10, 1, 10}));
    level.shapes.push_back(Shape(ShapeKind::Ramp, {2, 0.5f, 2}, {1, 1, 2}));
    const TriangleMesh mesh = LevelGeometry::StaticMesh(level);
    // The box gives 10 * 1 * 10 = 100 and the ramp 1 * 1 * 2 / 2 = 1. Ramp indices not moved past
    // the box's vertices would point at box corners and spoil the sum.
    EXPECT_NEAR(SignedVolume(mesh), 100 + 1, 1e-3f);
}

}  // namespace
