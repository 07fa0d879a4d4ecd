#pragma once
// Puts the stored settings into the running game: the two volumes into the mix, the look speeds,
// the vertical look direction and the field of view into the player of the mission on screen, the
// quality, vsync and frame-rate cap into the renderer, the touch controls' size and opacity into
// their canvas and the text size into every label. Each part can run on its own, as a slider moves.
namespace engine {
class Canvas;
}

class SettingsApplier {
public:
    static void ApplyAll();
    static void ApplyAudio();
    /// The mission's look components and guns (nothing outside a mission).
    static void ApplyLook();
    static void ApplyFieldOfView();
    static void ApplyQuality();
    /// Vsync and the frame-rate cap (a window's; headless runs keep their own pace).
    static void ApplyFrameRate();
    static void ApplyFullscreen(bool on);
    static void ApplyTouchControls(engine::Canvas* controls);
    static void ApplyTextSize();

    /// Labels grow by this much with "Larger text".
    static constexpr float kLargerText = 1.15f;
};
