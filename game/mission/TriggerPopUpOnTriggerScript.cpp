/*
 * Shows the message, then enables before disabling, so an object in both lists ends up off.
 */
#include "game/mission/TriggerPopUpOnTriggerScript.h"

#include "game/mission/GP_UIManagerScript.h"

void TriggerPopUpOnTriggerScript::OnPlayerEnter() {
    if (GP_UIManagerScript::instance) GP_UIManagerScript::instance->TriggerPopUpMessage(message);
    SetAllActive(objToEnable, true);
    SetAllActive(objToDisable, false);
}
