/*
 * Drives objects and components through whole frames and checks which hooks run, in what order,
 * and when objects appear and vanish. Recorder components append their calls to a list that is
 * compared and emptied between steps, and Counter components count their updates. Each test makes
 * its TestEngine before any object. Activation takes effect inside the call, whereas Destroy waits
 * for a frame to run, so tests step the engine before looking for its result.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "TestEngine.h"

using engine::GameObject;
using vask::test::Counter;
using vask::test::Recorder;
using vask::test::TestEngine;
using Calls = std::vector<std::string>;

namespace {

// Returns the recorded calls and leaves the list empty, so each comparison sees only what happened
// since the last one.
Calls Drain(Calls& calls) { return std::exchange(calls, {}); }

}  // namespace

TEST(Lifecycle, HooksRunInDocumentedOrder) {
    Calls calls;  // outlives the engine, which records teardown into it
    TestEngine t(0.02);  // one fixed step per frame
    auto& obj = GameObject::Create("a");
    obj.AddComponent<Recorder>(calls, "a");
    EXPECT_EQ(Drain(calls), (Calls{"a.Awake", "a.OnEnable"}));

    t.Step();
    // Start waits for the first frame and runs ahead of FixedUpdate, whereas Awake and OnEnable
    // ran inside AddComponent.
    EXPECT_EQ(Drain(calls), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    obj.SetActive(false);
    obj.SetActive(true);
    // Destroy adds no call yet. The object still gets one full round of updates in the next step,
    // and only then OnDisable and OnDestroy.
    engine::Destroy(&obj);
    EXPECT_EQ(Drain(calls), (Calls{"a.OnDisable", "a.OnEnable"}));
    t.Step();
    EXPECT_EQ(Drain(calls), (Calls{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, ActivationFollowsTheHierarchy) {
    Calls calls;
    TestEngine t;
    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent.transform());
    parent.SetActive(false);
    child.AddComponent<Recorder>(calls, "c");
    EXPECT_TRUE(calls.empty()) << "an inactive object's component does not wake";
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());

    parent.SetActive(true);
    EXPECT_EQ(Drain(calls), (Calls{"c.Awake", "c.OnEnable"}));

    // This gives the single OnDisable. Toggling the parent afterwards adds nothing, because the
    // child's own flag still holds it inactive.
    child.SetActive(false);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Drain(calls), (Calls{"c.OnDisable"})) << "a child inactive itself stays asleep";
}

TEST(Lifecycle, DisabledComponentAwakesButDoesNotUpdate) {
    TestEngine t;
    auto& obj = GameObject::Create("o");
    auto& counter = obj.AddComponent<Counter>();
    counter.SetEnabled(false);
    t.Step(3);
    EXPECT_EQ(counter.updates, 0);
    counter.SetEnabled(true);
    t.Step(2);
    // Of five steps only the two after enabling count; missed updates are not made up.
    EXPECT_EQ(counter.updates, 2);
}

class Spawner : public engine::Component {
public:
    Counter* spawned = nullptr;
    void Update() override {
        // Without this guard a new object would be made every frame and the pointer would move on
        // to it.
        if (spawned) return;
        spawned = &GameObject::Create("late").AddComponent<Counter>();
    }
};

TEST(Lifecycle, ObjectsCreatedDuringAFrameUpdateFromTheNext) {
    TestEngine t;
    auto& spawner = GameObject::Create("s").AddComponent<Spawner>();
    t.Step();
    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_EQ(spawner.spawned->updates, 0);
    t.Step();
    EXPECT_EQ(spawner.spawned->updates, 1);
}

TEST(Lifecycle, DestructionIsDeferredAndHandlesGoNull) {
    TestEngine t;
    auto& obj = GameObject::Create("o");
    auto& child = GameObject::Create("child", &obj.transform());
    // A Ref turns false once its object is gone, while the plain references above dangle after the
    // step and must not be used.
    engine::Ref<GameObject> ref(&obj), childRef(&child);
    engine::Destroy(&obj);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    t.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef) << "children go with their parent";
}

TEST(Lifecycle, DelayedDestroyUsesScaledTime) {
    TestEngine t(0.1);
    engine::Ref<GameObject> ref(&GameObject::Create("o"));
    engine::Destroy(ref.get(), 1.0f);
    // Nine steps of 0.1 s reach 0.9 s, short of the delay. The 20 steps at scale 0 add nothing,
    // and the last two go to 1.1 s, past 1.0 with a step to spare for rounding.
    t.Step(9);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(0);
    t.Step(20);
    EXPECT_TRUE(ref) << "time scale 0 holds a delayed destroy";
    engine::Time::SetTimeScale(1);
    t.Step(2);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Calls calls;
    TestEngine t;
    auto& obj = GameObject::Create("o");
    auto& rec = obj.AddComponent<Recorder>(calls, "r");
    engine::Destroy(&rec);
    t.Step();
    EXPECT_EQ(obj.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(calls.back(), "r.OnDestroy");
}

TEST(Lifecycle, TemplateFieldsAreSetBeforeAwake) {
    TestEngine t;
    struct Health : engine::Component {
        float health = 10;
        // Starts at a value the test never sets, so an Awake that did not run cannot pass for one
        // that did.
        float atAwake = -1;
        void Awake() override { atAwake = health; }
    };
    engine::Prefab prefab("Enemy", [](GameObject& root) {
        root.AddComponent<Health>().health = 150;
        GameObject::Create("Head", &root.transform()).tag = "Headshot";
    });
    // Edits run after the builder and before Awake: 150 is doubled to 300, and that is what Awake
    // sees.
    prefab.AddEdit([](GameObject& root) { root.GetComponent<Health>()->health *= 2; });
    GameObject* copy = engine::Instantiate(prefab, {1, 2, 3}, engine::Transform::Euler({0, 90, 0}));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "Enemy(Clone)");
    EXPECT_FLOAT_EQ(copy->GetComponent<Health>()->atAwake, 300);
    EXPECT_EQ(copy->transform().position(), glm::vec3(1, 2, 3));
    EXPECT_NE(copy->transform().Find("Head"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Headshot"), &copy->transform().Find("Head")->gameObject());
}

TEST(Lifecycle, FindAndGetComponentWalkTheHierarchy) {
    TestEngine t;
    auto& root = GameObject::Create("Root");
    auto& mid = GameObject::Create("Mid", &root.transform());
    auto& leaf = GameObject::Create("Leaf", &mid.transform());
    auto& counter = leaf.AddComponent<Counter>();
    EXPECT_EQ(root.GetComponentInChildren<Counter>(), &counter);
    // The search upwards begins with the object itself, which is where the counter sits.
    EXPECT_EQ(leaf.GetComponentInParent<Counter>(), &counter);
    EXPECT_EQ(GameObject::Find("Root/Mid/Leaf"), &leaf);
    EXPECT_EQ(GameObject::Find("Leaf"), &leaf);
    // The leaf keeps its own active flag, but an inactive parent is enough to hide it from the
    // searches below.
    mid.SetActive(false);
    EXPECT_EQ(GameObject::Find("Leaf"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(root.GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Counter>(true), &counter);
}

TEST(Lifecycle, LayersOutsideTheRangeAreRefused) {
    TestEngine t;
    auto& obj = GameObject::Create("o");
    obj.SetLayer(14);
    // 32 is the first value out of range; the call logs an error and leaves the layer at 14.
    obj.SetLayer(32);
    EXPECT_EQ(obj.layer(), 14);
    EXPECT_TRUE(t.log().ContainsError("outside 0..31"));
}
