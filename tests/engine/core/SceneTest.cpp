/*
 * Checks scene loading by registering small builder lambdas under names, asking SceneManager for
 * them and stepping the engine before looking at which objects exist. Each test builds a
 * TestEngine first, because the static calls on GameObject and SceneManager take no engine and
 * work on the current one. A holder component that outlives loads shows which objects were kept
 * and which were built anew.
 */
#include <gtest/gtest.h>

#include "TestEngine.h"

using engine::GameObject;
using engine::SceneManager;
using vask::test::TestEngine;

namespace {

/// Survives scene loads; a later copy destroys itself (first one wins).
class Holder : public engine::Component {
public:
    // Being static, this outlives any one TestEngine, so a stale value would make the next test's
    // first holder destroy itself.
    static Holder* Instance;
    int value = 0;
    void Awake() override {
        // The second holder removes its whole object and returns before touching Instance, so the
        // survivor stays registered.
        if (Instance) {
            engine::Destroy(&gameObject());
            return;
        }
        Instance = this;
        SceneManager::DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        // A copy that destroyed itself gets here too, and the check keeps it from clearing the
        // survivor's pointer.
        if (Instance == this) Instance = nullptr;
    }
};
Holder* Holder::Instance = nullptr;

void RegisterScenes(engine::Engine& e) {
    e.scenes().Register("Splash", [](engine::Scene&) {
        GameObject::Create("holder").AddComponent<Holder>().value = 1;
        GameObject::Create("splashOnly");
    });
    e.scenes().Register("Menu", [](engine::Scene&) {
        // The 2 goes to the new component that AddComponent returns, so it can't overwrite the
        // value of a survivor from Splash.
        GameObject::Create("holder").AddComponent<Holder>().value = 2;
        GameObject::Create("menuOnly");
    });
    e.scenes().Register("Overlay", [](engine::Scene&) { GameObject::Create("controls"); });
}

}  // namespace

TEST(Scenes, SingleLoadReplacesObjectsButKeepsSurvivors) {
    TestEngine t;
    RegisterScenes(t.engine());
    SceneManager::LoadScene("Splash");
    t.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Splash");
    ASSERT_NE(Holder::Instance, nullptr);
    Holder::Instance->value = 42;

    SceneManager::LoadScene("Menu");
    t.Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(GameObject::Find("splashOnly"), nullptr);
    EXPECT_NE(GameObject::Find("menuOnly"), nullptr);
    ASSERT_NE(Holder::Instance, nullptr);
    EXPECT_EQ(Holder::Instance->value, 42) << "the first holder lives on; the menu's copy went";
    // The surviving holder and menuOnly make 2; splashOnly and Menu's own holder are gone.
    EXPECT_EQ(engine::World::Current().objects().size(), 2u);
}

TEST(Scenes, AdditiveKeepsTheActiveSceneAndReloadRebuilds) {
    TestEngine t;
    RegisterScenes(t.engine());
    t.engine().scenes().Register("Level", [](engine::Scene&) { GameObject::Create("crate"); });
    SceneManager::LoadScene("Level");
    t.Step();
    SceneManager::LoadScene("Overlay", engine::LoadSceneMode::Additive);
    t.Step();
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    EXPECT_NE(GameObject::Find("controls"), nullptr);

    // After this rename, a later find of "crate" can only succeed on a newly built one.
    GameObject::Find("crate")->name = "moved";
    t.StepSeconds(1);
    EXPECT_NEAR(engine::Time::timeSinceLevelLoad(), 1.0, 0.05);
    SceneManager::ReloadActiveScene();
    t.Step();
    EXPECT_NE(GameObject::Find("crate"), nullptr);
    EXPECT_EQ(GameObject::Find("moved"), nullptr);
    EXPECT_EQ(GameObject::Find("controls"), nullptr) << "a single load drops additive scenes";
    EXPECT_LT(engine::Time::timeSinceLevelLoad(), 0.05);
}

TEST(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
    TestEngine t;
    RegisterScenes(t.engine());
    auto op = SceneManager::LoadSceneAsync("Menu");
    ASSERT_TRUE(op);
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress, 0);
    t.Step();
    // Progress rests at 0.9 while activation is held back, and reaches 1 in the frame after it is
    // allowed.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(GameObject::Find("menuOnly"), nullptr) << "built but not yet part of the game";
    t.Step(3);
    EXPECT_FALSE(op->isDone);
    op->allowSceneActivation = true;
    t.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1);
    EXPECT_NE(GameObject::Find("menuOnly"), nullptr);
}

TEST(Scenes, UnknownSceneIsAnErrorAndTheCurrentOneKeepsRunning) {
    TestEngine t;
    RegisterScenes(t.engine());
    SceneManager::LoadScene("Splash");
    t.Step();
    SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    t.Step();
    EXPECT_TRUE(t.log().ContainsError("'Nowhere' is not registered"));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Splash");
    EXPECT_NE(GameObject::Find("splashOnly"), nullptr);
}
