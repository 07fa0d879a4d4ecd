// The gameplay UI: panels and the pause they bring, the settings switches, the pop-up message, the
// crosshair colours and the in-game cash label.
#include <gtest/gtest.h>

#include "MissionScene.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManagerScript.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/mission/TouchControlsSwitch.h"
#include "game/persistence/PrefKeys.h"
#include "game/player/DesktopMouseLook.h"
#include "game/weapons/raycastfire.h"

using engine::GameObject;
using engine::PlayerPrefs;
using vask::test::Staged;

namespace {

using vask::test::Hidden;

/// A gameplay scene's UI: three hidden panels, a faded HUD part, another HUD part, the settings
/// switches and labels, a crosshair and the ray firer.
class GameplayUI : public vask::test::StoreEngine {
public:
    // `storeFirst` runs after the engine kits are added and before the UI is staged. Settings a
    // test stores there are therefore the ones the UI finds on waking; stored any later, they
    // would miss it.
    explicit GameplayUI(const std::function<void()>& storeFirst = {}) {
        engine().AddKit<engine::Physics>(std::make_unique<engine::Physics>());  // the firer casts rays
        engine().AddKit<engine::Input>(std::make_unique<engine::Input>());
        if (storeFirst) storeFirst();
        Staged("UI", [this](GameObject& root) {
            ui = &root.AddComponent<GP_UIManagerScript>();
            // The order matters, because a screen's id is its index in this list: 0 is pause, 1
            // mission complete and 2 mission failed.
            for (const char* name : {"Pause", "Complete", "Failed"}) ui->Screens.push_back(&Hidden(name));
            faded = &GameObject::Create("Faded").AddComponent<engine::CanvasGroup>();
            ui->HideScreenThingsForPanels = {&faded->gameObject()};
            other = &GameObject::Create("Other");
            ui->otherUI = {other};
            // In each pair of switch faces index 0 is the "on" face and index 1 the "off" face;
            // one of the two shows at a time.
            ui->btnMusics = {&GameObject::Create("MusicOn"), &GameObject::Create("MusicOff")};
            ui->btnAutoFire = {&GameObject::Create("AutoOn"), &GameObject::Create("AutoOff")};
            ui->btnFireObj = {&GameObject::Create("Fire")};
            ui->qualityNameTM = &GameObject::Create("Quality").AddComponent<engine::Text>();
            ui->inGameCashCount = &GameObject::Create("Cash").AddComponent<engine::Text>();
            crosshair = &GameObject::Create("Crosshair").AddComponent<engine::Image>();
            ui->crossHairImages = {crosshair};
            ui->popupDialog = &Hidden("Popup");
            ui->popupText = &GameObject::Create("PopupText").AddComponent<engine::Text>();
            ui->popupStayTime = 1;
            ui->rayCast = &GameObject::Create("Firer").AddComponent<raycastfire>();
        });
        // One frame runs before a test starts, so the UI is past its start-up when the first call
        // arrives.
        Step();
    }
    // `screen` is used as an index with no range check, so it must be one of the three ids, 0 to
    // 2.
    bool Showing(int screen) const { return ui->Screens[static_cast<std::size_t>(screen)]->activeSelf(); }

    GP_UIManagerScript* ui = nullptr;
    engine::CanvasGroup* faded = nullptr;
    GameObject* other = nullptr;
    engine::Image* crosshair = nullptr;
};

}  // namespace

TEST(GP_UIManagerScript, PauseFreezesTheGameNearlyAndResumeBringsTheHudBack) {
    GameplayUI scene;
    scene.ui->TriggerScreenWithoutDelay(GP_UIManagerScript::kPauseScreen);
    scene.Step();
    EXPECT_TRUE(scene.Showing(0));
    // The scale is tiny but not zero, so game time still creeps forward while the pause panel is
    // open.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.00001f);
    EXPECT_TRUE(scene.ui->isGamePause);
    EXPECT_EQ(scene.faded->alpha, 0);
    EXPECT_FALSE(scene.other->activeSelf());

    // Resuming takes effect within the call: everything below is checked without another step.
    scene.ui->BtnOnResumeClick();
    EXPECT_FALSE(scene.Showing(0));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(scene.ui->isGamePause);
    EXPECT_EQ(scene.faded->alpha, 1);
    EXPECT_TRUE(scene.other->activeSelf());
}

