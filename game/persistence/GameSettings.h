#pragma once
// The player's settings as the store keeps them, each with its range and its default. Every read
// is checked: a value out of its range or of the wrong type (a damaged or hand-edited store) falls
// back to the default, is written back corrected and leaves one line in the log; the graphics
// quality alone is pulled to the nearest level instead, since a "GameQuality" of 3 was once stored
// by a quality button that went one step too far.
#include <array>
#include <string_view>

#include "game/persistence/PrefKeys.h"

struct IntSetting {
    std::string_view key;
    int fallback, min, max;
    bool clampToRange = false;  ///< out of range: the nearest end instead of the default
};
struct FloatSetting {
    std::string_view key;
    float fallback, min, max;
};

class GameSettings {
public:
    using Int = IntSetting;
    using Float = FloatSetting;

    // Volumes are shares of full volume; the panel shows them as 0–100 %. Absent they are full;
    // the first run stores 0.6 and 0.5.
    static constexpr Float MusicVolume{keys::music, 1, 0, 1};
    static constexpr Float EffectsVolume{keys::sound, 1, 0, 1};
    /// Degrees of turn per look unit; the vertical one follows the horizontal until set.
    static constexpr Float LookSensitivityX{keys::ControllerSensitivity, 6, 1, 12};
    static constexpr float kMinLook = 1, kMaxLook = 12;
    /// Share of the look speed kept while aiming down the sights.
    static constexpr Float AimSensitivity{keys::AimSensitivity, 1.0f / 3, 0.2f, 1};
    static constexpr Int InvertLookY{keys::InvertLookY, 0, 0, 1};
    static constexpr Int FieldOfView{keys::FieldOfView, 65, 60, 100};
    static constexpr Int GameQuality{keys::GameQuality, 0, 0, 2, true};
    static constexpr Int VSync{keys::VSync, 1, 0, 1};
    static constexpr Int AutoFire{keys::isAutoFire, 0, 0, 1};
    static constexpr Int TouchControls{keys::ShowTouchControls, 1, 0, 1};
    static constexpr Float TouchControlsSize{keys::TouchControlsSize, 1, 0.7f, 1.3f};
    static constexpr Float TouchControlsOpacity{keys::TouchControlsOpacity, 1, 0.2f, 1};
    static constexpr Int Subtitles{keys::Subtitles, 1, 0, 1};
    static constexpr Int LargerText{keys::LargerText, 0, 0, 1};
    static constexpr Int ShareUsageData{keys::ShareUsageData, 1, 0, 1};
    /// Frames per second the renderer may present; 0 is unlimited.
    static constexpr std::array<int, 4> kFrameRateCaps{30, 60, 120, 0};
    static constexpr int kDefaultFrameRateCap = 60;

    static int Read(const Int& setting);
    static float Read(const Float& setting);
    static bool IsOn(const Int& setting) { return Read(setting) != 0; }
    /// Store `value`, clamped to the setting's range.
    static void Write(const Int& setting, int value);
    static void Write(const Float& setting, float value);
    static void SetOn(const Int& setting, bool on) { Write(setting, on ? 1 : 0); }

    static float LookSensitivityY();
    static void SetLookSensitivityY(float value);
    /// One of kFrameRateCaps.
    static int FrameRateCap();
    static void SetFrameRateCap(int framesPerSecond);
};
