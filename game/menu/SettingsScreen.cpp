/*
 * Connects the settings panel's sliders, toggles and steppers to the stored settings. The Bind
 * methods remember each widget as a row and attach a listener; Refresh fills the rows from the
 * current settings without firing those listeners. A change by the user goes the other way: the
 * listener writes the value to the store and then has SettingsApplier put it into the running
 * game. That order matters, because the applier reads the store and is not handed the value,
 * fullscreen excepted.
 */
#include "game/menu/SettingsScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundManagerScript.h"
#include "game/menu/SettingsApplier.h"
#include "game/mission/GP_UIManagerScript.h"
#include "game/persistence/GameSettings.h"
#include "game/persistence/PrefKeys.h"

namespace {

using Setting = SettingsScreen::Setting;
using GS = GameSettings;

constexpr const char* kQualityNames[] = {"LOW", "MEDIUM", "HIGH"};

/// The value settings the sliders show as whole percentages of a 0..1 share.
const GS::Float* ShareSetting(Setting s) {
    switch (s) {
        case Setting::MusicVolume:
            return &GS::MusicVolume;
        case Setting::EffectsVolume:
            return &GS::EffectsVolume;
        case Setting::AimSensitivity:
            return &GS::AimSensitivity;
        case Setting::TouchSize:
            return &GS::TouchControlsSize;
        case Setting::TouchOpacity:
            return &GS::TouchControlsOpacity;
        default:
            // Null tells ReadSlider, SliderRange and WriteSlider that the setting is not a
            // percentage and needs its own branch.
            return nullptr;
    }
}

// Null for a setting without a stored flag. Among the toggles that is Fullscreen, whose state
// Refresh takes from the renderer.
const GS::Int* FlagSetting(Setting s) {
    switch (s) {
        case Setting::InvertY:
            return &GS::InvertLookY;
        case Setting::VSync:
            return &GS::VSync;
        case Setting::AutoFire:
            return &GS::AutoFire;
        case Setting::TouchControls:
            return &GS::TouchControls;
        case Setting::Subtitles:
            return &GS::Subtitles;
        case Setting::LargerText:
            return &GS::LargerText;
        case Setting::ShareUsageData:
            return &GS::ShareUsageData;
        default:
            return nullptr;
    }
}

float ReadSlider(Setting s) {
    // A stored 0.35 is shown as 35; rounding drops the float remainder so a whole-number slider
    // gets a whole number.
    if (const GS::Float* share = ShareSetting(s)) return std::round(GS::Read(*share) * 100);
    if (s == Setting::LookX) return GS::Read(GS::LookSensitivityX);
    if (s == Setting::LookY) return GS::LookSensitivityY();
    // Whatever is left is taken to be the field of view, so a new slider setting needs its own
    // branch above.
    return static_cast<float>(GS::Read(GS::FieldOfView));
}

// Gives "2.5" for a look speed, "75°" for the field of view and "80%" for a share. Rounding
// matches WriteSlider, so the label shows the same whole degree that is stored.
std::string Format(Setting s, float value) {
    char text[16];
    if (s == Setting::LookX || s == Setting::LookY)
        std::snprintf(text, sizeof text, "%.1f", value);
    else if (s == Setting::FieldOfView)
        std::snprintf(text, sizeof text, "%d\u00B0", static_cast<int>(std::lround(value)));
    else
        std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(value)));
    return text;
}

/// A volume at 0 is the switch off too, so the sound manager's on/off rules stay true.
void SwitchAudio(bool music, bool on) {
    // Stored before the sound manager is looked up, so the choice is kept even when there is none
    // to update.
    engine::PlayerPrefs::SetInt(music ? keys::isMusic : keys::isSound, on ? 1 : 0);
    SoundManagerScript* sounds = SoundManagerScript::Instance;
    if (!sounds) return;
    (music ? sounds->isMusic : sounds->isSound) = on;
    if (engine::AudioSource* source = (music ? sounds->musicSource : sounds->soundSource).get())
        source->SetMute(!on);
}

