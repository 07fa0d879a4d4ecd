// The typed story objectives: the bomb plant's blast, the objective zone's hold and its clock, the
// blast cutscene hook, the task bar, the one-shot triggers, which objective an episode mission
// plays, and the level designer's switch and clock.
#include <gtest/gtest.h>

#include <memory>

#include "MissionScene.h"
#include "engine/audio/NullAudio.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cutscenes/CutsceneManager.h"
#include "game/menu/UI_fillbar.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/GenericActionScript.h"
#include "game/mission/ObjectEnableOnTriggerScript.h"
#include "game/mission/TimeCalculatorScript.h"
#include "game/mission/mode_CaptureFlag.h"
#include "game/story/EpisodeMissionRecord.h"

using engine::GameObject;
using storyModeAlt::mode_CaptureFlag;
using storyModeAlt::StoryMode_handler;
using vask::test::Hidden;
using vask::test::MissionScene;
using vask::test::Staged;

namespace {

/// A story mission of `type` with its gameplay UI, mission-type handler and objective zone.
struct Objective {
    std::unique_ptr<MissionScene> scene;
    StoryMode_handler* story = nullptr;
    mode_CaptureFlag* zone = nullptr;
    GameObject* failed = nullptr;
    GameObject* blast = nullptr;
    GameObject* blastCutscene = nullptr;  ///< with a cutscene manager: its blast cutscene
    engine::Collider* player = nullptr;

    bool FailedPanelShows() const { return failed->activeSelf(); }
    bool Won() const { return scene->log().Contains("Level Complete"); }
};

void BuildUi(Objective& o) {
    o.failed = &Hidden("FailedPanel");
    Staged("GP_UIManager", [&](GameObject& object) {
        auto& ui = object.AddComponent<GP_UIManagerScript>();
        ui.Screens = {&Hidden("PausePanel"), &Hidden("CompletePanel"), o.failed};
        ui.soloVictoryTag = &Hidden("VictoryTag");
    });
}

void BuildHandler(Objective& o, StoryModeType type, bool plantAtStart) {
    o.blast = &Hidden("BombBlast");
    GameObject& zoneObject = Hidden("Zone");
    o.zone = &zoneObject.AddComponent<mode_CaptureFlag>();
    Staged("StoryModeHandler", [&](GameObject& object) {
        o.story = &object.AddComponent<StoryMode_handler>();
        o.story->BombBlast = o.blast;
        o.story->plantOnSite = !plantAtStart;
        o.story->_diffuseBefore = o.zone->FlagStayTime;
        if (type == StoryModeType::BombDiffuse) o.story->Diffuse = &zoneObject;
        if (type == StoryModeType::CaptureFlag) o.story->Flag = &zoneObject;
        if (type == StoryModeType::RescueMission) o.story->Rescue = &zoneObject;
    });
}

Objective MakeObjective(StoryModeType type, bool withCutscenes = false) {
    Objective o;
    o.scene = std::make_unique<MissionScene>(vask::test::MissionSettings{
        .missions = {{"Level_1", 5, false}}, .type = type, .beforeController = [&] {
            engine::Engine::Current().AddKit<engine::Audio>(std::make_unique<engine::NullAudio>());
            BuildUi(o);
            BuildHandler(o, type, true);
            if (withCutscenes) {
                auto& cutscenes = GameObject::Create("CutsceneManager").AddComponent<CutsceneManager>();
                o.blastCutscene = &Hidden("BlastCutscene");
                cutscenes.BombBlastScene = {o.blastCutscene, 4, "BOOM"};
            }
        }});
    o.scene->player->tag = "Player";
    o.player = &o.scene->player->AddComponent<engine::SphereCollider>();
    o.scene->Step();
    return o;
}

}  // namespace

// Planted at the start, the bomb blows 150 s after the 3 s of planting and wins the mission with the
// first wave still standing.
TEST(StoryObjectives, APlantedBombWinsWhenItBlowsEvenWithEnemiesAlive) {
    Objective o = MakeObjective(StoryModeType::BombPlant);
    EXPECT_EQ(o.scene->LivingBots().size(), 0u) << "the first wave comes once the bomb is down";
    o.scene->StepSeconds(3.1);
    EXPECT_TRUE(o.story->planted());
    EXPECT_EQ(o.scene->LivingBots().size(), 2u);
    o.scene->StepSeconds(100);
    EXPECT_NEAR(o.story->SecondsLeft(), 50, 0.2);
    o.scene->StepSeconds(49.7);
    EXPECT_FALSE(o.blast->activeSelf());
    EXPECT_FALSE(o.Won());
    o.scene->StepSeconds(0.4);
    EXPECT_TRUE(o.blast->activeSelf());
    EXPECT_TRUE(o.Won());
    EXPECT_EQ(o.scene->LivingBots().size(), 2u);
}