TEST(GP_UIManagerScript, APanelWaitsInRealTimeAndNothingOpensOverTheFailedPanel) {
    GameplayUI scene;
    engine::Time::SetTimeScale(0);  // the victory tag froze the game: the wait still ends
    // A delay of 1 s: the panel is still hidden after 0.9 s and open after 1.1 s, although the
    // time scale is 0 throughout.
    scene.ui->TriggerScreen(GP_UIManagerScript::kMissionFailedScreen, 1);
    scene.StepSeconds(0.9);
    EXPECT_FALSE(scene.Showing(2));
    scene.StepSeconds(0.2);
    EXPECT_TRUE(scene.Showing(2));

    scene.ui->TriggerScreenWithoutDelay(GP_UIManagerScript::kMissionCompleteScreen);
    // Two frames give the second panel the chance to open, so that its staying hidden means it was
    // refused and not merely late.
    scene.Step(2);
    EXPECT_FALSE(scene.Showing(1));
}

TEST(GP_UIManagerScript, TheMusicButtonFlipsOnlyAStoredZeroOrOne) {
    struct Case {
        int stored;
        int storedAfterClick;
        bool onAfterWake, onAfterClick;
    };
    // The third row is the odd one: a stored 2 counts as "on" when waking, yet a click leaves both
    // the value and the button as they were.
    for (const Case c : {Case{0, 1, false, true}, Case{1, 0, true, false}, Case{2, 2, true, true}}) {
        GameplayUI scene([&] {
            GameObject::Create("Sounds").AddComponent<SoundManagerScript>();  // writes its defaults
            // Must come after the sound manager is added, or that component's defaults would
            // overwrite the value under test.
            PlayerPrefs::SetInt(keys::isMusic, c.stored);
        });
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(scene.ui->btnMusics[0]->activeSelf(), c.onAfterWake);
        EXPECT_EQ(scene.ui->btnMusics[1]->activeSelf(), !c.onAfterWake);
        EXPECT_EQ(SoundManagerScript::Instance->isMusic, c.onAfterWake);
        EXPECT_EQ(PlayerPrefs::GetInt(keys::isMusic), c.stored) << "waking stores nothing";
        // The same `true` is passed for every row, yet a stored 1 becomes 0 and a stored 0 becomes
        // 1. The outcome follows from the stored value, not from the argument.
        scene.ui->OnMusic(true);
        EXPECT_EQ(PlayerPrefs::GetInt(keys::isMusic), c.storedAfterClick);
        EXPECT_EQ(scene.ui->btnMusics[0]->activeSelf(), c.onAfterClick);
        EXPECT_EQ(SoundManagerScript::Instance->isMusic, c.onAfterClick);
    }
}

TEST(GP_UIManagerScript, QualityPastTheEndsIsPulledBackToTheNearestLevel) {
    GameplayUI scene([] { PlayerPrefs::SetInt(keys::GameQuality, 1); });
    EXPECT_EQ(scene.ui->qualityNameTM->text, "MEDIUM");
    // Levels run from 0 (LOW) to 2 (HIGH), so 3 is one too many and is stored as 2.
    scene.ui->SetQuatlity(3);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::GameQuality), 2);
    EXPECT_EQ(scene.ui->qualityNameTM->text, "HIGH");

    engine::Button& raise = GameObject::Create("Raise").AddComponent<engine::Button>();
    engine::Button& lower = GameObject::Create("Lower").AddComponent<engine::Button>();
    // The button order matches the argument of `ChangeGameQuality`: 0 raises and 1 lowers.
    scene.ui->btnQualityHandler = {&raise, &lower};
    // Sets the starting point to MEDIUM, so one raise lands on HIGH and the two lowerings after it
    // go 2, 1, 0.
    scene.ui->selectedQualityID = 1;
    scene.ui->ChangeGameQuality(0);
    EXPECT_EQ(scene.ui->qualityNameTM->text, "HIGH");
    EXPECT_FALSE(raise.interactable()) << "HIGH is the top";
    scene.ui->ChangeGameQuality(1);
    scene.ui->ChangeGameQuality(1);
    EXPECT_EQ(scene.ui->qualityNameTM->text, "LOW");
    // Leaving the top has to enable the raise button again, not just disable the other one at the
    // bottom.
    EXPECT_TRUE(raise.interactable());
    EXPECT_FALSE(lower.interactable()) << "LOW is the bottom";
    EXPECT_EQ(PlayerPrefs::GetInt(keys::GameQuality), 0);
}

