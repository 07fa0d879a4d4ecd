/*
 * Pins down the rotation convention, how parent and child poses combine, and the rules for
 * changing the hierarchy. Poses are set on one transform and read back from another, so the tests
 * also cover the updating of cached world values. Positions and directions are compared within
 * 0.0001, since they pass through float rotations.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"

using engine::GameObject;
using engine::Transform;
using vask::test::TestEngine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, AxesFollowTheLeftHandedConvention) {
    ExpectNear(Transform::Euler({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});   // yaw right
    ExpectNear(Transform::Euler({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});  // pitch down
    for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(-45, 170, 5), glm::vec3(80, 300, 0)}) {
        const glm::quat q = Transform::Euler(e);
        const glm::quat back = Transform::Euler(Transform::ToEuler(q));
        // q and -q are the same rotation, so the absolute dot product is compared. The angles
        // themselves may come back as a different triple.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST(Transform, HierarchyComposesAndReparentingKeepsWorldPose) {
    TestEngine t;
    auto& parent = GameObject::Create("p");
    auto& child = GameObject::Create("c", &parent.transform());
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    child.transform().SetLocalPosition({0, 0, 2});
    // The 90 degree yaw turns the local (0, 0, 2) into (2, 0, 0), which is added to the parent's
    // (10, 0, 0).
    ExpectNear(child.transform().position(), {12, 0, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});

    parent.transform().SetPosition({0, 5, 0});  // cached world matrices follow the parent
    ExpectNear(child.transform().position(), {2, 5, 0});

    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), {2, 5, 0});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    EXPECT_EQ(parent.transform().childCount(), 0);

    // With false the local numbers stay and the world pose changes, the reverse of the call above.
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().localPosition(), {2, 5, 0});
    child.transform().LookAt({0, 5, 10});
    // The child now stands at (0, 10, -2) in the world, so the expected direction is (0, -5, 12) /
    // 13.
    ExpectNear(child.transform().forward(), glm::normalize(glm::vec3(0, 5, 10) - child.transform().position()));
}

TEST(Transform, RefusesCyclesAndKeepsSiblingOrder) {
    TestEngine t;
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b", &a.transform());
    auto& c = GameObject::Create("c", &a.transform());
    // b is already a child of a, so this would close a loop; the call leaves a without a parent.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    c.transform().SetAsFirstSibling();
    EXPECT_EQ(a.transform().GetChild(0), &c.transform());
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
}
