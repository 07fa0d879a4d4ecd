#pragma once
// Ease curves: how a tween's progress (0 at the start, 1 at the end) maps to the share of the way
// travelled. Every curve starts at 0; all but Punch end at 1.
namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutBounce,
    OutBack,     ///< overshoots the end a little and settles back
    InOutFlash,  ///< flickers back and forth on the way, landing exactly on the end
    Punch,       ///< kicks toward the end and shakes back to the start
};

/// The share of the way travelled at progress `t` (clamped to 0..1).
float ApplyEase(Ease ease, float t);

}  // namespace engine
