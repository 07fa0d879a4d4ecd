/*
 * Looks up the player once on waking, then turns HB to wherever the target stands at each update.
 */
#include "game/cutscenes/LookAtPlayerScript.h"

#include "engine/core/GameObject.h"
#include "game/mission/GameManagerScript.h"

void LookAtPlayerScript::Awake() {
    if (GameManagerScript::Instance) target = GameManagerScript::Instance->player;
}

void LookAtPlayerScript::Update() {
    if (HB && target) HB->transform().LookAt(target->transform().position());
}
