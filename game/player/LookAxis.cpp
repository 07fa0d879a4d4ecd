/*
 * Keeps no state of its own: Turn adds an axis reading to the caller's angle and passes the sum
 * through WrapAndClamp.
 */
#include "game/player/LookAxis.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/mission/GP_UIManagerScript.h"

namespace look {

bool Paused(const GP_UIManagerScript* ui) {
    if (!ui) ui = GP_UIManagerScript::instance;
    return ui && ui->isGamePause;
}

float Sensitivity(float normalSens, float aimSens) {
    return engine::Input::GetButton("Aim") ? aimSens : normalSens;
}

float WrapAndClamp(float angle, float minimum, float maximum) {
    // Wrapping comes first: within ±70, 370 becomes 10 and stays 10, where clamping alone would
    // give 70.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, minimum, maximum);
}

float Turn(float angle, std::string_view axis, float sensitivity, float minimum, float maximum) {
    return WrapAndClamp(angle + engine::Input::GetAxis(axis) * sensitivity, minimum, maximum);
}

float FollowFactor(float smoothFactor) {
    // A 0.02 s frame with smoothFactor 2 gives 0.25; smoothFactor must not be 0.
    return engine::Time::deltaTime() * 25 / smoothFactor;
}

}  // namespace look