int StepperCount(Setting s) {
    // The 3 has to match the number of entries in kQualityNames, which StepperName indexes
    // directly.
    return s == Setting::Quality ? 3 : static_cast<int>(GS::kFrameRateCaps.size());
}

int StepperIndex(Setting s) {
    if (s == Setting::Quality) return GS::Read(GS::GameQuality);
    const int cap = GS::FrameRateCap();
    for (int i = 0; i < StepperCount(s); ++i)
        if (GS::kFrameRateCaps[static_cast<std::size_t>(i)] == cap) return i;
    // A cap that is not in the list is shown as the first choice.
    return 0;
}

// The index must lie between 0 and StepperCount - 1, as neither array checks it. A cap of 0 means
// no limit; 60 reads "60 FPS".
std::string StepperName(Setting s, int index) {
    if (s == Setting::Quality) return kQualityNames[index];
    const int cap = GS::kFrameRateCaps[static_cast<std::size_t>(index)];
    return cap == 0 ? "UNLIMITED" : std::to_string(cap) + " FPS";
}

void Click(int id) {
    if (SoundManagerScript* sounds = SoundManagerScript::Instance) sounds->TriggerBtnSFX(id);
}

}  // namespace

SettingsScreen::Range SettingsScreen::SliderRange(Setting s) {
    // Limits are stored as shares and shown as percentages, so 0.5 to 1.5 becomes 50 to 150.
    if (const GS::Float* share = ShareSetting(s)) return {share->min * 100, share->max * 100, true};
    if (s == Setting::LookX || s == Setting::LookY) return {GS::kMinLook, GS::kMaxLook, false};
    return {static_cast<float>(GS::FieldOfView.min), static_cast<float>(GS::FieldOfView.max), true};
}

// The range is set before the listener is attached, so this setup cannot write a setting. The
// listener uses this screen directly, so the screen must outlive the slider's events; the label is
// held as a Ref and checked.
void SettingsScreen::BindSlider(Setting setting, engine::Slider& slider, engine::Text& value) {
    const Range range = SliderRange(setting);
    slider.minValue = range.min;
    slider.maxValue = range.max;
    slider.wholeNumbers = range.wholeNumbers;
    sliders_.push_back({setting, &slider, &value});
    slider.onValueChanged.AddListener([this, setting, label = engine::Ref<engine::Text>(&value)](float v) {
        WriteSlider(setting, v);
        if (label) label->text = Format(setting, v);
    });
}

void SettingsScreen::BindToggle(Setting setting, engine::Toggle& toggle) {
    toggles_.push_back({setting, &toggle});
    toggle.onValueChanged.AddListener([this, setting](bool on) { WriteToggle(setting, on); });
}

void SettingsScreen::BindStepper(Setting setting, engine::Text& name, engine::Button& lower,
                                 engine::Button& raise) {
    steppers_.push_back({setting, &name, &lower, &raise});
    // Copied so that the two handlers keep no reference into steppers_, which grows with later
    // calls.
    const StepperRow row = steppers_.back();
    lower.onClick.AddListener([this, row] { Step(row, -1); });
    raise.onClick.AddListener([this, row] { Step(row, 1); });
}

// Run this whenever settings may have changed elsewhere. Rows are set without notification, since
// otherwise showing a value would write it back and toggles would play their click.
void SettingsScreen::Refresh() {
    for (const SliderRow& row : sliders_) ShowSlider(row);
    for (const ToggleRow& row : toggles_) {
        if (!row.toggle) continue;
        const GS::Int* flag = FlagSetting(row.setting);
        const engine::Renderer* renderer = engine::Renderer::Find();
        // Without a stored flag the renderer decides, and with no renderer the toggle shows off.
        row.toggle->SetIsOnWithoutNotify(flag ? GS::IsOn(*flag) : renderer && renderer->fullscreen());
    }
    for (const StepperRow& row : steppers_) ShowStepper(row);
}

void SettingsScreen::ShowSlider(const SliderRow& row) {
    const float value = ReadSlider(row.setting);
    if (row.slider) row.slider->SetValueWithoutNotify(value);
    if (row.value) row.value->text = Format(row.setting, value);
}

