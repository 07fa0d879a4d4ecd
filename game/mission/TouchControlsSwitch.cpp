/*
 * Keeps the touch-controls canvas and the two switch faces in step with one stored preference. A
 * click writes the flipped value first, and Apply then reads it back, just as it does on waking.
 */
#include "game/mission/TouchControlsSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "game/audio/SoundManagerScript.h"
#include "game/menu/SettingsApplier.h"
#include "game/persistence/PrefKeys.h"

bool TouchControlsSwitch::Shown() {
    // The default of 1 shows the controls until the player turns them off.
    return engine::PlayerPrefs::GetInt(keys::ShowTouchControls, 1) != 0;
}

void TouchControlsSwitch::Awake() {
    Apply();
}

void TouchControlsSwitch::OnClick() {
    if (SoundManagerScript* sounds = SoundManagerScript::Instance) sounds->TriggerBtnSFX(0);
    engine::PlayerPrefs::SetInt(keys::ShowTouchControls, Shown() ? 0 : 1);
    Apply();
}

void TouchControlsSwitch::Apply() {
    const bool shown = Shown();
    if (engine::Canvas* canvas = controls.get()) canvas->SetEnabled(shown);
    SettingsApplier::ApplyTouchControls(controls.get());
    if (faces[0]) faces[0]->SetActive(shown);
    if (faces[1]) faces[1]->SetActive(!shown);
}
