/*
 * Requests the delayed solo tag on each enable, provided a UI manager exists.
 */
#include "game/mission/VictoryOnEnableScript.h"

#include "game/mission/GP_UIManagerScript.h"

void VictoryOnEnableScript::OnEnable() {
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->EnableSoloTagWithDelay();
}
