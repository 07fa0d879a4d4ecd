/*
 * Exercises the navigation mesh from baking to queries, serialised bytes and the cache on disk.
 * The yard tests share one baked mesh and ask it for paths, nearest points and raycasts, or copy
 * its bytes and damage them to see them refused. The remaining tests give Build unusable geometry,
 * follow a cache file through reuse, changed settings and damage, and finally run the shipped
 * arena through the loader, the level geometry and the bake.
 */
#include <gtest/gtest.h>

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <cstring>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/level/LevelLoader.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "tests/engine/nav/NavTestWorld.h"

namespace {

using engine::NavMesh;
using engine::NavPathStatus;
using namespace engine::test;

class YardNavMesh : public testing::Test {
protected:
    // Runs once before the first test of the suite, so all its tests see the same mesh and none
    // may change it.
    static void SetUpTestSuite() { yard_ = BuildYard(); }
    static void TearDownTestSuite() { yard_.reset(); }
    static std::unique_ptr<NavMesh> yard_;  // baked once for the read-only queries below
};
std::unique_ptr<NavMesh> YardNavMesh::yard_;

TEST_F(YardNavMesh, PathGoesAroundTheWall) {
    ASSERT_NE(yard_, nullptr);
    const engine::NavPath path = yard_->CalculatePath({0, 0, -5}, {0, 0, 5});
    ASSERT_EQ(path.status, NavPathStatus::Complete);
    // At least a start, one turn and an end; a straight line would have only two corners.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(glm::distance(path.corners.back(), glm::vec3(0, 0, 5)), 0, 0.2f);
    // It turns at an end of the wall, so it is much longer than the 10 m straight through it.
    bool passesAnEnd = false;
    for (const glm::vec3& c : path.corners) passesAnEnd |= std::abs(c.x) > kWallHalfLength;
    EXPECT_TRUE(passesAnEnd);
    // The shortest way is two straight legs by way of a wall end, each the hypotenuse of the
    // wall's half length and 5. The 0.5 allows for the bake's coarseness.
    EXPECT_GT(path.Length(), 2 * std::hypot(kWallHalfLength, 5.0f) - 0.5f);
}

TEST_F(YardNavMesh, UnreachableIslandGivesPartialPathToTheNearestEdge) {
    const engine::NavPath path = yard_->CalculatePath({0, 0, -5}, kIslandCentre);
    ASSERT_EQ(path.status, NavPathStatus::Partial);
    const glm::vec3 end = path.corners.back();
    EXPECT_GT(end.x, 9);   // at the yard's east edge …
    EXPECT_LT(end.x, 10);  // … and not beyond it
    EXPECT_NEAR(end.z, 0, 0.5f);
}

TEST_F(YardNavMesh, PathFromOrToNowhereIsInvalid) {
    EXPECT_EQ(yard_->CalculatePath({0, 0, -5}, {0, 30, 0}).status, NavPathStatus::Invalid);
    EXPECT_EQ(yard_->CalculatePath({50, 0, 50}, {0, 0, -5}).status, NavPathStatus::Invalid);
    // An invalid path has no corners, so callers must look at the status before they use
    // corners.back().
    EXPECT_TRUE(yard_->CalculatePath({50, 0, 50}, {0, 0, -5}).corners.empty());
}

TEST_F(YardNavMesh, SamplePositionFindsTheNearestWalkablePoint) {
    const auto onFloor = yard_->SamplePosition({3, 0.8f, -5}, 2);
    ASSERT_TRUE(onFloor);
    EXPECT_NEAR(onFloor->position.y, 0, 0.15f);
    EXPECT_NEAR(onFloor->position.x, 3, 1e-3f);
    // Inside the wall: the nearest point is clear of it by the agent radius.
    const auto besideWall = yard_->SamplePosition({0, 0, 0.1f}, 1.5f);
    ASSERT_TRUE(besideWall);
    // The wall reaches 0.2 either side of z = 0 and the mesh keeps a further agent radius away;
    // 0.1 is allowed for the rounding of the bake.
    EXPECT_GE(std::abs(besideWall->position.z), 0.2f + engine::NavMeshSettings{}.agentRadius - 0.1f);
    EXPECT_FALSE(yard_->SamplePosition({0, 10, 0}, 2));
}

TEST_F(YardNavMesh, RaycastStopsAtTheWallButNotAlongIt) {
    const auto blocked = yard_->Raycast({0, 0, -5}, {0, 0, 5});
    ASSERT_TRUE(blocked);
    EXPECT_NEAR(blocked->position.z, -0.2f - engine::NavMeshSettings{}.agentRadius, 0.2f);
    // The ray starts 5 from the wall's middle and ends 0.6 short of it. That 0.6 is a plain
    // number, so a change to the default radius would move the line above but not this one.
    EXPECT_NEAR(blocked->distance, 5 - 0.6f, 0.2f);
    EXPECT_FALSE(yard_->Raycast({-5, 0, -5}, {5, 0, -5}));
}

TEST_F(YardNavMesh, BytesRoundTripAndGarbageIsRefused) {
    const auto copy = NavMesh::FromBytes(yard_->ToBytes());
    ASSERT_NE(copy, nullptr);
    // Comparing the length of one path shows that the copy answers queries, not merely that it
    // could be created.
    EXPECT_FLOAT_EQ(copy->CalculatePath({0, 0, -5}, {0, 0, 5}).Length(),
                    yard_->CalculatePath({0, 0, -5}, {0, 0, 5}).Length());
    std::vector<std::uint8_t> garbage(4096, 0xAB);
    EXPECT_EQ(NavMesh::FromBytes(garbage), nullptr);
    EXPECT_EQ(NavMesh::FromBytes({}), nullptr);
}

TEST_F(YardNavMesh, TileDataWithIndicesOutsideItsArraysIsRefused) {
    // What a damaged cache file could hold: Detour itself would follow these indices and crash.
    const std::vector<std::uint8_t> good = yard_->ToBytes();
    dtMeshHeader header;
    std::memcpy(&header, good.data(), sizeof header);
    // In Detour's tile layout the header is followed by the vertices, three floats each, and then
    // the polygons, with each block padded to 4 bytes. Ten vertices, for example, take 120 bytes.
    // Each damaged copy below starts from the good bytes, so it holds one fault only.
    const std::size_t polys = dtAlign4(sizeof(dtMeshHeader)) + dtAlign4(sizeof(float) * 3 * header.vertCount);
    auto badVertex = good;
    // Valid indices run from 0 to vertCount - 1, so vertCount is the first one outside the array.
    reinterpret_cast<dtPoly*>(badVertex.data() + polys)->verts[0] = static_cast<unsigned short>(header.vertCount);
    EXPECT_EQ(NavMesh::FromBytes(badVertex), nullptr);
    auto badCount = good;
    // The header now promises one detail triangle more than the data holds.
    reinterpret_cast<dtMeshHeader*>(badCount.data())->detailTriCount += 1;
    EXPECT_EQ(NavMesh::FromBytes(badCount), nullptr);
    auto truncated = good;
    truncated.pop_back();
    EXPECT_EQ(NavMesh::FromBytes(truncated), nullptr);
}

TEST(NavMesh, BuildRefusesGeometryWithoutWalkableSurface) {
    // Must exist before the calls to Build, whose messages it collects.
    engine::LogCapture log;
    const std::vector<glm::vec3> wallOnly = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // The triangle stands upright in the plane z = 0, so nothing can walk on it. The next call
    // uses index 7 with only three vertices.
    EXPECT_EQ(NavMesh::Build(wallOnly, std::vector<std::uint32_t>{0, 2, 1}, {}), nullptr);
    EXPECT_TRUE(log.ContainsError("navmesh: no walkable surface"));
    EXPECT_EQ(NavMesh::Build(wallOnly, std::vector<std::uint32_t>{0, 1, 7}, {}), nullptr);
    EXPECT_TRUE(log.ContainsError("navmesh: triangle index out of range"));
    EXPECT_EQ(NavMesh::Build({}, {}, {}), nullptr);
}

TEST(NavMeshCache, SecondLoadReusesTheFileAndChangedInputRebuilds) {
    const auto dir = std::filesystem::temp_directory_path() / "vask_navmesh_cache_test";
    // Clears what an interrupted earlier run may have left; a leftover file would turn the first
    // load into a cache hit.
    std::filesystem::remove_all(dir);
    const engine::NavMeshCache cache(dir / "navmesh");
    const engine::TriangleMesh geometry = YardGeometry();
    const engine::NavMeshSettings settings;

    const auto first = cache.LoadOrBuild(geometry.vertices, geometry.indices, settings);
    ASSERT_NE(first.mesh, nullptr);
    EXPECT_FALSE(first.fromCache);
    const auto file = cache.PathFor(geometry.vertices, geometry.indices, settings);
    ASSERT_TRUE(std::filesystem::exists(file));

    const auto second = cache.LoadOrBuild(geometry.vertices, geometry.indices, settings);
    ASSERT_NE(second.mesh, nullptr);
    EXPECT_TRUE(second.fromCache);
    EXPECT_FLOAT_EQ(second.mesh->CalculatePath({0, 0, -5}, {0, 0, 5}).Length(),
                    first.mesh->CalculatePath({0, 0, -5}, {0, 0, 5}).Length());

    engine::NavMeshSettings wider = settings;
    wider.agentRadius = 0.6f;
    // The settings are part of what picks the file, so a mesh baked for one radius is not handed
    // out for another, and the first file stays in place for the steps below.
    EXPECT_NE(cache.PathFor(geometry.vertices, geometry.indices, wider), file);
    EXPECT_FALSE(cache.LoadOrBuild(geometry.vertices, geometry.indices, wider).fromCache);

    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);  // a damaged file is rebuilt
    const auto repaired = cache.LoadOrBuild(geometry.vertices, geometry.indices, settings);
    EXPECT_FALSE(repaired.fromCache);
    ASSERT_NE(repaired.mesh, nullptr);
    // A hit this time shows that the rebuild also replaced the damaged file.
    EXPECT_TRUE(cache.LoadOrBuild(geometry.vertices, geometry.indices, settings).fromCache);
    std::filesystem::remove_all(dir);
}

