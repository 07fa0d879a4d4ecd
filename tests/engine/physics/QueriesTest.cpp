/*
 * Checks the physics queries (rays, lines, overlaps and sphere casts) against a fixed row of boxes
 * whose faces give the expected distances. The fixture builds the row before each test, and some
 * tests add a collider of their own. Queries run straight after the objects are made, with no
 * frame in between; a collider that is moved later is followed by SyncTransforms before the next
 * query.
 */
#include <algorithm>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

using engine::Collider;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

namespace {

constexpr int kEnemyLayer = 14;
constexpr int kZoneLayer = 3;

// The boxes span z = 1.5 to 2.5, 4.5 to 5.5 and 7.5 to 8.5. The distances and gaps below depend on
// these faces, so moving a box means reworking them.
class QueriesTest : public PhysicsFixture {
protected:
    // Along +Z from the origin: a trigger zone, an enemy and a wall, each 1 m deep.
    void SetUp() override {
        Box("zone", {0, 0, 2}, {1, 1, 1}, kZoneLayer).SetIsTrigger(true);
        Box("enemy", {0, 0, 5}, {1, 1, 1}, kEnemyLayer);
        Box("wall", {0, 0, 8}, {1, 1, 1});
    }
};

struct RayCase {
    unsigned mask;
    QueryTriggerInteraction triggers;
    const char* expected;  ///< name of the object hit, or null for a miss
    float distance;
};

TEST_F(QueriesTest, RaycastFindsTheClosestColliderOnTheMaskedLayers) {
    const RayCase cases[] = {
        {engine::kAllLayers, QueryTriggerInteraction::Ignore, "enemy", 4.5f},
        {engine::kAllLayers, QueryTriggerInteraction::Collide, "zone", 1.5f},
        {~(1u << kEnemyLayer), QueryTriggerInteraction::Ignore, "wall", 7.5f},
        {1u << kZoneLayer, QueryTriggerInteraction::Ignore, nullptr, 0},
        {1u << kZoneLayer, QueryTriggerInteraction::Collide, "zone", 1.5f},
    };
    for (const RayCase& c : cases) {
        RaycastHit hit;
        // The direction is 3 long on purpose: the distances are still expected in metres, so its
        // length must not scale them or the reach.
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 3}, 100, c.mask, hit, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr) << c.mask;
        if (!found) continue;
        EXPECT_EQ(hit.gameObject->name, c.expected);
        EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<Collider>());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along +Z, so the hit's z equals its distance.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
        // The row has colliders but no bodies, so a hit on it must report none.
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
}

TEST_F(QueriesTest, RaycastStopsAtItsMaximumDistance) {
    // The enemy's face is at 4.5, just out of reach. The zone at 1.5 is crossed without a hit, so
    // triggers are ignored by default.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.4f));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.6f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100));
}

TEST_F(QueriesTest, RaycastAllListsEachColliderOnceNearestFirst) {
    const auto hits =
        Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers, QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name, "zone");
    EXPECT_EQ(hits[1].gameObject->name, "enemy");
    EXPECT_EQ(hits[2].gameObject->name, "wall");
    // Within 6 m the default query skips the zone and ends before the wall at 7.5, which leaves
    // the enemy.
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 6).size(), 1u);
}

TEST_F(QueriesTest, LinecastIsBlockedOnlyByWhatLiesBetweenItsEnds) {
    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 10}, ~(1u << kEnemyLayer), hit));
    EXPECT_EQ(hit.gameObject->name, "wall");
    // This line lies wholly in the gap between the enemy's back at 5.5 and the wall's front at
    // 7.5.
    EXPECT_FALSE(Physics::Linecast({0, 0, 6}, {0, 0, 7}, engine::kAllLayers, hit));
}

