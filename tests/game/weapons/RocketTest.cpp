// The rocket flies forward and bursts on the first thing it touches.
#include <gtest/gtest.h>

#include "WeaponWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/weapons/rocket.h"

namespace {

using vask::test::WeaponWorld;

// Launches a rocket without gravity from the origin and checks both ways its life ends, on contact
// with a blast or by timeout without one. Launch builds the whole object, and the tests then step
// the world and watch a reference to it.
class RocketTest : public WeaponWorld {
protected:
    engine::GameObject& Launch() {
        auto& flying = engine::GameObject::Create("Rocket");
        flying.transform().SetPosition({0, 1.5f, 0});
        flying.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
        flying.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        flying.AddComponent<rocket>().explosion = engine::Prefab("Blast", [](engine::GameObject&) {});
        return flying;
    }
};

TEST_F(RocketTest, ItBurstsOnceWhereItFirstStrikes) {
    Box({0, 1.5f, 12}, {6, 6, 1});
    // The rocket destroys itself during the steps; the Ref then reads as empty, where a plain
    // pointer would dangle.
    engine::Ref<engine::GameObject> flying = &Launch();
    ASSERT_TRUE(test.StepUntil([&] { return !flying; }, 300)) << "gone on contact";
    const auto blasts = engine::GameObject::FindGameObjectsWithTag("Untagged");
    int count = 0;
    for (const engine::GameObject* object : blasts) {
        if (object->name != "Blast(Clone)") continue;
        ++count;
        // The wall's near face is at 12 - 0.5 = 11.5, and the rocket's centre is 0.1 short of it
        // on contact.
        EXPECT_NEAR(object->transform().position().z, 11.4f, 0.6f) << "at the wall";
        EXPECT_EQ(object->transform().rotation(), glm::quat(1, 0, 0, 0));
    }
    EXPECT_EQ(count, 1);
}

TEST_F(RocketTest, ItIsGoneAfterFiveSecondsWithoutAHit) {
    engine::Ref<engine::GameObject> flying = &Launch();
    // Standing still, it can touch nothing, so time alone ends it: present at 4.9 s, gone at 5.1
    // s.
    flying->GetComponent<rocket>()->speed = 0;
    test.StepSeconds(4.9);
    EXPECT_TRUE(flying);
    test.StepSeconds(0.2);
    EXPECT_FALSE(flying);
    EXPECT_EQ(engine::GameObject::Find("Blast(Clone)"), nullptr);
}

}  // namespace