TEST(GP_UIManagerScript, TheFirstRaiseFromAStoredLowStepsToMedium) {
    // Unlike the test above, this one does not set `selectedQualityID`, so the step has to start
    // from the level that waking read: 0 + 1 = 1. The fixture supplies no quality buttons either,
    // and the change must work without them.
    GameplayUI scene([] { PlayerPrefs::SetInt(keys::GameQuality, 0); });
    scene.ui->ChangeGameQuality(0);
    EXPECT_EQ(PlayerPrefs::GetInt(keys::GameQuality), 1);
    EXPECT_EQ(scene.ui->qualityNameTM->text, "MEDIUM");
}

TEST(GP_UIManagerScript, TheSensitivitySliderWritesTheKeyTheLookReads) {
    GameplayUI scene;
    engine::Slider& slider = GameObject::Create("Slider").AddComponent<engine::Slider>();
    slider.minValue = 1;
    slider.maxValue = 12;
    // Set without notifying, so the value found in the preferences can only have been written by
    // the `ToSetSensitivity` call that follows.
    slider.SetValueWithoutNotify(9.5f);
    scene.ui->ToSetSensitivity(slider);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(keys::ControllerSensitivity), 9.5f);
}

TEST(GP_UIManagerScript, AutomaticFireSwitchesTheFirerAndTheFireButton) {
    GameplayUI scene([] { PlayerPrefs::SetInt(keys::isAutoFire, 1); });
    EXPECT_TRUE(scene.ui->rayCast->isAutoFire);
    // The fire button's size depends on the mode: scale 2 while firing is automatic, 2.84576 once
    // the player fires by hand.
    EXPECT_EQ(scene.ui->btnFireObj[0]->transform().localScale(), glm::vec3(2));
    EXPECT_TRUE(scene.ui->btnAutoFire[0]->activeSelf());

    // One click has to change the stored value, the firer, the button's size and the switch faces
    // together. If one were left out, the screen and the weapon would disagree.
    scene.ui->OnAutoFireClick();
    EXPECT_EQ(PlayerPrefs::GetInt(keys::isAutoFire), 0);
    EXPECT_FALSE(scene.ui->rayCast->isAutoFire);
    EXPECT_EQ(scene.ui->btnFireObj[0]->transform().localScale(), glm::vec3(2.84576f));
    EXPECT_TRUE(scene.ui->btnAutoFire[1]->activeSelf());
    EXPECT_FALSE(scene.ui->btnAutoFire[0]->activeSelf());
}

TEST(GP_UIManagerScript, EachKillCountsTheCashLabelUpByFiveHundredEvenWhilePaused) {
    GameplayUI scene([] { PlayerPrefs::SetInt(keys::haveCoins, 1000); });
    EXPECT_EQ(scene.ui->inGameCashCount->text, "1000");
    // Pauses the game first, so the label can only move if its count runs on real time.
    scene.ui->ToSetTimeScle(false);
    scene.ui->AddInGameCashCounter();
    // The label climbs in steps instead of jumping: after 0.06 s it has gained 50 of the 500, and
    // a second later it rests at 1500.
    scene.StepSeconds(0.06);
    EXPECT_EQ(scene.ui->inGameCashCount->text, "1050");
    scene.StepSeconds(1);
    EXPECT_EQ(scene.ui->inGameCashCount->text, "1500");
    EXPECT_EQ(PlayerPrefs::GetInt(keys::haveCoins), 1000) << "the label only";
}

