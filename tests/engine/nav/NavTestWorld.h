#pragma once
// The navigation test ground: a 20 m square yard split by a wall with a gap at each end, and an
// island 4 m off its east edge that no walk reaches.
#include <memory>

#include "engine/level/LevelGeometry.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/level/TestShapes.h"

namespace engine::test {

inline constexpr float kWallHalfLength = 7;  ///< the wall runs along z = 0 from x = -7 to 7
inline constexpr glm::vec3 kIslandCentre{16, 0, 0};

inline TriangleMesh YardGeometry() {
    LevelData level;
    level.shapes = {
        Box({0, -0.5f, 0}, {20, 1, 20}),
        Box({0, 1.5f, 0}, {2 * kWallHalfLength, 3, 0.4f}),
        Box({kIslandCentre.x, -0.5f, 0}, {4, 1, 4}),
    };
    return LevelGeometry::StaticMesh(level);
}

inline std::unique_ptr<NavMesh> BuildYard() {
    const TriangleMesh mesh = YardGeometry();
    return NavMesh::Build(mesh.vertices, mesh.indices, NavMeshSettings{});
}

}  // namespace engine::test
