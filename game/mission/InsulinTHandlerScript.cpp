#include "game/mission/InsulinTHandlerScript.h"

#include "game/mission/GameManagerScript.h"

void InsulinTHandlerScript::OnEnable() {
    if (GameManagerScript::Instance) GameManagerScript::Instance->isInvincible = true;
}

void InsulinTHandlerScript::OnDisable() {
    if (GameManagerScript::Instance) GameManagerScript::Instance->isInvincible = false;
}