TEST(NavMesh, TestArenaConnectsBothTeamsAndThePlatforms) {
    const char* assets = std::getenv("VASK_ASSETS");
    const auto level =
        engine::LevelLoader::Load(std::string(assets ? assets : "assets") + "/levels/test_arena.json");
    ASSERT_TRUE(level) << level.error;
    const engine::TriangleMesh geometry = engine::LevelGeometry::StaticMesh(*level.level);
    const auto mesh = NavMesh::Build(geometry.vertices, geometry.indices, {});
    ASSERT_NE(mesh, nullptr);
    for (const auto& a : level.level->teamASpawns) {
        for (const auto& b : level.level->teamBSpawns) {
            // Tries every pairing of the two teams' spawns, so one cut-off spawn point is enough
            // to fail.
            EXPECT_EQ(mesh->CalculatePath(a.position, b.position).status, NavPathStatus::Complete);
        }
    }
    // Each raised platform is reached by its ramp.
    for (const glm::vec3 top : {glm::vec3(12, 2, 13), glm::vec3(-12, 2, -13)}) {
        const engine::NavPath path = mesh->CalculatePath(level.level->teamASpawns[0].position, top);
        EXPECT_EQ(path.status, NavPathStatus::Complete);
        // The status alone would not show where the path ends; the height of its last corner
        // proves it is on the platform at y = 2 and not on the floor.
        EXPECT_NEAR(path.corners.back().y, 2, 0.2f);
    }
}

}  // namespace
