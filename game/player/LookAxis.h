#pragma once
// The arithmetic both look components share: sensitivity, angle limits and the smoothing factor.
#include <string_view>

class GP_UIManagerScript;

namespace look {

/// The game is paused: by `ui`, or by the scene's gameplay UI when none is given. Input read while
/// paused would be stored up and swing the view round on resume.
bool Paused(const GP_UIManagerScript* ui);

/// `aimSens` while "Aim" is held, else `normalSens`.
float Sensitivity(float normalSens, float aimSens);
/// One full turn off outside ±360, then clamped to [minimum, maximum].
float WrapAndClamp(float angle, float minimum, float maximum);
/// Angle after adding this frame's `axis` reading at `sensitivity`, wrapped and clamped.
float Turn(float angle, std::string_view axis, float sensitivity, float minimum, float maximum);
/// Share of the way to the target covered this frame.
float FollowFactor(float smoothFactor);

}  // namespace look
