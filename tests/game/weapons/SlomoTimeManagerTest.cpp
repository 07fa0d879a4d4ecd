// The time-scale manager: a mission scene never starts slowed down, the recovery ramp brings a
// frozen game back to full speed in two real seconds while its flag is on, and a pause (or a player
// who is not in play) stops the ramp.
#include <gtest/gtest.h>

#include "../mission/MissionScene.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/weapons/SlomoTimeManagerScript.h"

using engine::GameObject;
using vask::test::Staged;

namespace {

/// A level-based scene (its controller leaves the time scale alone) with a UI manager and the
/// time-scale manager, woken at `scaleBefore`.
class SlomoScene : public vask::test::MissionScene {
public:
    explicit SlomoScene(float scaleBefore) : MissionScene({.mode = 2}) {
        SlomoTimeManagerScript::isTime = false;
        engine::Time::SetTimeScale(scaleBefore);
        Staged("UI", [this](GameObject& root) { ui = &root.AddComponent<GP_UIManagerScript>(); });
        Staged("Slomo", [this](GameObject& root) {
            manager = &root.AddComponent<SlomoTimeManagerScript>();
            manager->player = player;
        });
        Step();
    }
    ~SlomoScene() { SlomoTimeManagerScript::isTime = false; }

    GP_UIManagerScript* ui = nullptr;
    SlomoTimeManagerScript* manager = nullptr;
};

}  // namespace

TEST(SlomoTimeManagerScript, AMissionSceneLoadedAtHalfSpeedStartsAtFullSpeed) {
    SlomoScene scene(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(SlomoTimeManagerScript::Instance, scene.manager);
    GameObject::Create("Second").AddComponent<SlomoTimeManagerScript>();
    scene.Step();
    EXPECT_EQ(SlomoTimeManagerScript::Instance, scene.manager) << "the first one stays published";
}

TEST(SlomoTimeManagerScript, TheRampTakesAFrozenGameBackToFullSpeedInTwoRealSeconds) {
    SlomoScene scene(1);
    scene.manager->StopTime();
    EXPECT_FALSE(SlomoTimeManagerScript::isTime);
    scene.StepSeconds(1);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "without the recovery flag nothing changes";
    SlomoTimeManagerScript::isTime = true;
    scene.StepSeconds(1);
    EXPECT_NEAR(engine::Time::timeScale(), 0.5f, 0.02f);
    scene.StepSeconds(1.2);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    scene.manager->StopTime();
    scene.manager->StartTime();
    EXPECT_TRUE(SlomoTimeManagerScript::isTime);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(SlomoTimeManagerScript, APauseOrAPlayerOutOfPlayStopsTheRamp) {
    SlomoScene scene(1);
    SlomoTimeManagerScript::isTime = true;
    scene.ui->TriggerScreenWithoutDelay(GP_UIManagerScript::kPauseScreen);
    scene.Step();
    ASSERT_TRUE(scene.ui->isGamePause);
    scene.StepSeconds(3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), GP_UIManagerScript::kPausedTimeScale) << "paused stays paused";
    scene.ui->BtnOnResumeClick();
    engine::Time::SetTimeScale(0);
    scene.player->SetActive(false);
    scene.StepSeconds(3);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    scene.player->SetActive(true);
    scene.StepSeconds(2.1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
}
