// The story cutscenes: which mission type plays one, the touch controls giving way to the
// cutscene canvas, the typed caption in scaled time, skipping, and the blast ending on the failed
// panel.
#include <gtest/gtest.h>

#include "../mission/MissionScene.h"
#include "engine/ui/Text.h"
#include "game/cutscenes/CutsceneManager.h"
#include "game/mission/GP_UIManagerScript.h"

using engine::GameObject;
using vask::test::Hidden;
using vask::test::MissionScene;
using vask::test::Staged;

namespace {

// Builds a story mission with a gameplay UI and a cutscene manager, then steps time and watches
// the canvas, the touch controls, the caption and the number of living bots. A cutscene holds the
// enemies back until it ends, so the bot count tells whether an end released a wave. The timed
// checks come in pairs, one shortly before the expected moment and one shortly after.
constexpr const char* kCaption = "Reach the bomb and defuse it in time!!!";  // 40 letters
constexpr float kPlayTime = 10;

/// A story mission of `type` with ten enemies, the gameplay UI's panels and touch controls, and
/// the cutscene manager with its canvas and the four cutscenes.
class CutsceneScene : public MissionScene {
public:
    explicit CutsceneScene(StoryModeType type)
        : MissionScene({.missions = {{"Level_1", 10, false}}, .type = type}) {
        Staged("UI", [this](GameObject& root) {
            ui = &root.AddComponent<GP_UIManagerScript>();
            // The push order is the index order: the blast test picks its panel from Screens by
            // kMissionFailedScreen, so a reordered list would make it look at another panel.
            for (const char* name : {"Pause", "Complete", "Failed"}) ui->Screens.push_back(&Hidden(name));
            touchControls = &GameObject::Create("TouchControls");
            ui->controllerUI = {touchControls};
        });
        Staged("Cutscenes", [this](GameObject& root) {
            manager = &root.AddComponent<CutsceneManager>();
            manager->CutsceneCanvas = &Hidden("CutsceneCanvas");
            manager->CutsceneText = &GameObject::Create("Caption").AddComponent<engine::Text>();
            // The four hidden objects share the name "Cutscene", so tests must reach them through
            // the manager's fields and not by a search for the name.
            for (CutsceneData* scene : {&manager->BombDiffuseScene, &manager->CaptureFlagScene,
                                        &manager->RescueScene, &manager->BombBlastScene})
                *scene = {&Hidden("Cutscene"), kPlayTime, kCaption};
        });
        // Runs the first frame here, so a test finds its opening cutscene already playing as soon
        // as the scene is built.
        Step();
    }
    bool Playing() const { return manager->CutsceneCanvas->activeSelf(); }
    bool ControlsShown() const { return touchControls->activeSelf(); }
    std::size_t Spawned() const { return LivingBots().size(); }
    const std::string& Caption() const { return manager->CutsceneText->text; }

    // The constructor fills these in before its Step, so tests use them without a null check.
    GP_UIManagerScript* ui = nullptr;
    CutsceneManager* manager = nullptr;
    GameObject* touchControls = nullptr;
};

}  // namespace

TEST(CutsceneManager, ClearAreaShowsNoCutsceneAndKeepsTheTouchControls) {
    CutsceneScene scene(StoryModeType::ClearArea);
    scene.StepSeconds(1);
    EXPECT_FALSE(scene.Playing());
    EXPECT_TRUE(scene.ControlsShown());
    for (const CutsceneData* cut :
         {&scene.manager->BombDiffuseScene, &scene.manager->CaptureFlagScene, &scene.manager->RescueScene})
        EXPECT_FALSE(cut->Cutscene->activeSelf());
}

TEST(CutsceneManager, EachObjectiveTypePlaysItsOwnCutsceneAndReleasesTheEnemiesAtItsEnd) {
    struct Case {
        StoryModeType type;
        // A pointer to a member, because the manager it applies to does not exist until the row's
        // scene is built.
        CutsceneData CutsceneManager::*played;
    };
    for (const Case c : {Case{StoryModeType::BombDiffuse, &CutsceneManager::BombDiffuseScene},
                         Case{StoryModeType::CaptureFlag, &CutsceneManager::CaptureFlagScene},
                         Case{StoryModeType::RescueMission, &CutsceneManager::RescueScene}}) {
        CutsceneScene scene(c.type);
        const CutsceneData& cut = scene.manager->*c.played;
        EXPECT_TRUE(scene.Playing());
        EXPECT_FALSE(scene.ControlsShown()) << "the canvas takes the touch controls' place";
        EXPECT_TRUE(cut.Cutscene->activeSelf());
        EXPECT_FALSE(scene.manager->BombBlastScene.Cutscene->activeSelf());
        // Brings the cutscene to about 9.5 s of its 10. The second stepped further down takes it
        // to about 10.5 s, past its end.
        scene.StepSeconds(kPlayTime - 0.5);
        EXPECT_TRUE(scene.Playing());
        EXPECT_EQ(scene.Spawned(), 0u) << "no enemy while the cutscene plays";
        scene.StepSeconds(1);
        EXPECT_FALSE(scene.Playing());
        EXPECT_TRUE(scene.ControlsShown());
        EXPECT_FALSE(cut.Cutscene->activeSelf());
        EXPECT_EQ(scene.Spawned(), 2u) << "the first wave comes when it ends";
    }
}