// 1.5 s in the zone, out, and back in: the hold starts over and needs its full 2 s.
TEST(StoryObjectives, LeavingTheZoneStartsTheHoldOver) {
    Objective o = MakeObjective(StoryModeType::CaptureFlag);
    ASSERT_TRUE(o.zone->gameObject().activeSelf());
    o.zone->OnTriggerEnter(*o.player);
    o.scene->StepSeconds(1.5);
    o.zone->OnTriggerExit(*o.player);
    EXPECT_FLOAT_EQ(o.zone->capturetime(), 2);
    o.zone->OnTriggerEnter(*o.player);
    o.scene->StepSeconds(1.9);
    EXPECT_FALSE(o.zone->won());
    o.scene->StepSeconds(0.2);
    EXPECT_TRUE(o.zone->won());
    EXPECT_TRUE(o.Won());
}

// The objective's 300 s run out: a defuse bomb plays the blast cutscene (or, in a scene without
// cutscenes, blows and the failed panel opens), a capture opens the failed panel; then the zone no
// longer reacts to the player.
TEST(StoryObjectives, RunningOutOfTimeLosesAndTheZoneStopsReacting) {
    struct Case {
        StoryModeType type;
        bool cutscenes;
        bool failedPanel, blast, zoneShown;
    };
    for (const Case c : {Case{StoryModeType::BombDiffuse, true, false, false, false},
                         Case{StoryModeType::BombDiffuse, false, true, true, false},
                         Case{StoryModeType::CaptureFlag, false, true, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.cutscenes);
        Objective o = MakeObjective(c.type, c.cutscenes);
        o.scene->StepSeconds(297.9);
        EXPECT_FALSE(o.zone->fail_Compelet);
        o.scene->StepSeconds(0.3);
        EXPECT_TRUE(o.zone->fail_Compelet);
        o.scene->Step(2);
        EXPECT_EQ(o.FailedPanelShows(), c.failedPanel);
        EXPECT_EQ(o.blast->activeSelf(), c.blast);
        EXPECT_EQ(o.zone->gameObject().activeSelf(), c.zoneShown);
        if (c.cutscenes) {
            EXPECT_TRUE(o.blastCutscene->activeSelf()) << "the blast cutscene plays, then the failed panel";
        }
        o.zone->OnTriggerEnter(*o.player);
        o.scene->StepSeconds(3);
        EXPECT_FALSE(o.zone->playerInside());
        EXPECT_FALSE(o.zone->won());
        EXPECT_FALSE(o.Won());
    }
}

TEST(StoryObjectives, ATaskBarStartedTwiceFillsTwiceAsFast) {
    vask::test::StoreEngine engine;
    auto& bars = GameObject::Create("Tasks").AddComponent<storyModeAlt::UI_fillbar>();
    GameObject& task = GameObject::Create("Task");
    auto& fill = GameObject::Create("Fill", &task.transform()).AddComponent<engine::Image>();
    bars.tasks = {&task};
    bars.SetUI(0, 0, true);
    engine.StepSeconds(0.5);
    EXPECT_NEAR(fill.fillAmount, 0.25f, 0.02f);
    bars.SetUI(0, 0, true);
    engine.StepSeconds(0.5);
    EXPECT_NEAR(fill.fillAmount, 0.5f, 0.02f);
    bars.HideTask(0);
    EXPECT_FALSE(task.activeSelf());
    EXPECT_FALSE(bars.running());
}

// Each held objective shows its own task bar while the player stands in the zone and puts it away
// when they step out: the wires for a defuse, the untying for a rescue, the flag for a capture.
TEST(StoryObjectives, TheHoldShowsTheObjectivesOwnTaskBar) {
    for (const auto& [type, task] :
         {std::pair{StoryModeType::BombDiffuse, 0}, std::pair{StoryModeType::RescueMission, 1},
          std::pair{StoryModeType::CaptureFlag, 2}}) {
        SCOPED_TRACE(task);
        Objective o = MakeObjective(type);
        auto& bars = GameObject::Create("Tasks").AddComponent<storyModeAlt::UI_fillbar>();
        for (int i = 0; i < 4; ++i) bars.tasks.emplace_back(&Hidden("Task" + std::to_string(i)));
        o.scene->Step();
        o.zone->OnTriggerEnter(*o.player);
        o.scene->StepSeconds(0.5);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bars.tasks[static_cast<std::size_t>(i)]->activeSelf(), i == task);
        o.zone->OnTriggerExit(*o.player);
        EXPECT_FALSE(bars.tasks[static_cast<std::size_t>(task)]->activeSelf());
    }
}

