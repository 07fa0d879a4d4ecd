#pragma once
// The settings panel, the same in the main menu and in a mission's pause panel: each control is
// bound to one stored setting, shows it whenever the panel opens and writes and applies it as the
// player moves it (volumes, look speeds, field of view, quality and frame rate take effect at once).
// The two steppers (quality, frame-rate cap) stop at their ends: the button past an end is unusable.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Canvas;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class SettingsScreen : public engine::Component {
public:
    enum class Setting {
        MusicVolume,
        EffectsVolume,
        LookX,
        LookY,
        AimSensitivity,
        FieldOfView,
        TouchSize,
        TouchOpacity,
        InvertY,
        VSync,
        Fullscreen,
        AutoFire,
        TouchControls,
        Subtitles,
        LargerText,
        ShareUsageData,
        Quality,
        FrameRateCap,
    };

    /// The mission's touch controls, switched and sized from here (none in the menu).
    engine::Ref<engine::Canvas> touchControls;

    /// A slider of a value setting, with the label that shows its value ("60%", "75°").
    void BindSlider(Setting setting, engine::Slider& slider, engine::Text& value);
    void BindToggle(Setting setting, engine::Toggle& toggle);
    /// A stepper of a choice setting (quality, frame-rate cap): a name between two buttons.
    void BindStepper(Setting setting, engine::Text& name, engine::Button& lower, engine::Button& raise);
    /// Every control shows what is stored.
    void Refresh();

    void OnEnable() override { Refresh(); }

    /// The slider's range for a value setting (what BindSlider expects the slider to span).
    struct Range {
        float min, max;
        bool wholeNumbers;
    };
    static Range SliderRange(Setting setting);

private:
    struct SliderRow {
        Setting setting;
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> value;
    };
    struct ToggleRow {
        Setting setting;
        engine::Ref<engine::Toggle> toggle;
    };
    struct StepperRow {
        Setting setting;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Button> lower, raise;
    };
    void ShowSlider(const SliderRow& row);
    void ShowStepper(const StepperRow& row);
    void Step(const StepperRow& row, int by);
    void WriteSlider(Setting setting, float value);
    void WriteToggle(Setting setting, bool on);

    std::vector<SliderRow> sliders_;
    std::vector<ToggleRow> toggles_;
    std::vector<StepperRow> steppers_;
};
