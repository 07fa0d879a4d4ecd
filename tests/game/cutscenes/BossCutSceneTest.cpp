// The boss-arrival sequence: the HUD fades away and takes no touches while it plays, and a second
// after its fade-in event the HUD is back, the boss tag shows and the sequence is gone.
#include <gtest/gtest.h>

#include "Staged.h"
#include "TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/cutscenes/BossCutSceneHandler.h"

using engine::GameObject;

TEST(BossCutSceneHandler, TheHudStepsAsideUntilASecondAfterTheFadeIn) {
    vask::test::TestEngine test;
    auto& hud = GameObject::Create("HUD").AddComponent<engine::CanvasGroup>();
    GameObject& tag = GameObject::Create("BossTag");
    tag.SetActive(false);
    GameObject& fade = GameObject::Create("FadeIn");
    fade.SetActive(false);
    GameObject& root = vask::test::Staged("BossArrival", [&](GameObject& object) {
        auto& handler = object.AddComponent<BossCutSceneHandler>();
        handler.UI = {&hud};
        handler.fadeInEffect = &fade;
        handler.rootObj = &object;
        handler.bossIsComingTag = &tag;
    });
    test.Step();
    EXPECT_EQ(hud.alpha, 0);
    EXPECT_FALSE(hud.interactable);
    EXPECT_FALSE(hud.blocksRaycasts);

    root.SendMessage("EnableFadeIn");
    EXPECT_TRUE(fade.activeSelf());
    test.StepSeconds(0.9);
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(hud.alpha, 0);
    test.StepSeconds(0.2);
    EXPECT_FALSE(root.activeSelf());
    EXPECT_EQ(hud.alpha, 1);
    EXPECT_TRUE(hud.interactable);
    EXPECT_TRUE(tag.activeSelf());
}