TEST_F(QueriesTest, HitsReportTheBodyAndTheColliderOfACompound) {
    engine::GameObject& crate = engine::GameObject::Create("crate");
    crate.transform().SetPosition({3, 0, 0});
    auto& body = crate.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& box = crate.AddComponent<engine::BoxCollider>();
    auto& head = crate.AddComponent<engine::SphereCollider>();
    head.SetCenter({0, 2, 0});
    head.SetRadius(0.3f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, {1, 0, 0}, 10, engine::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &head);
    EXPECT_EQ(hit.rigidbody, &body);
    // The sphere's centre is 3 m along the ray and its radius 0.3, hence 2.7.
    EXPECT_NEAR(hit.distance, 2.7f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, 10, engine::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &box);
}

TEST_F(QueriesTest, OverlapSphereFindsCollidersItTouches) {
    // Sorts the names so that the comparison does not depend on the order in which colliders are
    // found.
    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject().name);
        std::sort(out.begin(), out.end());
        return out;
    };
    using Names = std::vector<std::string>;
    // The centre is 1 m from both the zone's back and the enemy's front, so a radius of 1.2
    // touches both and 0.9 neither.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.5f}, 1.2f, engine::kAllLayers,
                                           QueryTriggerInteraction::Collide)),
              (Names{"enemy", "zone"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.5f}, 1.2f)), (Names{"enemy"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 3.5f}, 0.9f)), Names{});
    // The wall is also 1 m away here and within the radius; the mask alone keeps it out.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 6.5f}, 2, 1u << kEnemyLayer)), (Names{"enemy"}));
}

TEST_F(QueriesTest, SphereCastHitsWhatARayThroughItsCentreMisses) {
    Box("beam", {0.6f, 3, 0}, {0.4f, 0.2f, 4});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 1, 0}, 5));
    // The beam's near edge is at x = 0.4, y = 2.9. A sphere of radius 0.5 meets it sqrt(0.25 -
    // 0.16) = 0.3 m lower, after travelling about 2.6 m.
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 1, 0}, 5, engine::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject->name, "beam");
    EXPECT_GT(hit.distance, 2.3f);
    EXPECT_LT(hit.distance, 2.9f);
}

TEST_F(QueriesTest, StaticCollidersFollowTheirTransformAndScale) {
    engine::BoxCollider& wall = Box("wall2", {10, 0, 0}, {1, 1, 1});
    wall.transform().SetPosition({0, 0, 1});
    wall.transform().SetLocalScale({1, 1, 0.5f});
    physics.SyncTransforms();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers, hit));
    EXPECT_EQ(hit.gameObject->name, "wall2");
    // Scaling halves the 1 m depth, so the face is 0.25 m before the centre at z = 1.
    EXPECT_NEAR(hit.distance, 0.75f, 1e-3f);

    wall.transform().SetEulerAngles({90, 0, 0});  // its 1 m side now lies along the ray
    physics.SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, engine::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

TEST_F(QueriesTest, MeshCollidersAreHitOnTheirTriangles) {
    engine::GameObject& ground = engine::GameObject::Create("ground");
    ground.transform().SetPosition({0, -2, 0});
    ground.transform().SetLocalScale({2, 1, 2});
    auto& mesh = ground.AddComponent<engine::MeshCollider>();
    const glm::vec3 vertices[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    const std::uint32_t indices[] = {0, 2, 1, 0, 3, 2};
    mesh.SetMesh(vertices, indices);
    RaycastHit hit;
    // The scale stretches the quad from 1 to 2 m each way, so 1.8 hits and 2.2 misses. The hit
    // falls on the diagonal both triangles share.
    ASSERT_TRUE(Physics::Raycast({1.8f, 0, 1.8f}, {0, -1, 0}, 10, engine::kAllLayers, hit));
    EXPECT_EQ(hit.collider, &mesh);
    EXPECT_NEAR(hit.point.y, -2, 1e-3f);
    // Either sign of the normal is accepted.
    EXPECT_NEAR(std::abs(hit.normal.y), 1, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({2.2f, 0, 0}, {0, -1, 0}, 10));
}

}  // namespace