TEST(GP_UIManagerScript, APopUpShowsForItsStayTime) {
    GameplayUI scene;
    scene.ui->TriggerPopUpMessage("Grenade picked up");
    EXPECT_TRUE(scene.ui->popupDialog->activeSelf());
    EXPECT_EQ(scene.ui->popupText->text, "Grenade picked up");
    // The second message comes half a second into the first one's stay of 1 s. The first hide
    // falls due at 1.0 s, so by 1.1 s the dialog is gone, though the second message has shown for
    // just 0.6 s.
    scene.StepSeconds(0.5);
    scene.ui->TriggerPopUpMessage("Health kit picked up");
    scene.StepSeconds(0.6);
    EXPECT_FALSE(scene.ui->popupDialog->activeSelf()) << "the first message's hide came due";
    // Hiding the dialog leaves its text alone, so the latest message can still be read from the
    // label.
    EXPECT_EQ(scene.ui->popupText->text, "Health kit picked up");
}

TEST(GP_UIManagerScript, TheCrosshairTurnsRedOverEnemiesAndTintedOverCompanions) {
    GameplayUI scene;
    scene.ui->SetCrossHairOnEnemy(true);
    EXPECT_EQ(scene.crosshair->color, glm::vec4(1, 0, 0, 1));
    // The two setters fall back to different colours: green after an enemy, white after a
    // companion. The last call decides what shows, so the order of calls matters.
    scene.ui->SetCrossHairOnEnemy(false);
    EXPECT_EQ(scene.crosshair->color, glm::vec4(0, 1, 0, 1));
    scene.ui->SetCrossHairOnCompanion(true);
    EXPECT_EQ(scene.crosshair->color, scene.ui->crosshairColorOnCompanion);
    scene.ui->SetCrossHairOnCompanion(false);
    EXPECT_EQ(scene.crosshair->color, glm::vec4(1));
}

TEST(GP_UIManagerScript, SensitivityButtonsMoveTheSliderAndStoreIt) {
    // Starts just below the slider's maximum of 10, so a single increase already runs into the
    // limit.
    GameplayUI scene([] { PlayerPrefs::SetFloat(keys::ControllerSensitivity, 9.9f); });
    engine::Slider& slider = GameObject::Create("Slider").AddComponent<engine::Slider>();
    slider.minValue = 1;
    slider.maxValue = 10;
    slider.SetValue(9.9f);
    scene.ui->controllerSensitivitySlider = &slider;
    scene.ui->IncreaseSensitivity();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(keys::ControllerSensitivity), 10) << "the slider clamps";
    scene.ui->DecreaseSensitivity();
    // A decrease takes off 0.3, counted from the clamped value: 10 - 0.3 = 9.7. The slider and
    // `defaultSensitivity` have to agree on it.
    EXPECT_FLOAT_EQ(slider.value(), 9.7f);
    EXPECT_FLOAT_EQ(scene.ui->defaultSensitivity, 9.7f);
}

namespace {

// Presses and releases the key with a frame after each, so the game sees one full keystroke.
// Without the release, a second call for the same key would not be a new press, and the tests
// below rely on such repeats.
void PressKey(GameplayUI& scene, engine::Key key) {
    engine::Input::Current().keyboard().OnKey(key, true);
    scene.Step();
    engine::Input::Current().keyboard().OnKey(key, false);
    scene.Step();
}

}  // namespace

