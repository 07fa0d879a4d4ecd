#include "game/mission/InsulinTHandlerScript.h"

#include "game/mission/GameManagerScript.h"
#include "game/mission/HealthKitHandlerScript.h"

void InsulinTHandlerScript::OnEnable() {
    if (GameManagerScript::Instance) GameManagerScript::Instance->isInvincible = true;
}

void InsulinTHandlerScript::OnDisable() {
    // The arm is put away long before a heal ends; the heal keeps the player from harm to its end.
    const HealthKitHandlerScript* kits = HealthKitHandlerScript::Instance;
    if (kits && kits->healing()) return;
    if (GameManagerScript::Instance) GameManagerScript::Instance->isInvincible = false;
}