void SettingsScreen::ShowStepper(const StepperRow& row) {
    const int index = StepperIndex(row.setting);
    if (row.name) row.name->text = StepperName(row.setting, index);
    // Each button is disabled at its end of the list: quality index 0 blocks lowering, and index 2
    // blocks raising because 2 + 1 is not below 3.
    if (row.lower) row.lower->SetInteractable(index > 0);
    if (row.raise) row.raise->SetInteractable(index + 1 < StepperCount(row.setting));
}

void SettingsScreen::Step(const StepperRow& row, int by) {
    Click(by > 0 ? 0 : 1);
    // Starts from the stored value, not from a remembered position. The clamp keeps the result a
    // valid index: raising quality from 2 gives 3, which goes back to 2.
    const int index = std::clamp(StepperIndex(row.setting) + by, 0, StepperCount(row.setting) - 1);
    if (row.setting == Setting::Quality) {
        GS::Write(GS::GameQuality, index);
        SettingsApplier::ApplyQuality();
        // A running mission's UI holds its own copy of the quality index, so it is updated as
        // well.
        if (GP_UIManagerScript* ui = GP_UIManagerScript::instance) ui->selectedQualityID = index;
    } else {
        GS::SetFrameRateCap(GS::kFrameRateCaps[static_cast<std::size_t>(index)]);
        SettingsApplier::ApplyFrameRate();
    }
    ShowStepper(row);
}

// Takes the value in slider units, so a share arrives as a percentage: 35 is stored as 0.35.
// Shares are stored before the switch, whose cases then only apply them.
void SettingsScreen::WriteSlider(Setting setting, float value) {
    if (const GS::Float* share = ShareSetting(setting)) GS::Write(*share, value / 100);
    switch (setting) {
        case Setting::MusicVolume:
        case Setting::EffectsVolume:
            // Dragging a volume to 0 also switches that channel off and mutes it; any value above
            // 0 switches it on again.
            SwitchAudio(setting == Setting::MusicVolume, value > 0);
            SettingsApplier::ApplyAudio();
            break;
        case Setting::LookX:
            GS::Write(GS::LookSensitivityX, value);
            break;
        case Setting::LookY:
            GS::SetLookSensitivityY(value);
            break;
        case Setting::FieldOfView:
            GS::Write(GS::FieldOfView, static_cast<int>(std::lround(value)));
            SettingsApplier::ApplyFieldOfView();
            break;
        case Setting::TouchSize:
        case Setting::TouchOpacity:
            SettingsApplier::ApplyTouchControls(touchControls.get());
            break;
        default:
            break;
    }
    // Aim sensitivity was stored as a share at the top and the look speeds in the switch, so all
    // three can be applied here together.
    if (setting == Setting::LookX || setting == Setting::LookY || setting == Setting::AimSensitivity)
        SettingsApplier::ApplyLook();
}

void SettingsScreen::WriteToggle(Setting setting, bool on) {
    Click(on ? 0 : 1);
    // Goes straight to the renderer and returns before anything is stored.
    if (setting == Setting::Fullscreen) return SettingsApplier::ApplyFullscreen(on);
    if (const GS::Int* flag = FlagSetting(setting)) GS::SetOn(*flag, on);
    switch (setting) {
        case Setting::InvertY:
            SettingsApplier::ApplyLook();
            break;
        case Setting::VSync:
            SettingsApplier::ApplyFrameRate();
            break;
        case Setting::AutoFire:
            // The setting is already stored here; a mission on screen is told so its fire controls
            // follow at once.
            if (GP_UIManagerScript* ui = GP_UIManagerScript::instance) ui->SetFireState();
            break;
        case Setting::TouchControls:
            if (engine::Canvas* canvas = touchControls.get()) canvas->SetEnabled(on);
            break;
        case Setting::LargerText:
            SettingsApplier::ApplyTextSize();
            break;
        // Subtitles and usage data are only stored; nothing is applied for them here.
        default:
            break;
    }
}