TEST(DesktopMouseLook, TheCursorIsCapturedOnlyWhileTheMissionPlays) {
    GameplayUI scene;
    const auto& look = GameObject::Create("MouseLook").AddComponent<DesktopMouseLook>();
    // A function and not a stored value, because the lock has to be read afresh after each action.
    const auto locked = [] { return engine::Input::Current().cursorLocked(); };
    scene.Step();
    EXPECT_TRUE(locked());

    PressKey(scene, engine::Key::Escape);
    EXPECT_TRUE(scene.Showing(GP_UIManagerScript::kPauseScreen));
    EXPECT_FALSE(locked()) << "the pause panel's buttons need the cursor";
    // Escape works as a toggle: the second press closes the panel, restores the normal time scale
    // and captures the cursor again.
    PressKey(scene, engine::Key::Escape);
    EXPECT_FALSE(scene.Showing(GP_UIManagerScript::kPauseScreen));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(locked());

    // Tab frees the cursor through a state of its own, `cursorFreed`, which the second Tab ends
    // again.
    PressKey(scene, engine::Key::Tab);
    EXPECT_TRUE(look.cursorFreed());
    EXPECT_FALSE(locked()) << "Tab lets the mouse work the on-screen controls";
    PressKey(scene, engine::Key::Tab);
    EXPECT_TRUE(locked());

    scene.ui->TriggerScreenWithoutDelay(GP_UIManagerScript::kMissionFailedScreen);
    scene.Step(2);
    EXPECT_FALSE(locked());
    // The failed panel is still open here, so Escape must neither open the pause panel over it nor
    // act as a resume.
    PressKey(scene, engine::Key::Escape);
    EXPECT_FALSE(scene.Showing(GP_UIManagerScript::kPauseScreen)) << "no pause over a result screen";
}

TEST(DesktopMouseLook, ComingBackToTheWindowFindsTheMissionPaused) {
    GameplayUI scene;
    GameObject::Create("MouseLook").AddComponent<DesktopMouseLook>();
    scene.Step();
    // Losing the focus alone opens nothing. The panel appears in the frame after the focus
    // returns, which is why each change is followed by its own step.
    engine::Input::Current().OnFocusChanged(false);
    scene.Step();
    EXPECT_FALSE(scene.Showing(GP_UIManagerScript::kPauseScreen)) << "nothing opens while away";
    engine::Input::Current().OnFocusChanged(true);
    scene.Step();
    EXPECT_TRUE(scene.Showing(GP_UIManagerScript::kPauseScreen));
    EXPECT_LT(engine::Time::timeScale(), 1);
    // The focus goes and comes back between two frames while the panel is already open. Returning
    // must only ever open the pause, not toggle it as Escape does.
    engine::Input::Current().OnFocusChanged(false);
    engine::Input::Current().OnFocusChanged(true);
    scene.Step();
    EXPECT_TRUE(scene.Showing(GP_UIManagerScript::kPauseScreen)) << "a second return does not resume";
}

TEST(TouchControlsSwitch, HidingTheTouchControlsIsStoredAndAppliedAtTheNextStart) {
    // `Build` can run more than once in the same engine, so what the first controls stored is
    // still there for the second. Each run points `canvas` and `touch` at the newest objects.
    struct Scene : vask::test::StoreEngine {
        engine::Canvas* canvas = nullptr;
        TouchControlsSwitch* touch = nullptr;
        void Build() {
            Staged("Controls", [this](GameObject& root) {
                canvas = &root.AddComponent<engine::Canvas>();
                touch = &root.AddComponent<TouchControlsSwitch>();
                // Assigned inside the staging callback, so the switch already has its canvas and
                // faces when it wakes and applies the stored choice.
                touch->controls = canvas;
                touch->faces = {&GameObject::Create("On"), &GameObject::Create("Off")};
            });
        }
    } scene;
    scene.Build();
    EXPECT_TRUE(scene.canvas->enabled()) << "shown on a first run";
    EXPECT_TRUE(scene.touch->faces[0]->activeSelf());
    scene.touch->OnClick();
    // The click disables the canvas at once, without a step, and also stores 0 for the next start.
    EXPECT_FALSE(scene.canvas->enabled());
    EXPECT_TRUE(scene.touch->faces[1]->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(keys::ShowTouchControls), 0);

    scene.Build();  // the next mission
    // These controls are new and nobody has clicked them, so the stored 0 alone must have hidden
    // the canvas and the "on" face.
    EXPECT_FALSE(scene.canvas->enabled());
    EXPECT_FALSE(scene.touch->faces[0]->activeSelf());
}