// The skip acts on the next frame, but the routine begun with the cutscene keeps waiting for its
// original 10 s. The test follows both ends: the skip at about 2 s releases two bots, and the late
// end brings the total to six.
TEST(CutsceneManager, ASkippedBombCutsceneEndsNextFrameAndReleasesTheEnemiesThenAndAgainAtTheFullPlayTime) {
    CutsceneScene scene(StoryModeType::BombDiffuse);
    scene.StepSeconds(2);
    scene.manager->SkipCutscene();
    EXPECT_TRUE(scene.Playing()) << "the skip takes effect on the next frame";
    scene.Step();
    EXPECT_FALSE(scene.Playing());
    EXPECT_TRUE(scene.ControlsShown());
    EXPECT_FALSE(scene.manager->BombDiffuseScene.Cutscene->activeSelf());
    EXPECT_EQ(scene.Spawned(), 2u);
    // The skip clears the play time of all four cutscenes, not just the one on screen. Whoever
    // plays another one afterwards has to set its time again, as the blast test does.
    for (const CutsceneData* cut : {&scene.manager->BombDiffuseScene, &scene.manager->CaptureFlagScene,
                                    &scene.manager->RescueScene, &scene.manager->BombBlastScene})
        EXPECT_EQ(cut->Play_Time, 0);

    // 2 s have passed, so 7.5 s more stops at about 9.5 s, just before the old routine wakes.
    scene.StepSeconds(kPlayTime - 2 - 0.5);
    EXPECT_EQ(scene.Spawned(), 2u);
    scene.StepSeconds(1);
    // The routine of the cutscene's start ends it once more: its counter refresh takes the alive
    // count of the first wave to 0, which sends a wave, and then it sends its own.
    EXPECT_EQ(scene.Spawned(), 6u);
    EXPECT_FALSE(scene.Playing());
}

TEST(CutsceneManager, TheBlastCutsceneEndsOnTheFailedPanelNotOnAWave) {
    CutsceneScene scene(StoryModeType::BombDiffuse);
    // Ends the opening cutscene first, so that its wave is already counted in the baseline taken
    // below.
    scene.manager->SkipCutscene();
    scene.Step();
    const std::size_t before = scene.Spawned();
    // Must come after the skip has run, which left this at 0, and before the blast starts.
    scene.manager->BombBlastScene.Play_Time = 4;
    scene.manager->BlastCutsceneplay();
    EXPECT_TRUE(scene.Playing());
    EXPECT_TRUE(scene.manager->BombBlastScene.Cutscene->activeSelf());
    // 3.9 s and then 0.2 s straddle the 4 s set above. The whole test stays well short of the
    // opening's 10 s, when its routine would send more bots and spoil the comparison with the
    // baseline.
    scene.StepSeconds(3.9);
    EXPECT_FALSE(scene.ui->Screens[GP_UIManagerScript::kMissionFailedScreen]->activeSelf());
    scene.StepSeconds(0.2);
    EXPECT_FALSE(scene.Playing());
    EXPECT_FALSE(scene.manager->BombBlastScene.Cutscene->activeSelf());
    EXPECT_TRUE(scene.ui->Screens[GP_UIManagerScript::kMissionFailedScreen]->activeSelf());
    EXPECT_EQ(scene.Spawned(), before) << "the blast releases no one";
}

TEST(CutsceneManager, TheCaptionTypesALetterATenthOfASecondAndHoldsStillWhilePaused) {
    CutsceneScene scene(StoryModeType::CaptureFlag);
    scene.StepSeconds(1);
    const std::size_t typed = scene.Caption().size();
    // One second at a tenth of a second per letter gives about ten. The range leaves room for
    // waits that end a frame late.
    EXPECT_GE(typed, 8u);
    EXPECT_LE(typed, 10u);
    EXPECT_EQ(scene.Caption(), std::string(kCaption).substr(0, typed)) << "in order, from the start";

    scene.ui->ToSetTimeScle(false);
    // The count is taken one frame after the pause, so a letter landing in that frame is not
    // mistaken for typing while paused.
    scene.Step();
    const std::size_t paused = scene.Caption().size();
    scene.StepSeconds(3);
    EXPECT_EQ(scene.Caption().size(), paused) << "the letters wait in scaled time";
    scene.ui->ToSetTimeScle(true);
    scene.StepSeconds(1);
    // A second is worth about ten letters, so more than five proves that typing went on without
    // depending on the exact frame.
    EXPECT_GT(scene.Caption().size(), paused + 5);

    // Unpaused time now adds up to about 5.5 s, past the end of the caption, which must then stay
    // whole.
    scene.StepSeconds(3.5);
    EXPECT_EQ(scene.Caption(), kCaption) << "40 letters take a little over 4 s";
}