// A trigger with `toSet` false hides its objects when the player walks in, and only the first time.
TEST(StoryObjectives, AnObjectTriggerWithToSetFalseHidesItsObjectsOnce) {
    MissionScene scene;
    scene.player->tag = "Player";
    auto& body = scene.player->AddComponent<engine::SphereCollider>();
    GameObject& crate = GameObject::Create("Crate");
    GameObject& door = GameObject::Create("Door");
    auto& trigger = GameObject::Create("Trigger").AddComponent<ObjectEnableOnTriggerScript>();
    trigger.objectToEnable = {&crate, &door};
    trigger.toSet = false;
    GameObject& stranger = GameObject::Create("Stranger");
    trigger.OnTriggerEnter(stranger.AddComponent<engine::SphereCollider>());
    EXPECT_TRUE(crate.activeSelf());
    trigger.OnTriggerEnter(body);
    EXPECT_FALSE(crate.activeSelf());
    EXPECT_FALSE(door.activeSelf());
    crate.SetActive(true);
    trigger.OnTriggerEnter(body);
    EXPECT_TRUE(crate.activeSelf());
}

// An episode's missions play its environment's campaign records in turn, round again after the
// last; a mission from the typed campaign keeps the type chosen in the menus.
TEST(StoryObjectives, AnEpisodeMissionPlaysItsEnvironmentsCampaignRecordsInTurn) {
    using storyModeAlt::Story_Lvldata;
    const std::vector<Story_Lvldata> campaign{{0, StoryModeType::ClearArea, "a"},
                                              {1, StoryModeType::CaptureFlag, "b"},
                                              {1, StoryModeType::BombPlant, "c"},
                                              {0, StoryModeType::RescueMission, "d"}};
    EXPECT_EQ(EpisodeMissionRecord(campaign, 1, 0)->LevelDiscription, "b");
    EXPECT_EQ(EpisodeMissionRecord(campaign, 1, 1)->LevelDiscription, "c");
    EXPECT_EQ(EpisodeMissionRecord(campaign, 1, 2)->LevelDiscription, "b");
    EXPECT_EQ(EpisodeMissionRecord(campaign, 0, 3)->LevelDiscription, "d");
    EXPECT_EQ(EpisodeMissionRecord(campaign, 4, 0), nullptr);

    for (const StoryModeType chosen : {StoryModeType::NonStory, StoryModeType::BombDiffuse}) {
        MissionScene scene({.mission = 1, .type = chosen, .beforeController = [&] {
                                MMDataPersistenceHolderScript::Instance->Levels = campaign;
                                GameObject::Create("StoryModeHandler").AddComponent<StoryMode_handler>();
                            }});
        const StoryModeType expected =
            chosen == StoryModeType::NonStory ? StoryModeType::RescueMission : StoryModeType::BombDiffuse;
        EXPECT_EQ(StoryMode_handler::Instance->CurrentMode, expected);
    }
}

// The designer's switch swaps its lists both ways; the level clock reads minutes and whole seconds.
TEST(LevelScripting, TheSwitchSwapsItsListsAndTheClockCountsMinutesAndSeconds) {
    vask::test::StoreEngine engine;
    GameObject& gate = GameObject::Create("Gate");
    GameObject& lamp = Hidden("Lamp");
    GameObject& smoke = Hidden("Smoke");
    GameObject& sign = GameObject::Create("Sign");
    GameObject& switchObject = Hidden("Switch");
    auto& action = switchObject.AddComponent<GenericActionScript>();
    action.objToDisable = {&gate};
    action.objToEnableOnEnable = {&lamp};
    action.toEnableObjOnDisable = true;
    action.objToEnableOnDisable = {&smoke};
    action.objToDisableOnDisable = {&sign};
    switchObject.SetActive(true);
    EXPECT_FALSE(gate.activeSelf());
    EXPECT_TRUE(lamp.activeSelf());
    switchObject.SetActive(false);
    EXPECT_TRUE(smoke.activeSelf());
    EXPECT_FALSE(sign.activeSelf());

    auto& clock = GameObject::Create("Clock").AddComponent<TimeCalculatorScript>();
    clock.timeText = &GameObject::Create("Label").AddComponent<engine::Text>();
    engine.StepSeconds(90.5);
    EXPECT_EQ(clock.minutes, 1);
    EXPECT_EQ(clock.timeText->text, "1 : 30");
}
